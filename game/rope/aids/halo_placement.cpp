#include "game/rope/aids/halo_placement.h"

#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"

namespace game {

void PlaceHalo(engine::Transform& halo, engine::Vector3 from, engine::Vector3 to, engine::Vector3 offset) {
    const engine::Vector3 between = to - from;
    halo.SetPosition((from + to) * 0.5f + offset);
    const engine::Vector3 up = between.Normalized();
    // Two pins at one point have no direction: the rotation is kept.
    if (up.SqrMagnitude() > 0.0f) halo.SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::Up(), up));
    engine::Vector3 scale = halo.localScale();
    scale.y = between.Magnitude() * 0.5f;
    halo.SetLocalScale(scale);
}

} // namespace game
