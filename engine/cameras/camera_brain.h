#pragma once
// Sits on the real camera and, after the frame's updates, puts it where the
// live virtual camera is: position, rotation and lens. No blending.

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"

namespace engine {

class VirtualCamera;

class CameraBrain final : public Component {
public:
    // The virtual camera the brain follows now (the live one).
    VirtualCamera* activeVirtualCamera() const;

    void LateUpdate() override;

    static void Describe(TypeBuilder<CameraBrain>& t) { t.Base<Component>(); }
};

} // namespace engine
