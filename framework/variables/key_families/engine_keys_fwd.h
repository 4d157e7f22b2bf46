#pragma once
// The engine key classes by name only, for a header that holds a handle to
// a key and not its value: the full engine_keys.h pulls in the engine's
// scene, physics, render and UI headers. The list below is the one
// engine_keys.h makes its classes from.

// Made in engine_keys.cpp (the scene keys) and engine_media_keys.cpp (the
// media keys): vtables and the typed templates of each value type; and in
// engine_key_types.cpp: the descriptions of the classes and of their value
// types, and the registration (RegisterEngineKeys). Three files, so that
// none compiles for long; a new line goes into the list of its area.
#define KESTRUN_ENGINE_KEYS(X) KESTRUN_ENGINE_SCENE_KEYS(X) KESTRUN_ENGINE_MEDIA_KEYS(X)
#define KESTRUN_ENGINE_SCENE_KEYS(X)                                   \
    X(Vector2CVK, PLAIN, engine::Vector2)                              \
    X(Vector3CVK, PLAIN, engine::Vector3)                              \
    X(QuaternionCVK, PLAIN, engine::Quaternion)                        \
    X(LayerMaskCVK, PLAIN, engine::LayerMask)                          \
    X(RaycastHitCVK, PLAIN, engine::RaycastHit)                        \
    X(SceneObjectCVK, PLAIN, engine::Ref<engine::SceneObject>)         \
    X(RectTransformCVK, PLAIN, engine::Ref<engine::RectTransform>)     \
    X(RigidbodyCVK, FIELD, engine::Ref<engine::Rigidbody>)             \
    X(ColliderCVK, FIELD, engine::Ref<engine::Collider>)               \
    X(BoxColliderCVK, PLAIN, engine::Ref<engine::BoxCollider>)
#define KESTRUN_ENGINE_MEDIA_KEYS(X)                                   \
    X(RendererCVK, FIELD, engine::Ref<engine::Renderer>)               \
    X(LineRendererCVK, PLAIN, engine::Ref<engine::LineRenderer>)       \
    X(ParticleSystemCVK, PLAIN, engine::Ref<engine::ParticleSystem>)   \
    X(CameraCVK, PLAIN, engine::Ref<engine::Camera>)                   \
    X(AnimatorCVK, FIELD, engine::Ref<engine::Animator>)               \
    X(AnimationClipCVK, PLAIN, engine::Ref<engine::AnimationClip>)     \
    X(AnimationCurveCVK, FIELD, engine::AnimationCurve)                \
    X(AudioSourceCVK, FIELD, engine::Ref<engine::AudioSource>)         \
    X(SpriteCVK, PLAIN, engine::Ref<engine::Sprite>)                   \
    X(ImageCVK, PLAIN, engine::Ref<engine::Image>)                     \
    X(RawImageCVK, PLAIN, engine::Ref<engine::RawImage>)               \
    X(ButtonCVK, PLAIN, engine::Ref<engine::Button>)                   \
    X(CanvasGroupCVK, PLAIN, engine::Ref<engine::CanvasGroup>)         \
    X(EventTriggerCVK, PLAIN, engine::Ref<engine::EventTrigger>)       \
    X(EngineEventCVK, FIELD, EngineEvent)

#ifndef KESTRUN_DECLARE_KEY_NAME
#define KESTRUN_DECLARE_KEY_NAME(Name, ...) class Name;
#endif

namespace kestrun {
KESTRUN_ENGINE_KEYS(KESTRUN_DECLARE_KEY_NAME)
class TransformCVK;
} // namespace kestrun
