#pragma once
// The fit target of a fit level: its own pose is the pose the hazard must
// be steered into. From the simulation start it scores every frame how well
// the hazard fits (half for the turn, half for the distance, each full
// inside its threshold and falling linearly to none at the hazard's
// starting offset), shows the score on a world label ("%" + whole number),
// and once the score passed 95 with the hazard slower than the velocity
// threshold for `_minSpannedTimeToAccept` seconds in all, nails the hazard:
// the pins jointed to it play their nail animation one after another, each
// held on a spring `_delayBetweenNails` later with its ear hidden, and after
// the last the fit event is raised.
//
//   fit->_stopTarget = car;                 // the hazard to be fitted
//   fit->_targetFit = fitEvent;             // a success condition counts it
//
// The good-fit time is summed over every frame that fitted and never reset,
// so a fit lost for a moment keeps what it had.

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text_label_3d.h"
#include "game/rope/hazards/stop_target.h"
#include "game/rope/special/knotwarden_basic_events_listener.h"

namespace game {

class StopTargetPosition : public KnotwardenBasicEventsListener {
public:
    engine::Ref<StopTarget> _stopTarget;
    engine::Ref<engine::TextLabel3D> _percentageText;
    engine::Ref<engine::ParticleSystem> _targetFitParticle;
    engine::Ref<velmor::GameEvent> _targetFit;
    engine::Ref<velmor::GameEvent> _nailedEvent;
    float _angleThreshold = 5.0f;
    float _positionThreshold = 0.25f;
    float _velocityThreshold = 0.25f;
    float _minSpannedTimeToAccept = 0.0f;
    float _delayBetweenNails = 0.0f;
    float _spannedTime = 0.0f;

    // The score of a pose: angle and distance now, and at the start.
    // A part whose start offset was 0 scores 50 inside its threshold, 0 outside.
    static float FitScore(float angle, float startAngle, float angleThreshold, float distance, float startDistance,
                          float positionThreshold);

    const std::vector<engine::Ref<engine::Animator>>& animators() const { return _animators; }
    const std::vector<engine::Ref<engine::SceneObject>>& ears() const { return _ears; }
    bool accepted() const { return _accepted; }

    void Awake() override;
    void OnGameModeStarted(engine::Boxed payload) override;
    void OnSimulationStarted(engine::Boxed payload) override;

    static void Describe(engine::TypeBuilder<StopTargetPosition>& t);

private:
    engine::Routine CheckFit();
    engine::Routine Nail();
    engine::Routine HoldPin(engine::Ref<engine::Rigidbody> pin);

    std::vector<engine::Ref<engine::Animator>> _animators;
    std::vector<engine::Ref<engine::SceneObject>> _ears;
    int _playHash = 0;
    bool _accepted = false;
    engine::RoutineHandle _fitCheck;
};

} // namespace game
