#pragma once
// Key classes of the engine's values and objects. Objects are held by weak
// handle, so a variable of a destroyed object reads null.

#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/inspector_event.h"
#include "engine/core/layer_mask.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "framework/variables/key_class_macros.h"

namespace kestrun {

// An argument-less engine event wired in the editor; shared, as listeners
// added through one holder must reach the others.
using EngineEvent = std::shared_ptr<engine::InspectorEvent<>>;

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

KESTRUN_ENGINE_KEYS(KESTRUN_EXTERN_KEY_VALUE)
KESTRUN_EXTERN_KEY_VALUE(TransformCVK, FIELD, engine::Ref<engine::Transform>)
KESTRUN_ENGINE_KEYS(KESTRUN_DECLARE_ANCHORED_KEY)

// The key may name the transform of one bone of a humanoid rig; both
// fields are stored and reported only.
class TransformCVK : public CustomVariableKey<engine::Ref<engine::Transform>> {
public:
    KESTRUN_ANCHORED_PAIR_FIELD(TransformCVK, engine::Ref<engine::Transform>)
    ~TransformCVK() override;

    bool IsHumanoidBoneTransform() const { return _isHumanoidBoneTransform; }
    // The engine's humanoid bone id (an index into the rig's bone table).
    int Bone() const { return _bone; }

    static void Describe(engine::TypeBuilder<TransformCVK>& t);

private:
    bool _isHumanoidBoneTransform = false;
    int _bone = 0;
};

} // namespace kestrun

KESTRUN_ENGINE_KEYS(KESTRUN_EXTERN_VALUE_TYPE_OF)
KESTRUN_EXTERN_VALUE_TYPE_OF(TransformCVK)
