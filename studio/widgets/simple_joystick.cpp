/*
 * Places a joystick graphic from screen points. SetCenter moves the component's own transform, and
 * SetHoldPointPosition measures from that transform, so the centre has to be set before the hold
 * point is moved. Both go through ToWorld, which needs uiCamera.
 */
#include "studio/widgets/simple_joystick.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"

namespace velmor {

void SimpleJoystick::Describe(engine::TypeBuilder<SimpleJoystick>& t) {
    t.Base<engine::Component>()
        .Field<&SimpleJoystick::Data>("Data")
        .Field<&SimpleJoystick::Radius>("Radius")
        .Field<&SimpleJoystick::HoldPoint>("HoldPoint")
        .Field<&SimpleJoystick::BG>("BG")
        .Field<&SimpleJoystick::uiCamera>("uiCamera");
}

void SimpleJoystick::Awake() {
    // Publishes the joystick for whoever reads the asset.
    if (Data) Data->SetData(sceneObject());
    rectTransform_ = dynamic_cast<engine::RectTransform*>(transform());
}

void SimpleJoystick::SetShown(bool shown) {
    if (BG) BG->sceneObject()->SetActive(shown);
    if (HoldPoint) HoldPoint->sceneObject()->SetActive(shown);
}

// On false, world is left unwritten, so callers must check the result before using it.
bool SimpleJoystick::ToWorld(engine::Vector2 screenPosition, engine::Vector3& world) const {
    if (!uiCamera) {
        engine::Debug::LogError("SimpleJoystick has no UI camera", this);
        return false;
    }
    world = uiCamera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, kDepth});
    return true;
}

void SimpleJoystick::SetCenter(engine::Vector2 screenPosition) {
    engine::Vector3 world;
    if (ToWorld(screenPosition, world)) transform()->SetPosition(world);
}

void SimpleJoystick::SetHoldPointPosition(engine::Vector2 screenPosition) {
    engine::Vector3 world;
    if (!HoldPoint || !ToWorld(screenPosition, world)) return;
    const engine::Vector3 center = transform()->position();
    // Radius is in world units: with Radius 2 and the finger 5 units to the right of the centre,
    // the hold point stops 2 units to the right.
    HoldPoint->SetPosition(center + engine::Vector3::ClampMagnitude(world - center, Radius));
}

} // namespace velmor
