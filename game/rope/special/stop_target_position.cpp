/*
 * Scores how well the hazard's pose matches this object's and nails it down once the fit is good
 * enough. The game mode start collects the pins jointed to the hazard, and the simulation start
 * launches CheckFit, which runs once a frame. On acceptance CheckFit starts Nail, which works
 * through the collected pins and starts one HoldPin for each pin that has a body. The pin and ear
 * lists are parallel: the same index means the same pin.
 */
#include "game/rope/special/stop_target_position.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/joint.h"

namespace game {

namespace {

// Gives one half of the score, from 0 to 50. With a start offset of 90 and a threshold of 5, an
// offset of 14 is 9 over, so the part is 50 * (1 - 9 / 90) = 45.
float PartScore(float offset, float startOffset, float threshold) {
    const float over = offset - threshold;
    if (over <= 0.0f) return 50.0f;
    // Started inside the threshold: no scale to fall along, and now outside it.
    if (!(startOffset > 0.0f)) return 0.0f;
    // The clamp keeps a hazard that has moved far beyond its starting offset from scoring below 0.
    return 50.0f * engine::Mathf::Clamp01(1.0f - over / startOffset);
}

} // namespace

// Each part gives at most 50, so a total above 95 needs both parts above 45: a perfect angle
// cannot make up for a poor distance.
float StopTargetPosition::FitScore(float angle, float startAngle, float angleThreshold, float distance,
                                   float startDistance, float positionThreshold) {
    return PartScore(angle, startAngle, angleThreshold) + PartScore(distance, startDistance, positionThreshold);
}

void StopTargetPosition::Awake() { _playHash = engine::Animator::StringToHash("Play"); }

void StopTargetPosition::OnGameModeStarted(engine::Boxed payload) {
    KnotwardenBasicEventsListener::OnGameModeStarted(payload);
    const std::vector<engine::SceneObject*> tagged = engine::SceneObject::FindGameObjectsWithTag("AttachPoints");
    if (tagged.empty()) {
        engine::Debug::LogError("StopTargetPosition " + name() +
                                    ": a fit level needs the object tagged \"AttachPoints\"; no pin is nailed.",
                                this);
        return;
    }
    StopTarget* hazard = _stopTarget.get();
    engine::Rigidbody* hazardBody = hazard == nullptr ? nullptr : hazard->body();
    if (hazardBody == nullptr) return;
    // A second start collects afresh: a nail listed twice would be hammered twice.
    _animators.clear();
    _ears.clear();
    // Only the first tagged object is searched, and only its direct children can be pins.
    for (engine::Transform* child : tagged.front()->transform()->children()) {
        engine::SceneObject* pin = child->sceneObject();
        auto* animator = pin->GetComponent<engine::Animator>();
        auto* joint = pin->GetComponent<engine::Joint>();
        // A pin needs an animator and a joint that ties it to this very hazard; pins holding other
        // bodies are left out.
        if (animator == nullptr || joint == nullptr || joint->connectedBody() != hazardBody) continue;
        _animators.emplace_back(animator);
        // A pin without a child still adds an empty entry, because Nail reads both lists with one
        // index.
        _ears.emplace_back(child->childCount() > 0 ? child->GetChild(0)->sceneObject() : nullptr);
    }
}

void StopTargetPosition::OnSimulationStarted(engine::Boxed payload) {
    KnotwardenBasicEventsListener::OnSimulationStarted(payload);
    // Stops the check of an earlier start, so that two routines never add to the fit time or nail
    // side by side.
    if (_fitCheck) StopRoutine(_fitCheck);
    if (_stopTarget.get() == nullptr || _stopTarget->body() == nullptr) {
        engine::Debug::LogError("StopTargetPosition " + name() + ": _stopTarget with a rigid body is needed; nothing is scored.",
                                this);
        return;
    }
    _fitCheck = StartRoutine(CheckFit());
}

engine::Routine StopTargetPosition::CheckFit() {
    const engine::Ref<engine::Rigidbody> body = _stopTarget->body();
    engine::Transform* self = transform();
    // The starting offsets are measured once, when the routine first runs, and stay the scale for
    // every later score.
    const float startDistance = engine::Vector3::Distance(body->position(), self->position());
    const float startAngle = engine::Quaternion::Angle(body->rotation(), self->rotation());
    bool finished = false;
    // The loop goes on after acceptance, so the label keeps following the pose until the body is
    // gone.
    while (body.get() != nullptr) {
        const float angle = engine::Quaternion::Angle(body->rotation(), self->rotation());
        const float distance = engine::Vector3::Distance(body->position(), self->position());
        const float score =
            FitScore(angle, startAngle, _angleThreshold, distance, startDistance, _positionThreshold);
        // The cast drops the fraction, so a score of 97.5 shows as "%97".
        if (engine::TextLabel3D* label = _percentageText.get())
            label->text = "%" + std::to_string(static_cast<int>(score));
        if (score > 95.0f && body->velocity().Magnitude() < _velocityThreshold && !finished) {
            // The time is tested before this frame is added. With a minimum of 0 the first good
            // frame is accepted; with 0.05 and frames of 0.02 the sum reaches 0.06 after three
            // good frames and the fourth is accepted.
            if (_spannedTime >= _minSpannedTimeToAccept) {
                // The raised drag slows the hazard while the nails go in.
                body->drag = 3.0f;
                finished = true;
                _accepted = true;
                StartRoutine(Nail());
            } else {
                _spannedTime += engine::Time::deltaTime();
            }
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine StopTargetPosition::Nail() {
    co_await engine::NextFrame{};
    // Copies: a nail's event may change what the lists hold.
    const std::vector<engine::Ref<engine::Animator>> nails = _animators;
    const std::vector<engine::Ref<engine::SceneObject>> ears = _ears;
    // Three nails with a delay of 0.5 put the fit event about 1.5 seconds after the first trigger.
    // With no nails it is raised straight after the one-frame wait.
    for (size_t i = 0; i < nails.size(); ++i) {
        engine::Animator* animator = nails[i].get();
        if (animator != nullptr) animator->SetTrigger(_playHash);
        // Raised for every entry, even when its animator is gone, and the delay is still waited
        // out.
        if (velmor::GameEvent* nailed = _nailedEvent.get()) nailed->Raise();
        co_await engine::WaitForSeconds{_delayBetweenNails};
        // The animator is fetched again because it may have been destroyed during the wait.
        if ((animator = nails[i].get()) != nullptr)
            if (auto* pin = animator->sceneObject()->GetComponent<engine::Rigidbody>()) StartRoutine(HoldPin(pin));
        if (engine::SceneObject* ear = ears[i].get()) ear->SetActive(false);
    }
    if (velmor::GameEvent* fit = _targetFit.get()) fit->Raise();
    if (engine::ParticleSystem* particles = _targetFitParticle.get()) particles->Play();
}

// Runs on the physics step until the pin's body is destroyed; the pin must be alive when the
// routine first runs, since its position then becomes the anchor.
engine::Routine StopTargetPosition::HoldPin(engine::Ref<engine::Rigidbody> pin) {
    const engine::Vector3 anchor = pin->position();
    pin->drag = 5.0f;
    while (engine::Rigidbody* body = pin.get()) {
        body->SetVelocity(engine::Vector3::Zero());
        // The negative factor pulls back towards the anchor: a pin 0.1 off along x gets an
        // acceleration of -0.5 there. Velocity is zeroed just before, so the pull does not build
        // up speed from step to step.
        body->AddForce((body->position() - anchor) * -5.0f, engine::ForceMode::Acceleration);
        co_await engine::WaitForFixedUpdate{};
    }
}

void StopTargetPosition::Describe(engine::TypeBuilder<StopTargetPosition>& t) {
    using S = StopTargetPosition;
    t.Base<KnotwardenBasicEventsListener>()
        .Field<&S::_stopTarget>("_stopTarget")
        .Field<&S::_percentageText>("_percentageText")
        .Field<&S::_targetFitParticle>("_targetFitParticle")
        .Field<&S::_targetFit>("_targetFit")
        .Field<&S::_nailedEvent>("_nailedEvent")
        .Field<&S::_angleThreshold>("_angleThreshold")
        .Field<&S::_positionThreshold>("_positionThreshold")
        .Field<&S::_velocityThreshold>("_velocityThreshold")
        .Field<&S::_minSpannedTimeToAccept>("_minSpannedTimeToAccept")
        .Field<&S::_delayBetweenNails>("_delayBetweenNails")
        .Field<&S::_spannedTime>("_spannedTime");
}

} // namespace game
