#pragma once
// The framework key classes by name only, for a header that holds a handle
// to a key (engine::Ref<SceneObjectGroupCVK>, a pointer) and not its value:
// the full framework_keys.h pulls in every value type. The list below is
// the one framework_keys.h makes its classes from.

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

#ifndef KESTRUN_DECLARE_KEY_NAME
#define KESTRUN_DECLARE_KEY_NAME(Name, ...) class Name;
#endif

namespace kestrun {
KESTRUN_FRAMEWORK_KEYS(KESTRUN_DECLARE_KEY_NAME)
} // namespace kestrun
