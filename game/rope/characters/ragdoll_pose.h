#pragma once
// The animated pose of a ragdoll's bones, kept so that a character switched
// back from ragdoll to animated stands in it again. With a posing animator
// the next frame's pose would put the bones back; here no clip poses them,
// so the pose taken before the first fall is restored instead.
//
//   pose.Record(*ragdoll);                   // while animated
//   ragdoll->ConvertToNormal({});
//   pose.Restore();                          // bones back in place, still

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "studio/scene/ragdoll_controller.h"

namespace game {

class RagdollPose {
public:
    void Record(const velmor::RagdollController& ragdoll);
    // Bones gone since the record are skipped; their velocities become 0.
    void Restore() const;
    bool empty() const { return bones_.empty(); }

private:
    struct Bone {
        engine::Ref<engine::Rigidbody> body;
        engine::Vector3 localPosition;
        engine::Quaternion localRotation;
    };
    std::vector<Bone> bones_;
};

// Switches the ragdoll back to animated with no velocity and, when a pose
// was recorded, stands its bones in it. Null ragdolls are skipped.
void BackToAnimated(velmor::RagdollController* ragdoll, const RagdollPose& pose);

} // namespace game
