#pragma once
// What the joystick tells its listeners each tracking frame.

#include "engine/core/types/inspector_event.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector2.h"

namespace kestrun {

struct JoystickData {
    float rawMagnitude = 0.0f;
    engine::Vector2 rawVector{};
    engine::Vector2 normalizedVector{};
    float normalizedMagnitude = 0.0f;
    float outputMagnitude = 0.0f;
    engine::Vector2 outputVector{};
    engine::Vector2 stickLocation{};
    engine::Vector2 anchorLocation{};

    static void Describe(engine::TypeBuilder<JoystickData>& t) {
        t.ValueType()
            .Field<&JoystickData::rawMagnitude>("rawMagnitude")
            .Field<&JoystickData::rawVector>("rawVector")
            .Field<&JoystickData::normalizedVector>("normalizedVector")
            .Field<&JoystickData::normalizedMagnitude>("normalizedMagnitude")
            .Field<&JoystickData::outputMagnitude>("outputMagnitude")
            .Field<&JoystickData::outputVector>("outputVector")
            .Field<&JoystickData::stickLocation>("stickLocation")
            .Field<&JoystickData::anchorLocation>("anchorLocation");
    }
};

using JoystickEvent = engine::InspectorEvent<JoystickData>;

} // namespace kestrun
