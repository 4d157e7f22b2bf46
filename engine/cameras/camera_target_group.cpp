/*
 * Keeps a list of weighted transforms and gives their weighted mean position. IsEmpty and Center
 * count the same members: those with a target and a weight above zero.
 */
#include "engine/cameras/camera_target_group.h"

#include <algorithm>

namespace engine {

void CameraTargetGroup::AddMember(Transform* target, float weight, float radius) {
    // Adding a present member again leaves its weight and radius as they were.
    if (target == nullptr || FindMember(target) >= 0) return;
    targets.push_back({target, weight, radius});
}

void CameraTargetGroup::RemoveMember(Transform* target) {
    const int index = FindMember(target);
    if (index >= 0) targets.erase(targets.begin() + index);
}

int CameraTargetGroup::FindMember(const Transform* target) const {
    // Keeps a null query from matching an entry whose own target is null.
    if (target == nullptr) return -1;
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i].target.get() == target) return static_cast<int>(i);
    return -1;
}

bool CameraTargetGroup::IsEmpty() const {
    return std::none_of(targets.begin(), targets.end(),
                        [](const CameraTarget& t) { return t.target && t.weight > 0.0f; });
}

Vector3 CameraTargetGroup::Center() const {
    Vector3 sum = Vector3::Zero();
    float weights = 0.0f;
    for (const CameraTarget& member : targets) {
        const Transform* t = member.target.get();
        // Written as a negated comparison so that a NaN weight is skipped too.
        if (t == nullptr || !(member.weight > 0.0f)) continue;
        sum = sum + t->position() * member.weight;
        weights += member.weight;
    }
    // Weight 1 at x = 0 and weight 3 at x = 10 give 30 / 4 = 7.5.
    return weights > 0.0f ? sum / weights : transform()->position();
}

} // namespace engine
