#pragma once
// Shows the player where to draw, from the level's known solutions: the
// single tutorial (the first couple, once), the full tutorial (the couples
// of the first solution one after another) and hints (the next undrawn
// couple of the solution that still fits the drawing). It also tells
// whether a hint can be given and which known solution was drawn.
//
//   ActivateTutorialEvent->Raise();        // full tutorial from its first couple
//   controller->ShowFullTutorial();        // resumed at the first undrawn couple
//   int used = controller->GetUsedSolution();
//
// Everything reacts to the level's events and to the rope controller's
// pin-connected event; the controller starts nothing itself except the
// optional single tutorial at game-mode start. Decisions that depend on
// the budget read it after the rope just drawn is paid for.

#include <optional>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "framework/foundation/events/event_signal_container.h"
#include "game/level_flow/tutorials/rope_guidance.h"
#include "game/rope/drawing/level_solutions.h"
#include "studio/data/data_assets.h"
#include "studio/events/game_event.h"

namespace engine {
class AnimationClip;
class AnimationPlayer;
class Rope;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class RopeController;
class RopePin;

class TutorialController : public engine::Component {
public:
    static constexpr float kSingleTutorialDelay = 0.25f;

    engine::Ref<game::RopeController> RopeController;
    engine::Ref<velmor::GameEvent> ActivateTutorialEvent;
    engine::Ref<velmor::GameEvent> ShowSingleTutorialEvent;
    engine::Ref<velmor::GameEvent> GameStartedEvent;
    engine::Ref<velmor::GameEvent> GetHintEvent;
    engine::Ref<velmor::GameEvent> TutorialCompleted;
    engine::Ref<kestrun::EventSignalContainer<>> GameModeStartedEvent;
    bool ShowSingleTutorialOnStart = false;
    engine::Ref<velmor::BoolData> hintAvailableData;
    engine::Ref<engine::Transform> PointingHand;
    engine::Ref<engine::AnimationPlayer> PointingHandKinora;
    engine::Ref<engine::AnimationClip> PointingHandScaleUpAnimation;
    engine::Ref<engine::AnimationClip> PointingHandScaleDownAnimation;
    float HandAnimationRepeatCooldown = 1.0f;
    float HandMoveSpeed = 1.0f;
    engine::Vector3 HandOffset;
    engine::Ref<engine::SceneObject> RopeHaloTemplate;
    engine::Ref<LevelSolutions> levelSolutions;

    void ShowFullTutorial(engine::Boxed payload);
    void ShowFullTutorial();
    void ShowSingleTutorial(engine::Boxed payload);
    void ShowHint(engine::Boxed payload);
    int GetUsedSolution();
    bool IsHintAvabilable(const LevelSolution*& foundSolution);
    void CheckForHintAvailability(RopePin* startPin, RopePin* endPin, engine::Rope* rope);
    void ActivateHint(const SolutionCouple& couple);
    void DeactivateTutorial();
    void SetHaloPositionAndRotation(const SolutionCouple& couple);
    bool IsSolutionApplied(const SolutionCouple& couple) const;
    bool IsSolutionApplied(const LevelSolution& solution) const;

    engine::SceneObject* ropeHole() const { return guidance_.halo.get(); }
    int activeFullTutorialHintIndex() const { return activeFullTutorialHintIndex_; }
    const LevelSolution* foundSolution() const { return foundSolution_; }
    const SolutionCouple& activeSolutionCouple() const { return activeSolutionCouple_; }
    std::optional<int> usedSolution() const { return usedSolution_; }
    bool HandRoutineRunning() const { return handRoutine_.IsRunning(); }

    void Awake() override;
    void Start() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<TutorialController>& t);

private:
    RopeGuidance& Guidance();
    void OnGameModeStarted();
    void OnGameStarted(engine::Boxed payload);
    void OnHintShownPinConnected(RopePin* startPin, RopePin* endPin, engine::Rope* rope);
    void OnFullTutorialPinConnected(RopePin* startPin, RopePin* endPin, engine::Rope* rope);
    void CompleteFullTutorial();
    engine::Routine SingleTutorial();
    const LevelSolution* FirstSolution() const;
    bool PinPositions(const SolutionCouple& couple, engine::Vector3& from, engine::Vector3& to) const;
    float CoupleLength(const SolutionCouple& couple) const;
    // The budget left; inside a pin-connected event, after the announced rope is paid for.
    float Remaining(const engine::Rope* announced) const;
    void Subscribe(void (TutorialController::*handler)(RopePin*, RopePin*, engine::Rope*));
    void Unsubscribe(void (TutorialController::*handler)(RopePin*, RopePin*, engine::Rope*));

    RopeGuidance guidance_;
    engine::RoutineHandle handRoutine_;
    int activeFullTutorialHintIndex_ = 0;
    const LevelSolution* foundSolution_ = nullptr;
    SolutionCouple activeSolutionCouple_;
    std::optional<int> usedSolution_;
    bool listensToGameMode_ = false;
    // The rope being announced, while its budget is not yet charged.
    const engine::Rope* announcedRope_ = nullptr;
};

} // namespace game
