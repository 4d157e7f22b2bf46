#pragma once
// The shake stage of a virtual camera: gains over its noise profile and an
// offset of the pivot. Headless runs shake nothing; users drive the gains
// (explosion rumble) and read them back.

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"

namespace engine {

class CameraNoise final : public Component {
public:
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;
    Vector3 pivotOffset = Vector3::Zero();

    static void Describe(TypeBuilder<CameraNoise>& t) {
        t.Base<Component>()
            .Field<&CameraNoise::amplitudeGain>("amplitudeGain")
            .Field<&CameraNoise::frequencyGain>("frequencyGain")
            .Field<&CameraNoise::pivotOffset>("pivotOffset");
    }
};

} // namespace engine
