#pragma once
// What rope particles collide with and pin to: wraps the engine collider on
// the same object. Kinematic and static colliders are followed through their
// transform; one under a moving body couples with that body.
//
// Filter: a 32-bit value, collision mask in the upper 16 bits, the
// collider's own category as a one-bit mask in the lower 16. The contact rule
// is one-sided: a particle touches a collider when the particle's mask has
// the collider's category bit (particle mask & collider category != 0).

#include <cstdint>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"

namespace engine {

class Collider;
class Rigidbody;

class RopeCollider final : public Component {
public:
    static constexpr int32_t kDefaultFilter = static_cast<int32_t>(0xFFFF0000u | 1u);

    int32_t filter = kDefaultFilter;

    Collider* sourceCollider() const;
    // The moving body this collider couples with, or null (static or kinematic).
    Rigidbody* dynamicBody() const;
    uint32_t category() const { return static_cast<uint32_t>(filter) & 0xFFFFu; }

    // Enabled rope colliders in the order they were enabled.
    static const std::vector<RopeCollider*>& All();

    static void Describe(TypeBuilder<RopeCollider>& t) {
        t.Base<Component>().Field<&RopeCollider::filter>("filter");
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
