#pragma once
// A content-given navigation area: the box to bake (centred on the object,
// axis-aligned, its rotation ignored; a zero size bakes all the geometry),
// the agent it is baked for and the layers whose static colliders count.
// Without one in the loaded scenes the defaults of NavMeshSettings are used
// over every static collider.

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {

class NavMeshArea : public Component {
public:
    // Largest area side content may ask for, in metres.
    static constexpr float kMaxSide = 10000.0f;

    Vector3 center{};
    Vector3 size{};
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float maxClimb = 0.4f;
    float maxSlope = 45.0f;
    float cellSize = 0.15f;
    float cellHeight = 0.1f;
    int layers = -1;

    // The settings these fields ask for, each out-of-range field reported as
    // a content error naming this area's file and clamped into range.
    NavMeshSettings Settings() const;

    static void Describe(TypeBuilder<NavMeshArea>& t);
};

} // namespace engine
