#pragma once
// Key classes of the engine's values and objects. Objects are held by weak
// handle, so a variable of a destroyed object reads null.

#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/types/inspector_event.h"
#include "engine/core/scene/layer_mask.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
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
#include "framework/variables/keys/key_class_macros.h"
#include "framework/variables/key_families/engine_keys_fwd.h"

namespace kestrun {

// An argument-less engine event wired in the editor; shared, as listeners
// added through one holder must reach the others.
using EngineEvent = std::shared_ptr<engine::InspectorEvent<>>;

// The list is in engine_keys_fwd.h.
KESTRUN_ENGINE_KEYS(KESTRUN_EXTERN_KEY_VALUE)
KESTRUN_EXTERN_KEY_VALUE(TransformCVK, FIELD, engine::Ref<engine::Transform>)
KESTRUN_ENGINE_KEYS(KESTRUN_DECLARE_ANCHORED_KEY)

// The key may name the transform of one bone of a humanoid rig; both
// fields are stored and reported only.
class TransformCVK : public CustomVariableKey<engine::Ref<engine::Transform>> {
public:
    KESTRUN_ANCHORED_PAIR_FIELD(TransformCVK, engine::Ref<engine::Transform>)
    ~TransformCVK() override;

    bool IsHumanoidBoneTransform() const { return isHumanoidBoneTransform_; }
    // The engine's humanoid bone id (an index into the rig's bone table).
    int Bone() const { return bone_; }

    static void Describe(engine::TypeBuilder<TransformCVK>& t);

private:
    bool isHumanoidBoneTransform_ = false;
    int bone_ = 0;
};

} // namespace kestrun

KESTRUN_ENGINE_KEYS(KESTRUN_EXTERN_VALUE_TYPE_OF)
KESTRUN_EXTERN_VALUE_TYPE_OF(TransformCVK)
