#pragma once
// Key classes of the result screen, one line each; made and registered in
// result_keys.cpp only.
//
//   engine::Ref<SuccessUIElementSetCVK> UsedPanelSetCVK;   // "UsedUISet" of the success panel's board
//   UsedPanelSetCVK->GetGlobal(successPanelBoard)->Value();

#include "engine/core/objects/object.h"
#include "framework/blackboards/typed_overriders/entry_list_overriders.h"
#include "framework/variables/keys/key_class_macros.h"
#include "game/level_flow/results/success_ui_element_set.h"

#define GAME_RESULT_KEYS(X) X(SuccessUIElementSetCVK, PLAIN, engine::Ref<game::SuccessUIElementSet>)

namespace kestrun {
GAME_RESULT_KEYS(KESTRUN_EXTERN_KEY_VALUE)
} // namespace kestrun

namespace game {

GAME_RESULT_KEYS(KESTRUN_DECLARE_ANCHORED_KEY)

// The success panel's blackboard filled from content: each set under its key.
//   {"type": "SuccessUIElementSetVBOList", "fields": {"_variables": [{"Key": "levels/keys/Set1", "Value": {"ref": 40}}]}}
class SuccessUIElementSetVBOList
    : public kestrun::EntryListVBO<kestrun::KeyValueInfo<SuccessUIElementSetCVK>, kestrun::kVariablesField> {
public:
    static void Describe(engine::TypeBuilder<SuccessUIElementSetVBOList>& t) {
        t.Base<kestrun::EntryListVBO<kestrun::KeyValueInfo<SuccessUIElementSetCVK>, kestrun::kVariablesField>>();
    }
};

// Registers the key classes, their variable classes and the sets' overrider.
void RegisterResultKeys();

} // namespace game
