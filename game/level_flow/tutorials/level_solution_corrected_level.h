#pragma once
// The acceptance check of a corrected level: at the first press of the
// start button it refuses a drawing that uses a forbidden pin couple or is
// a known wrong drawing, undoes only the offending ropes (or, when asked,
// every rope outside the reference solution), and shows the full tutorial
// after a pause instead of starting the simulation. The button comes back
// at the next connected rope, and its next press starts the simulation
// whatever is drawn: the check runs once per level.
//
//   {"type": "LevelSolutionCorrectedLevel", "fields": {
//     "_ropeControllerGO": {"Key": "keys/RopeController", ...}, "_tutorialControllerGO": {...},
//     "_startSimulationButton": {"ref": 40}, "_restrictedCouples": [{"PinOne": 1, "PinTwo": 4}],
//     "_restrictedSolutions": [{"SolutionCouples": [...]}], "_levelSolutions": {"ref": 30},
//     "_drawRejectedEvent": "events/DrawRejected"}}
//
// A game-mode listener: it resolves its controllers at the game mode's
// initialisation and arms the check at its start.

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/flow/game_mode_listener.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/engine_keys.h"
#include "game/rope/drawing/level_solutions.h"
#include "studio/events/game_event.h"

namespace engine {
class Rope;
}

namespace game {

class RopeController;
class RopePin;
class StartSimulationButton;
class TutorialController;

class LevelSolutionCorrectedLevel : public kestrun::ZidazizGameModeBehaviour {
public:
    kestrun::VarField<kestrun::SceneObjectCVK> _ropeControllerGO;
    kestrun::VarField<kestrun::SceneObjectCVK> _tutorialControllerGO;
    engine::Ref<StartSimulationButton> _startSimulationButton;
    std::vector<SolutionCouple> _restrictedCouples;
    std::vector<LevelSolution> _restrictedSolutions;
    engine::Ref<LevelSolutions> _levelSolutions;
    engine::Ref<velmor::GameEvent> _drawRejectedEvent;
    bool _destroyIncorrectRopesIfSolutionApplied = false;
    float _tutorialDelay = 1.0f;

    void OnGameModeInitialize(bool wasInitialized) override;
    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnd(bool wasEnded) override;

    void OnSimulationButtonActivated();
    // The acceptance check: true lets the simulation start.
    bool OnSimulationButtonClicked();
    void OnPinConnected(RopePin* startPin, RopePin* endPin, engine::Rope* rope);

    RopeController* ropeController() const;
    TutorialController* tutorialController() const;

    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<LevelSolutionCorrectedLevel>& t);

private:
    engine::Routine DelayedTutorial();
    bool Applied(const LevelSolution& solution) const;
    void ListenToButton(bool on);
    void ListenToRopes(bool on);

    engine::Ref<RopeController> _ropeController;
    engine::Ref<TutorialController> _tutorialController;
    engine::Ref<StartSimulationButton> listenedButton_;
    engine::Ref<RopeController> listenedController_;
};

} // namespace game
