#pragma once
// The length cursor: changes a rope's rest length at one place along it,
// bringing in pooled particles or sending them back.

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"

namespace engine {

class Rope;

class RopeCursor final : public Component {
public:
    // Where along the rope length changes, 0 at the start and 1 at the end.
    float cursorMu = 0.0f;
    // True: new particles start at the cursor element.s first particle, else at its second.
    bool direction = true;

    // Grows or shrinks the rope's rest length to length, up to its pool.
    void ChangeLength(float length);

    static void Describe(TypeBuilder<RopeCursor>& t) {
        t.Base<Component>()
            .Field<&RopeCursor::cursorMu>("cursorMu")
            .Finite()
            .NotNegative()
            .Field<&RopeCursor::direction>("direction");
    }
};

} // namespace engine
