#pragma once
// Gives a canvas its world camera once the application is prepared: the
// camera is the one a variable holds (the level camera of the references
// blackboard, say), so the canvas need not be authored against it.
//
//   {"type": "SetCanvasCamera", "fields": {"canvas": {"ref": 20},
//     "cameraData": {"Key": "keys/MainCamera", "BlackboardKey": "keys/References", "Options": 1}}}

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/ui/canvas.h"
#include "framework/actors/flow/application_listener.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/engine_keys.h"

namespace game {

class SetCanvasCamera : public kestrun::ZidazizApplicationBehaviour {
public:
    engine::Ref<engine::Canvas> canvas;
    kestrun::VarField<kestrun::CameraCVK> cameraData;

    void OnApplicationPrepare(bool wasPrepared) override;

    static void Describe(engine::TypeBuilder<SetCanvasCamera>& t);
};

} // namespace game
