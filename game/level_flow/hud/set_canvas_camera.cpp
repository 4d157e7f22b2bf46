/*
 * Copies the camera held by a variable into a canvas when the application is prepared. The copy is
 * made in that callback only, so a later change of the variable does not reach the canvas.
 */
#include "game/level_flow/hud/set_canvas_camera.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"

namespace game {

void SetCanvasCamera::OnApplicationPrepare(bool wasPrepared) {
    ZidazizApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    // Resolves the variable, which has to happen before Value() is read below.
    cameraData.Get(nullptr);
    engine::Canvas* target = canvas.get();
    if (target == nullptr) {
        engine::Debug::LogError("SetCanvasCamera: no canvas set on " + sceneObject()->name() + ".", this);
        return;
    }
    target->worldCamera = cameraData.Value();
}

void SetCanvasCamera::Describe(engine::TypeBuilder<SetCanvasCamera>& t) {
    t.Base<kestrun::ZidazizApplicationBehaviour>()
        .Field<&SetCanvasCamera::canvas>("canvas")
        .Field<&SetCanvasCamera::cameraData>("cameraData");
}

} // namespace game
