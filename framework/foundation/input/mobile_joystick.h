#pragma once
// A floating on-screen joystick: a press sets the base (the anchor) unless
// it lands near the current one, dragging moves the stick within a travel
// radius, and the offset becomes a direction and a magnitude. Limits are in
// canvas units, multiplied by the x scale of the canvas the joystick is
// drawn on; positions are screen pixels.
//
// Each frame a held arrow or WASD key (editor and desktop players) overrides
// the pointer. After a release with dead-zoning the last deflection decays;
// once it falls below the dead zone the joystick reads zero and goes idle.
//
// The joystick does not enter the generator registry: consumers hold it
// directly.

#include "engine/core/types/inspector_event.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector2.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/foundation/input/directional_input.h"
#include "framework/foundation/input/joystick_data.h"

namespace kestrun {

class MobileJoystick : public DirectionalInput {
public:
    enum class State { Tracking = 0, Deadzoning = 1, Idle = 2 };

    // Keyboard deflection in canvas units for a full axis.
    static constexpr float kKeyboardTravel = 40.0f;

    engine::Canvas* UsedCanvas() const { return usedCanvas.get(); }
    void SetUsedCanvas(engine::Canvas* canvas) { usedCanvas = canvas; }
    float OutputScale() const { return outputScale; }
    void SetOutputScale(float scale) { outputScale = scale; }

    float OutputMagnitude() const override { return outputMagnitude; }
    engine::Vector2 OutputVector() const override { return outputVector; }
    float NormalizedOutputMagnitude() const override { return normalizedMagnitude; }
    engine::Vector2 NormalizedOutputVector() const override { return normalizedVector; }
    float RawMagnitude() const { return rawMagnitude; }
    engine::Vector2 RawVector() const { return rawVector; }
    bool HasInput() const override { return isTrackingPointer; }
    engine::Vector2 AnchorPointDelta() const { return anchorPointDelta; }
    engine::Vector2 AnchorPoint() const { return anchorPoint; }
    engine::Vector2 StickPoint() const { return stickPoint; }
    State CurrentState() const { return currentState; }
    engine::Camera* MainCamera() const { return mainCamera.get(); }

    // Settings, in canvas units and per second.
    float maxLimit = 40.0f;
    float deadzoneLimit = 2.0f;
    bool useDeadzoning = true;
    float deadzoningSpeed = 500.0f;
    bool useContinuousMovement = true;
    float continuousMovementSpeed = 10.0f;

    // For inspector binding: nothing in the joystick calls these two.
    void OnJoystickActivate();
    void OnJoystickDeactivate() { OnDeactivateJoystick.Invoke(); }
    void OnTrackingStart();
    void OnTrackingStopped() { OnStoppedTracking.Invoke(); }
    void WhileTrackingPointer();
    void WhileKeyboard(float x, float y);
    void CalculateMagnitude();

    engine::InspectorEvent<> OnStartTracking;
    engine::InspectorEvent<> OnStoppedTracking;
    engine::InspectorEvent<> OnActivateJoystick;
    engine::InspectorEvent<> OnDeactivateJoystick;
    JoystickEvent WhilePointerTracked;

    static void Describe(engine::TypeBuilder<MobileJoystick>& t);

protected:
    // Replaces the generator's creation step: no registry entry.
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float CanvasScale() const { return usedCanvas ? usedCanvas->scaleFactor() : 1.0f; }
    static engine::Vector2 PointerPosition();
    void ClearOutputs();
    // Steps 2-5 of a tracking frame, shared with the keyboard.
    void MoveAnchorAndReport();

    State currentState = State::Idle;
    engine::Ref<engine::Canvas> usedCanvas;
    float evaluatedConstraint = 0.0f;
    float outputScale = 1.0f;
    float outputMagnitude = 0.0f;
    engine::Vector2 outputVector{};
    float rawMagnitude = 0.0f;
    engine::Vector2 rawVector{};
    float normalizedMagnitude = 0.0f;
    engine::Vector2 normalizedVector{};
    engine::Vector2 pastAnchorPoint{};
    engine::Vector2 anchorPoint{};
    engine::Vector2 stickPoint{};
    engine::Vector2 anchorToStickVector{};
    bool isTrackingPointer = false;
    engine::Vector2 anchorPointDelta{};
    engine::Ref<engine::Camera> mainCamera;
};

} // namespace kestrun
