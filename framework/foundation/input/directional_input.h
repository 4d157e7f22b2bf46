#pragma once
// An input generator that produces a direction and a magnitude; movement
// code reads it through these four outputs.

#include "engine/core/types/type_builder.h"
#include "engine/math/vector2.h"
#include "framework/foundation/input/input_generator.h"

namespace kestrun {

class DirectionalInput : public InputGenerator {
public:
    virtual float OutputMagnitude() const = 0;
    virtual engine::Vector2 OutputVector() const = 0;
    virtual float NormalizedOutputMagnitude() const = 0;
    virtual engine::Vector2 NormalizedOutputVector() const = 0;

    static void Describe(engine::TypeBuilder<DirectionalInput>& t) { t.Base<InputGenerator>(); }
};

} // namespace kestrun
