#pragma once
// Switches a character between animated (kinematic bones, bone colliders
// off, animator on) and ragdoll (the reverse). Sits on the character's
// root; the bones are authored. Conversions repeat in any order.

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace velmor {

class RagdollController : public engine::Component {
public:
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;

    const std::vector<engine::Ref<engine::Rigidbody>>& Rigidbodies() const { return rigidbodies; }
    bool SetKinematicOnStart() const { return setKinematicOnStart; }
    void SetSetKinematicOnStart(bool on) { setKinematicOnStart = on; }
    bool ConvertedToRagdoll() const { return convertedToRagdoll_; }
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return colliders; }

    void ConvertToNormal(engine::Vector3 inheritedVelocity);
    void ConvertToRagdoll(engine::Vector3 inheritedVelocity);
    void ConvertToRagdoll();
    // Also moves each bone's object to layer.
    void ConvertToRagdoll(int layer, engine::Vector3 inheritedVelocity);
    // Scales every bone's mass so the total becomes mass, proportions kept.
    void SetTotalMass(float mass);

    void Awake() override;
    void Start() override;

    static void Describe(engine::TypeBuilder<RagdollController>& t);

private:
    // The shared body of the conversions; layer < 0 leaves layers alone.
    void Convert(bool ragdoll, engine::Vector3 inheritedVelocity, int layer);

    bool setKinematicOnStart = false;
    std::vector<engine::Ref<engine::Collider>> colliders;
    bool convertedToRagdoll_ = false;
};

} // namespace velmor
