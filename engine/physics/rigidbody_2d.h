#pragma once

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector2.h"

namespace engine {

// A 2D body as far as the game reads it: its velocities and rotation, as data.
class Rigidbody2D final : public Component {
public:
    Vector2 velocity{};
    float angularVelocity = 0.0f; // degrees per second
    float rotation = 0.0f;        // degrees

    static void Describe(TypeBuilder<Rigidbody2D>& t) {
        t.Base<Component>()
            .Field<&Rigidbody2D::velocity>("velocity")
            .Field<&Rigidbody2D::angularVelocity>("angularVelocity")
            .Field<&Rigidbody2D::rotation>("rotation");
    }
};

} // namespace engine
