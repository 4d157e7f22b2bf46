/*
 * Compares a rigidbody's speed on each physics step with the last reported one and raises
 * OnVelocityChanged when the gap is large enough. StartCalculation takes the baseline and opens
 * the watch; FixedUpdate does nothing until then, and closes it when the timer runs out or the
 * body is gone. A jump must pass the time gap, sign and directional speed tests as well as the
 * filters that Start collected.
 */
#include "game/rope/hazards/velocity_change_handler.h"

#include <cmath>

#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "game/rope/hazards/dx_options.h"

namespace game {

void VelocityChangeFilter::Describe(engine::TypeBuilder<VelocityChangeFilter>& t) { t.Base<engine::Component>(); }

// Normalising makes this a test of direction, not size: with a unit axis the threshold is the
// cosine of the widest angle, so 0.5 accepts changes less than 60 degrees off the axis. A local
// change of (0, 3, 4) becomes (0, 0.6, 0.8), scores 0.8 against (0, 0, 1) and passes.
bool TransformDirectionVCF::ApplyFilter(engine::Vector3 velocityChange) {
    const engine::Vector3 local = engine::Vector3::Normalize(transform()->InverseTransformVector(velocityChange));
    return std::fabs(engine::Vector3::Dot(local, _acceptedAxis)) > _acceptThreshold;
}

void TransformDirectionVCF::Describe(engine::TypeBuilder<TransformDirectionVCF>& t) {
    t.Base<VelocityChangeFilter>()
        .Field<&TransformDirectionVCF::_acceptedAxis>("_acceptedAxis")
        .Field<&TransformDirectionVCF::_acceptThreshold>("_acceptThreshold");
}

void VelocityChangeHandler::Start() {
    // Collected once, so a filter added to the object later is not asked.
    filters_.clear();
    for (VelocityChangeFilter* filter : sceneObject()->GetComponents<VelocityChangeFilter>()) filters_.emplace_back(filter);
    if (startCalculationOnStart) StartCalculation();
}

void VelocityChangeHandler::StartCalculation() {
    if (rigidbody.get() == nullptr) rigidbody = sceneObject()->GetComponent<engine::Rigidbody>();
    engine::Rigidbody* body = rigidbody.get();
    if (body == nullptr) return; // the object must carry a body
    initialVeloctity_ = body->velocity();
    initialSpeed_ = initialVeloctity_.Magnitude();
    startTime_ = engine::Time::time();
    lastVelocity_ = initialVeloctity_;
    lastSpeed_ = initialSpeed_;
    if (useDXDebugger) minTriggerTimeSpan = DXOptions::Current().minTriggerTimeSpan;
    // Raised before started_ is set, so listeners can load their settings ahead of the first
    // report.
    OnCalculationStarted.Invoke();
    started_ = true;
}

void VelocityChangeHandler::FixedUpdate() {
    if (!started_) return;
    engine::Rigidbody* body = rigidbody.get();
    if (body == nullptr) {
        started_ = false;
        return;
    }
    const float now = engine::Time::time();
    const engine::Vector3 v = body->velocity();
    const float speed = v.Magnitude();
    // Magnitudes are compared, so a turn at constant speed counts as no change.
    const float change = speed - lastSpeed_;
    if (!(std::fabs(change) < velocityChangeEventTreshold)) {
        bool report = true;
        if (hasMinTimeSpanToTrigger) {
            // The time is noted before the later tests, so a jump they turn down also begins a new
            // wait.
            if (now - lastTriggeredTime_ <= minTriggerTimeSpan) report = false;
            else lastTriggeredTime_ = now;
        }
        if (report)
            report = (sendEventOnPositiveVelocityChange && change >= 0.0f) ||
                     (sendEventOnNegativeVelocityChange && change < 0.0f);
        if (report && calculateDirection) {
            // Speed is signed against the starting direction: begun at (0, 0, 10) and now (0, 0,
            // -2), it counts as -2 and fails a minimum of 0.
            const float sign = engine::Vector3::Dot(initialVeloctity_, v) >= 0.0f ? 1.0f : -1.0f;
            report = sign * speed >= minVelocityToSendEvent;
        }
        bool passed = true;
        for (const auto& filter : filters_) {
            VelocityChangeFilter* f = filter.get();
            if (f != nullptr && !f->ApplyFilter(v - lastVelocity_)) {
                passed = false;
                break;
            }
        }
        if (passed && report) {
            OnVelocityChanged.Invoke(change);
            lastSpeed_ = speed;
            lastVelocity_ = v;
        }
    }
    // Tested last, so the step that passes the limit can still report.
    if (now - startTime_ > disableTimer) started_ = false;
}

void VelocityChangeHandler::Describe(engine::TypeBuilder<VelocityChangeHandler>& t) {
    t.Base<engine::Component>()
        .Field<&VelocityChangeHandler::sendEventOnPositiveVelocityChange>("sendEventOnPositiveVelocityChange")
        .Field<&VelocityChangeHandler::sendEventOnNegativeVelocityChange>("sendEventOnNegativeVelocityChange")
        .Field<&VelocityChangeHandler::velocityChangeEventTreshold>("velocityChangeEventTreshold")
        .Field<&VelocityChangeHandler::calculateDirection>("calculateDirection")
        .Field<&VelocityChangeHandler::minVelocityToSendEvent>("minVelocityToSendEvent")
        .Field<&VelocityChangeHandler::hasMinTimeSpanToTrigger>("hasMinTimeSpanToTrigger")
        .Field<&VelocityChangeHandler::minTriggerTimeSpan>("minTriggerTimeSpan")
        .Field<&VelocityChangeHandler::startCalculationOnStart>("startCalculationOnStart")
        .Field<&VelocityChangeHandler::useDXDebugger>("useDXDebugger")
        .Field<&VelocityChangeHandler::disableTimer>("disableTimer")
        .Field<&VelocityChangeHandler::rigidbody>("rigidbody");
}

} // namespace game
