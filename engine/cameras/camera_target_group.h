#pragma once
// Several transforms framed as one camera target: each with a weight and a
// radius. Its centre is the weighted mean of the live members' positions.
//
//   group->AddMember(hazard->transform(), 1.0f, 0.25f);

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"

namespace engine {

struct CameraTarget {
    Ref<Transform> target;
    float weight = 1.0f;
    float radius = 0.25f;

    static void Describe(TypeBuilder<CameraTarget>& t) {
        t.Field<&CameraTarget::target>("target").Field<&CameraTarget::weight>("weight").Field<&CameraTarget::radius>(
            "radius");
    }
};

class CameraTargetGroup final : public Component {
public:
    std::vector<CameraTarget> targets;

    // Adds the transform once; a null one is ignored.
    void AddMember(Transform* target, float weight = 1.0f, float radius = 0.25f);
    void RemoveMember(Transform* target);
    // The member's index, or -1.
    int FindMember(const Transform* target) const;
    // No live member with a positive weight.
    bool IsEmpty() const;
    // The weighted mean of the live members; the group's own position when empty.
    Vector3 Center() const;

    static void Describe(TypeBuilder<CameraTargetGroup>& t) {
        t.Base<Component>().Field<&CameraTargetGroup::targets>("targets");
    }
};

} // namespace engine
