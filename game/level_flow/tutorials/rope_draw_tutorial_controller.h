#pragma once
// Shows the halo and the sweeping hand for one pin couple on any set of
// pins and calls back once when the player draws that couple: the world
// map teaches drawing the rope to its next pin with it.
//
//   tutorial->ActivateTutorial({3, 4}, pins, connection, [] { OpenNextPin(); });
//   tutorial->DeactivateTutorial(true);      // hidden; the callback is dropped
//
// It listens to the rope builder's both-pins-connected event only while a
// couple is shown; the sweep never checks a budget.

#include <functional>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "game/level_flow/tutorials/rope_guidance.h"
#include "game/rope/drawing/level_solutions.h"

namespace engine {
class AnimationClip;
class AnimationPlayer;
class Rope;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class RopeConnectionController;
class RopePin;

class RopeDrawTutorialController : public engine::Component {
public:
    engine::Ref<engine::Transform> PointingHand;
    engine::Ref<engine::AnimationPlayer> PointingHandKinora;
    engine::Ref<engine::AnimationClip> PointingHandScaleUpAnimation;
    engine::Ref<engine::AnimationClip> PointingHandScaleDownAnimation;
    float HandAnimationRepeatCooldown = 1.0f;
    float HandMoveSpeed = 1.0f;
    engine::Vector3 HandOffset;
    engine::Ref<engine::SceneObject> RopeHaloTemplate;

    void ActivateTutorial(const SolutionCouple& couple, const PinDictionary& pins,
                          RopeConnectionController* ropeBuilder, std::function<void()> onEnded);
    void DeactivateTutorial(bool flushEvents);
    void OnPinConnected(RopePin* startPin, RopePin* endPin, engine::Rope* rope);

    engine::SceneObject* ropeHole() const;
    const SolutionCouple& activeSolutionCouple() const { return activeSolutionCouple_; }
    // A couple is shown and waited for.
    bool IsActive() const;

    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<RopeDrawTutorialController>& t);

private:
    void Unlisten();

    RopeGuidance guidance_;
    engine::RoutineHandle handRoutine_;
    SolutionCouple activeSolutionCouple_;
    PinDictionary pins_;
    engine::Ref<RopeConnectionController> listenedBuilder_;
    std::function<void()> onEnded_;
};

} // namespace game
