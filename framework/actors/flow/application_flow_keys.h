#pragma once
// Key classes of the application flow's types, one line each; made and
// registered in application_flow_keys.cpp only.

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "framework/actors/flow/application_level_list.h"
#include "framework/actors/states/audio_player_state.h"
#include "framework/variables/keys/key_class_macros.h"

namespace kestrun {

#define KESTRUN_APPLICATION_FLOW_KEYS(X)                                  \
    X(ILevelListConfigCVK, PLAIN, engine::InterfaceRef<ILevelListConfig>) \
    X(AudioPlayerStateCVK, PLAIN, engine::Ref<AudioPlayerState>)

KESTRUN_APPLICATION_FLOW_KEYS(KESTRUN_EXTERN_KEY_VALUE)
KESTRUN_APPLICATION_FLOW_KEYS(KESTRUN_DECLARE_ANCHORED_KEY)

// Registers the key classes and their variable classes.
void RegisterApplicationFlowKeys();

} // namespace kestrun
