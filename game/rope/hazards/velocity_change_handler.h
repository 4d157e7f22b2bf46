#pragma once
// Watches a hazard's speed once it moves and reports each jump (a rope
// catches it, it crashes or bounces) as the signed change since the last
// report, to listener components on the same object: a haptic pulse, a
// burst of particles, a ragdoll switch.
//
//   handler->OnVelocityChanged += kestrun::Action<float>(this, &Hud::Shake);
//   handler->StartCalculation();       // the stop target does this at start
//
// The last speed moves only on a report, so a slow change accumulates until
// it crosses the threshold. Filters on the object may restrict reports to
// changes along chosen local axes.

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "framework/foundation/events/multicast_action.h"

namespace game {

class VelocityChangeFilter : public engine::Component {
public:
    // True lets a report through.
    virtual bool ApplyFilter(engine::Vector3 velocityChange) = 0;

    static void Describe(engine::TypeBuilder<VelocityChangeFilter>& t);
};

// Passes changes along one local axis (either sign).
class TransformDirectionVCF : public VelocityChangeFilter {
public:
    engine::Vector3 _acceptedAxis{0, 0, 1};
    float _acceptThreshold = 0.5f;

    bool ApplyFilter(engine::Vector3 velocityChange) override;

    static void Describe(engine::TypeBuilder<TransformDirectionVCF>& t);
};

class VelocityChangeHandler : public engine::Component {
public:
    bool sendEventOnPositiveVelocityChange = true;
    bool sendEventOnNegativeVelocityChange = true;
    float velocityChangeEventTreshold = 0.4f;
    bool calculateDirection = false;
    float minVelocityToSendEvent = 0.0f;
    bool hasMinTimeSpanToTrigger = true;
    float minTriggerTimeSpan = 0.05f;
    bool startCalculationOnStart = false;
    bool useDXDebugger = true;
    float disableTimer = 5.0f;
    engine::Ref<engine::Rigidbody> rigidbody;

    kestrun::MulticastAction<float> OnVelocityChanged;
    kestrun::MulticastAction<> OnCalculationStarted;

    engine::Rigidbody* Rigidbody() const { return rigidbody.get(); }
    bool started() const { return started_; }
    float lastSpeed() const { return lastSpeed_; }

    void StartCalculation();
    void StopCalculation() { started_ = false; }

    void Start() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<VelocityChangeHandler>& t);

private:
    engine::Vector3 initialVeloctity_{};
    float initialSpeed_ = 0.0f;
    std::vector<engine::Ref<VelocityChangeFilter>> filters_;
    engine::Vector3 lastVelocity_{};
    float lastSpeed_ = 0.0f;
    bool started_ = false;
    float lastTriggeredTime_ = -1.0e9f;
    float startTime_ = 0.0f;
};

} // namespace game
