#include "framework/foundation/input/mobile_joystick.h"

#include <cmath>

#include "engine/core/loop/time.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "framework/foundation/input/input_platform.h"

namespace kestrun {

using engine::Vector2;

Vector2 MobileJoystick::PointerPosition() {
    if (InputPlatform::HasKeyboardAndMouse()) {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        return {mouse.x, mouse.y};
    }
    return engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : Vector2{};
}

void MobileJoystick::ClearOutputs() {
    normalizedMagnitude = 0.0f;
    normalizedVector = Vector2::Zero();
    outputMagnitude = 0.0f;
    outputVector = Vector2::Zero();
}

void MobileJoystick::Awake() {
    if (isActive) anchorPoint = stickPoint = Vector2::Zero();
    ClearOutputs();
}

void MobileJoystick::Start() {
    mainCamera = engine::Camera::main();
    if (isActive) anchorPoint = pastAnchorPoint = stickPoint = Vector2::Zero();
    ClearOutputs();
}

void MobileJoystick::Update() {
    float h = 0.0f;
    float v = 0.0f;
    if (InputPlatform::HasKeyboardAndMouse()) {
        h = engine::Input::GetAxis("Horizontal");
        v = engine::Input::GetAxis("Vertical");
    }
    if (h != 0.0f || v != 0.0f) {
        WhileKeyboard(h, v);
        return;
    }
    if (engine::Input::GetMouseButtonDown(0) && !isTrackingPointer) {
        isTrackingPointer = true;
        currentState = State::Tracking;
        OnTrackingStart();
    }
    if (engine::Input::GetMouseButtonUp(0) && isTrackingPointer) {
        isTrackingPointer = false;
        currentState = useDeadzoning ? State::Deadzoning : State::Idle;
        OnTrackingStopped();
    }
    if (currentState == State::Tracking || currentState == State::Deadzoning) WhileTrackingPointer();
}

void MobileJoystick::OnJoystickActivate() {
    anchorPoint = pastAnchorPoint = stickPoint = PointerPosition();
    OnActivateJoystick.Invoke();
}

void MobileJoystick::OnTrackingStart() {
    const float constraint = maxLimit * CanvasScale();
    const Vector2 pointer = PointerPosition();
    const bool nearAnchor =
        std::fabs(pointer.x - anchorPoint.x) < constraint && std::fabs(pointer.y - anchorPoint.y) < constraint;
    if (!nearAnchor) anchorPoint = pastAnchorPoint = pointer;
    OnStartTracking.Invoke();
}

void MobileJoystick::CalculateMagnitude() {
    const float scale = CanvasScale();
    const float deadzone = deadzoneLimit * scale;
    if (currentState == State::Deadzoning) {
        rawMagnitude -= engine::Time::deltaTime() * deadzoningSpeed * scale;
        if (rawMagnitude < deadzone) {
            // Below the dead zone the release is over: zero and idle.
            rawVector = Vector2::Zero();
            rawMagnitude = 0.0f;
            currentState = State::Idle;
        }
        rawVector = anchorToStickVector = rawVector.Normalized() * rawMagnitude;
    } else if (currentState == State::Tracking) {
        stickPoint = PointerPosition();
        const Vector2 offset = Vector2::ClampMagnitude(stickPoint - anchorPoint, maxLimit * scale);
        anchorToStickVector = offset;
        if (offset.Magnitude() < deadzone) {
            rawVector = Vector2::Zero();
            rawMagnitude = 0.0f;
        } else {
            rawVector = offset;
            rawMagnitude = offset.Magnitude();
        }
    }
    evaluatedConstraint = maxLimit * scale;
    const Vector2 direction = rawVector.Normalized();
    normalizedMagnitude = engine::Mathf::Sign(rawMagnitude) * direction.Magnitude();
    normalizedVector = direction;
    // Over the unscaled limit: a full deflection on a canvas of scale 1 is 2.
    const Vector2 output = direction * (rawVector.Magnitude() / maxLimit) * 2.0f;
    outputVector = output * outputScale;
    outputMagnitude = output.Magnitude();
}

void MobileJoystick::WhileTrackingPointer() {
    CalculateMagnitude();
    MoveAnchorAndReport();
}

void MobileJoystick::WhileKeyboard(float x, float y) {
    rawVector = Vector2{x, y} * kKeyboardTravel;
    const Vector2 direction = rawVector.Normalized();
    outputVector = direction * outputScale;
    outputMagnitude = outputVector.Magnitude();
    anchorToStickVector = rawVector;
    normalizedVector = direction;
    normalizedMagnitude = direction.Magnitude();
    MoveAnchorAndReport();
}

void MobileJoystick::MoveAnchorAndReport() {
    if (useContinuousMovement && normalizedMagnitude > 0.99f) {
        const float step = engine::Mathf::Clamp01(engine::Time::deltaTime() * continuousMovementSpeed);
        anchorPoint = anchorPoint + (stickPoint - rawVector - anchorPoint) * step;
    }
    anchorPointDelta = anchorPoint - pastAnchorPoint;
    WhilePointerTracked.Invoke(JoystickData{rawMagnitude, rawVector, normalizedVector, normalizedMagnitude,
                                            outputMagnitude, outputVector, anchorPoint + anchorToStickVector,
                                            anchorPoint});
    pastAnchorPoint = anchorPoint;
}

void MobileJoystick::Describe(engine::TypeBuilder<MobileJoystick>& t) {
    using engine::FieldAccess;
    t.Base<DirectionalInput>()
        .Field<&MobileJoystick::usedCanvas>("usedCanvas", FieldAccess::Private)
        .Field<&MobileJoystick::maxLimit>("maxLimit")
        .Field<&MobileJoystick::deadzoneLimit>("deadzoneLimit")
        .Field<&MobileJoystick::useDeadzoning>("useDeadzoning")
        .Field<&MobileJoystick::deadzoningSpeed>("deadzoningSpeed")
        .Field<&MobileJoystick::useContinuousMovement>("useContinuousMovement")
        .Field<&MobileJoystick::continuousMovementSpeed>("continuousMovementSpeed")
        .Field<&MobileJoystick::outputScale>("outputScale", FieldAccess::Private)
        .Field<&MobileJoystick::OnStartTracking>("OnStartTracking")
        .Field<&MobileJoystick::OnStoppedTracking>("OnStoppedTracking")
        .Field<&MobileJoystick::OnActivateJoystick>("OnActivateJoystick")
        .Field<&MobileJoystick::OnDeactivateJoystick>("OnDeactivateJoystick")
        .Field<&MobileJoystick::WhilePointerTracked>("WhilePointerTracked");
}

} // namespace kestrun
