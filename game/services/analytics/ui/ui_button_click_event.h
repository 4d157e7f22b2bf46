#pragma once
// The shared click variable of the UI-button analytics: its value names the
// button clicked last, and its key class and overrider install it.
//
//   UIButtonClickEvent{"Button_Settings"}.GetEventName(7);   // "UIClickEvent:Button_Settings:Level_007"
//
//   {"type": "UIButtonClickEventCVK", "fields": {"_id": "UIButtonClick"}}
//   {"type": "UIButtonClickEventVBO", "fields": {"_key": "analytics/keys/UIButtonClick"}}

#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/variables/keys/key_class_macros.h"

namespace game {

struct UIButtonClickEvent {
    std::string ButtonName;

    // "UIClickEvent:" + ButtonName + ":Level_" + level in at least three digits.
    std::string GetEventName(int level) const;

    bool operator==(const UIButtonClickEvent&) const = default;
    static void Describe(engine::TypeBuilder<UIButtonClickEvent>& t);
};

} // namespace game

#define GAME_ANALYTICS_KEYS(X) X(UIButtonClickEventCVK, PLAIN, game::UIButtonClickEvent)

namespace kestrun {
GAME_ANALYTICS_KEYS(KESTRUN_EXTERN_KEY_VALUE)
} // namespace kestrun

namespace game {

GAME_ANALYTICS_KEYS(KESTRUN_DECLARE_ANCHORED_KEY)

// Sets, or creates, the key's variable with an empty click.
class UIButtonClickEventVBO : public kestrun::VariableBlackboardOverrider {
public:
    using kestrun::VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) override;

    void SetKey(UIButtonClickEventCVK* key) { key_ = key; }

    static void Describe(engine::TypeBuilder<UIButtonClickEventVBO>& t);

private:
    engine::Ref<UIButtonClickEventCVK> key_;
};

// The key class, its variable class and the overrider.
void RegisterAnalyticsKeys();

} // namespace game
