/*
 * Turns a transform a little on each update, scaled by frame time. The transform is chosen once in
 * OnInit, so a later change of GOToRotate is not followed. RotateSpeed is read on every update: 90
 * with a 0.02 s frame turns by 1.8.
 */
#include "game/level_flow/hud/rotate.h"

#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"

namespace game {

engine::Transform* Rotate::target() const { return target_.get(); }

std::string Rotate::OnInit() {
    engine::SceneObject* object = GOToRotate.Value().get();
    target_ = object != nullptr ? object->transform() : transform();
    return {};
}

void Rotate::OnUpdate() {
    if (engine::Transform* t = target_.get())
        t->Rotate(RotateAxis, RotateSpeed.Value() * engine::Time::deltaTime(), engine::Space::Self);
}

void Rotate::Describe(engine::TypeBuilder<Rotate>& t) {
    t.Base<engine::ActionTask>()
        .Field<&Rotate::GOToRotate>("GOToRotate")
        .Field<&Rotate::RotateSpeed>("RotateSpeed")
        .Field<&Rotate::RotateAxis>("RotateAxis");
}

} // namespace game
