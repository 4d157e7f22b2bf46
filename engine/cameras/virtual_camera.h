#pragma once
// A camera placement that the real camera takes while it is live. Every
// active and enabled virtual camera competes; the live one is the highest
// priority, a tie going to the one enabled last. There is no blending: the
// brain on the real camera jumps to the live one.
//
//   close->priority = 20;                 // close is now VirtualCamera::Live()
//   close->follow = hero->transform();    // placed at the hero + followOffset

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"

namespace engine {

class CameraNoise;

struct CameraLens {
    float fieldOfView = 60.0f; // vertical, degrees
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    static void Describe(TypeBuilder<CameraLens>& t) {
        t.Field<&CameraLens::fieldOfView>("fieldOfView")
            .Field<&CameraLens::orthographicSize>("orthographicSize")
            .Field<&CameraLens::nearClipPlane>("nearClipPlane")
            .Field<&CameraLens::farClipPlane>("farClipPlane");
    }
};

class VirtualCamera final : public Component {
public:
    int priority = 10;
    // With follow, the camera stands at the target (a target group's centre)
    // plus this world offset.
    Ref<Transform> follow;
    Vector3 followOffset{0.0f, 0.0f, -10.0f};
    // With lookAt, the camera turns to face the target (a group's centre).
    Ref<Transform> lookAt;
    CameraLens lens;

    // The shake stage on the same object, or null when there is none.
    CameraNoise* noise() const;
    bool isLive() const { return Live() == this; }

    // Places this camera's transform from its targets.
    void UpdateState();

    // The live camera, or null when none is active and enabled.
    static VirtualCamera* Live();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<VirtualCamera>& t) {
        t.Base<Component>()
            .Field<&VirtualCamera::priority>("priority")
            .Field<&VirtualCamera::follow>("follow")
            .Field<&VirtualCamera::followOffset>("followOffset")
            .Field<&VirtualCamera::lookAt>("lookAt")
            .Field<&VirtualCamera::lens>("lens");
    }
};

} // namespace engine
