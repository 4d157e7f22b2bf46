/*
 * Builds a rope level with a tutorial controller wired to it and counts how often that controller
 * reports completion. The constructor creates the solutions, hand, clips and halo template and
 * hands them, with the event assets, to a controller that stays inactive until its fields are set.
 * Tests then draw ropes on the level or raise the events, let frames pass with Seconds, and read
 * the outcome from the halo, the hand, hintAvailable and completedRaises. The event assets come
 * from the level, so the level has to exist before them.
 */
#pragma once
// The drawing level of the rope tests with known solutions and a tutorial
// controller on it: a pointing hand with scale-up and scale-down clips on an
// animation player, a halo template, and the tutorial's event assets.
//
//   TutorialLevel t({{{3, 5}, {3, 7}}}, {.maxRopeLength = 12});
//   t.level.Draw(3, 5);
//   t.tutorial->GetUsedSolution();
//
// Pins: 3 (0,.5,0), 5 (5,.5,0), 7 (0,.5,4), 9 (11,.5,0); 3-5 is 5 long,
// 3-7 4, 5-9 6, 5-7 6.4. A single rope may be 10 long.

#include <gtest/gtest.h>

#include <vector>

#include "../../rope/drawing/rope_level.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_player.h"
#include "game/level_flow/tutorials/tutorial_controller.h"
#include "game/rope/drawing/level_solutions.h"

namespace game::test {

inline LevelSolution Solution(std::vector<SolutionCouple> couples) { return LevelSolution{std::move(couples)}; }

class TutorialLevel {
public:
    // Length of both hand clips. Together with the move and the cooldown it sets the rhythm the
    // tests wait for: 0.1 + 0.3 + 0.1 + 0.2 = 0.7 s from one sweep to the next.
    static constexpr float kClip = 0.1f;
    static constexpr float kMove = 0.3f;
    static constexpr float kCooldown = 0.2f;

    explicit TutorialLevel(std::vector<LevelSolution> known, LevelOptions options = {}) : level(LongRopes(options)) {
        solutions = engine::SceneObject::Create("Solutions")->AddComponent<LevelSolutions>();
        solutions->Solutions = std::move(known);

        haloTemplate = engine::SceneObject::Create("HaloTemplate");
        haloTemplate->SetActive(false);
        handObject = engine::SceneObject::Create("Hand");
        handPlayer = handObject->AddComponent<engine::AnimationPlayer>();
        handObject->SetActive(false);
        scaleUp = Clip("HandScaleUp");
        scaleDown = Clip("HandScaleDown");

        engine::SceneObject* object = engine::SceneObject::Create("Tutorial");
        // Switched off before the component is added, so that activation sees the complete set of
        // fields and not a half-filled controller.
        object->SetActive(false);
        tutorial = object->AddComponent<TutorialController>();
        tutorial->RopeController = level.controller;
        tutorial->ActivateTutorialEvent = activate;
        tutorial->ShowSingleTutorialEvent = showSingle;
        tutorial->GameStartedEvent = gameStarted;
        tutorial->GetHintEvent = getHint;
        tutorial->TutorialCompleted = completed;
        tutorial->GameModeStartedEvent = gameModeStarted;
        tutorial->hintAvailableData = hintAvailable;
        tutorial->PointingHand = handObject->transform();
        tutorial->PointingHandKinora = handPlayer;
        tutorial->PointingHandScaleUpAnimation = scaleUp;
        tutorial->PointingHandScaleDownAnimation = scaleDown;
        tutorial->HandAnimationRepeatCooldown = kCooldown;
        tutorial->HandMoveSpeed = kMove;
        tutorial->HandOffset = {0, 1, 0};
        tutorial->RopeHaloTemplate = haloTemplate;
        tutorial->levelSolutions = solutions;
        object->SetActive(true);
        // The listener holds this, so the fixture must stay at one address for as long as the
        // event can be raised.
        completed->AddInstantListener([this](engine::Boxed) { ++completedRaises; });
        // One frame passes before the test begins, so work the controller does at its start is
        // already done.
        RopeLevel::Step(1);
    }

    // The couple the halo is shown for, or none when it is hidden.
    bool HaloShown() const { return tutorial->ropeHole() != nullptr && tutorial->ropeHole()->activeSelf(); }
    // The halo is asked first, so a couple the controller may still hold after hiding does not
    // count as shown.
    bool Shows(SolutionCouple couple) const { return HaloShown() && tutorial->activeSolutionCouple() == couple; }
    // Rounds to the nearest whole frame, so a wait under half a frame runs no step at all.
    static void Seconds(float seconds) { RopeLevel::Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    // Must stay the first member: the initializers of the event assets below call level.Asset, and
    // members are built in declaration order.
    RopeLevel level;
    LevelSolutions* solutions = nullptr;
    TutorialController* tutorial = nullptr;
    engine::SceneObject* haloTemplate = nullptr;
    engine::SceneObject* handObject = nullptr;
    engine::AnimationPlayer* handPlayer = nullptr;
    engine::AnimationClip* scaleUp = nullptr;
    engine::AnimationClip* scaleDown = nullptr;
    velmor::GameEvent* activate = level.Asset<velmor::GameEvent>("ActivateTutorial");
    velmor::GameEvent* showSingle = level.Asset<velmor::GameEvent>("ShowSingleTutorial");
    velmor::GameEvent* gameStarted = level.Asset<velmor::GameEvent>("SimulationStarted");
    velmor::GameEvent* getHint = level.Asset<velmor::GameEvent>("GetHint");
    velmor::GameEvent* completed = level.Asset<velmor::GameEvent>("TutorialCompleted");
    kestrun::EventSignalContainer<>* gameModeStarted = level.Asset<kestrun::EventSignalContainer<>>("GameModeStarted");
    velmor::BoolData* hintAvailable = level.Asset<velmor::BoolData>("HintAvailable");
    int completedRaises = 0;

private:
    // Replaces whatever single-rope limit the caller passed, so that the longest couple in use,
    // 5-7 with 6.4, can be drawn and only maxRopeLength restricts a test. It is static because it
    // runs before the level exists.
    static LevelOptions LongRopes(LevelOptions options) {
        options.singleRopeLength = 10.0f;
        return options;
    }
    engine::AnimationClip* Clip(const char* name) {
        auto* clip = level.Asset<engine::AnimationClip>(name);
        clip->length = kClip;
        return clip;
    }
};

} // namespace game::test
