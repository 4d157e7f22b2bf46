#pragma once
// Key classes of the framework's own types that exist at this layer. The
// layers above declare theirs the same way, one line each. An interface
// value is held by InterfaceRef, so a variable whose implementer was
// destroyed reads null; the main-keyed dictionaries are shared, as lists are.

#include <memory>

#include "engine/core/interface_ref.h"
#include "framework/foundation/events/action_key_listener.h"
#include "framework/foundation/scene/animation_event_window.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/scene/ik_behaviour.h"
#include "framework/foundation/base/main_behaviour_interface.h"
#include "framework/foundation/input/mobile_joystick.h"
#include "framework/foundation/collections/named_dictionaries.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/foundation/events/positional_event_registry.h"
#include "framework/foundation/pools/scene_object_group.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/foundation/pools/scriptable_object_pool.h"
#include "framework/foundation/input/swipe_input.h"
#include "framework/foundation/services/tag_container.h"
#include "framework/foundation/events/ui_panel_key.h"
#include "framework/variables/contribution_handlers.h"
#include "framework/variables/key_class_macros.h"

namespace kestrun {

using MainToFloatDictionaryRef = std::shared_ptr<MainToFloatDictionary>;
using MainToIntDictionaryRef = std::shared_ptr<MainToIntDictionary>;

// Made in framework_keys.cpp (the keys from A to MainTo...) and
// framework_keys_m_to_z.cpp (the rest): vtables and the typed templates of
// each value type; and in framework_key_types.cpp: the descriptions of the
// classes and of their value types, and the registration
// (RegisterFrameworkKeys). Three files, so that none compiles for long; a
// new line goes into the list of its name.
#define KESTRUN_FRAMEWORK_KEYS(X) KESTRUN_FRAMEWORK_KEYS_A_TO_M(X) KESTRUN_FRAMEWORK_KEYS_M_TO_Z(X)
#define KESTRUN_FRAMEWORK_KEYS_A_TO_M(X)                                               \
    X(ActionKeyListenerCVK, PLAIN, engine::Ref<ActionKeyListener>)                     \
    X(AnimationEventWindowCVK, FIELD, std::shared_ptr<AnimationEventWindow>)           \
    X(FloatContributionHandlerCVK, PLAIN, std::shared_ptr<FloatContributionHandler>)   \
    X(GenericKeyCVK, PLAIN, engine::Ref<GenericKey>)                                   \
    X(IKBehaviourCVK, PLAIN, engine::Ref<IKBehaviour>)                                 \
    X(IMainBehaviourCVK, PLAIN, engine::InterfaceRef<IMainBehaviour>)                  \
    X(IScriptableObjectPoolCVK, PLAIN, engine::InterfaceRef<IScriptableObjectPool>)    \
    X(ISceneObjectPoolKeeperCVK, PLAIN, engine::InterfaceRef<ISceneObjectPoolKeeper>)  \
    X(MainToFloatDictionaryCVK, PLAIN, MainToFloatDictionaryRef)                       \
    X(MainToIntDictionaryCVK, PLAIN, MainToIntDictionaryRef)
#define KESTRUN_FRAMEWORK_KEYS_M_TO_Z(X)                                               \
    X(MobileJoystickCVK, FIELD, engine::Ref<MobileJoystick>)                           \
    X(PanelEventSignalContainerCVK, FIELD, engine::Ref<PanelEventSignalContainer>)     \
    X(PositionalEventRegistryCVK, PLAIN, engine::Ref<PositionalEventRegistry>)         \
    X(SceneObjectGroupCVK, FIELD, engine::Ref<SceneObjectGroup>)                       \
    X(SceneObjectPoolMemberBehaviourCVK, PLAIN, engine::Ref<GOPoolMember>)             \
    X(SwipeInputCVK, FIELD, engine::Ref<SwipeInput>)                                   \
    X(TagContainerCVK, FIELD, engine::Ref<TagContainer>)                               \
    X(UIPanelKeyCVK, FIELD, engine::Ref<UIPanelKey>)                                   \
    X(Vector3ContributionHandlerCVK, PLAIN, std::shared_ptr<Vector3ContributionHandler>)

KESTRUN_FRAMEWORK_KEYS(KESTRUN_EXTERN_KEY_VALUE)
KESTRUN_FRAMEWORK_KEYS(KESTRUN_DECLARE_ANCHORED_KEY)

} // namespace kestrun

KESTRUN_FRAMEWORK_KEYS(KESTRUN_EXTERN_VALUE_TYPE_OF)
