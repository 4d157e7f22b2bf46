/*
 * Judges the drawing at one press of the start button. From the start of the game mode it waits
 * for the button to be activated, then installs OnSimulationButtonClicked as the button's
 * acceptance callback. The press removes that callback and either lets the simulation start or
 * undoes the collected ropes and starts DelayedTutorial, which turns the button off and, after the
 * pause, waits for a connected rope to turn it on again. ListenToButton and ListenToRopes remember
 * what they joined, so that they later leave that same object.
 */
#include "game/level_flow/tutorials/level_solution_corrected_level.h"

#include <algorithm>
#include <memory>

#include "engine/core/diagnostics/debug.h"
#include "game/level_flow/tutorials/drawn_ropes.h"
#include "game/level_flow/tutorials/tutorial_controller.h"
#include "game/rope/drawing/rope_controller.h"
#include "game/rope/drawing/rope_pack.h"
#include "game/rope/drawing/start_simulation_button.h"

namespace game {

namespace {

using PinAction = kestrun::Action<RopePin*, RopePin*, engine::Rope*>;

// Null both for a field without an object and for an object without a T, so callers need a single
// test.
template <class T>
T* ComponentOn(kestrun::VarField<kestrun::SceneObjectCVK>& field) {
    engine::SceneObject* object = field.Value().get();
    return object == nullptr ? nullptr : object->GetComponent<T>();
}

} // namespace

RopeController* LevelSolutionCorrectedLevel::ropeController() const { return _ropeController.get(); }

TutorialController* LevelSolutionCorrectedLevel::tutorialController() const { return _tutorialController.get(); }

void LevelSolutionCorrectedLevel::OnGameModeInitialize(bool wasInitialized) {
    ZidazizGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    _ropeController = ComponentOn<RopeController>(_ropeControllerGO);
    // No error is logged when this one is missing, because the check works without it: Applied
    // compares the ropes itself and DelayedTutorial skips showing the tutorial.
    _tutorialController = ComponentOn<TutorialController>(_tutorialControllerGO);
    if (!_ropeController)
        engine::Debug::LogError("LevelSolutionCorrectedLevel: _ropeControllerGO holds no RopeController; no drawing is checked.", this);
}

void LevelSolutionCorrectedLevel::OnGameModeStart(bool wasRunning) {
    ZidazizGameModeBehaviour::OnGameModeStart(wasRunning);
    ListenToButton(true);
}

void LevelSolutionCorrectedLevel::OnGameModeEnd(bool wasEnded) {
    ZidazizGameModeBehaviour::OnGameModeEnd(wasEnded);
    ListenToButton(false);
}

void LevelSolutionCorrectedLevel::OnDestroy(bool applicationQuitting) {
    // Both calls are made whatever was joined before, since leaving with nothing remembered does
    // nothing.
    ListenToButton(false);
    ListenToRopes(false);
    ZidazizGameModeBehaviour::OnDestroy(applicationQuitting);
}

void LevelSolutionCorrectedLevel::OnSimulationButtonActivated() {
    // Leaves the event first, so that a later activation, such as the one after a rejected
    // drawing, does not install the check a second time.
    ListenToButton(false);
    StartSimulationButton* button = _startSimulationButton.get();
    if (button == nullptr) return;
    // The button asks this callback at a press; its result decides whether the simulation starts.
    button->SimulationButtonAccepted = [this] { return OnSimulationButtonClicked(); };
    engine::Debug::Log("Assigned");
}

bool LevelSolutionCorrectedLevel::OnSimulationButtonClicked() {
    engine::Debug::Log("Reject checked");
    // Once per level: the check leaves the button. The closure only holds this.
    if (StartSimulationButton* button = _startSimulationButton.get()) button->SimulationButtonAccepted = nullptr;
    RopeController* controller = _ropeController.get();
    // Without a rope controller there is no drawing to judge, so the press is accepted.
    if (controller == nullptr) return true;

    // A local list of shared pointers: the loops below do not depend on the controller's own list,
    // and the packs stay alive while they are being undone.
    const DrawnRopes ropes = controller->Ropes();
    DrawnRopes removal;
    auto remove = [&removal](const std::shared_ptr<RopePack>& rope) {
        // Keeps each rope once. A rope on a forbidden couple can be found again by the reference
        // pass below and would otherwise be handed to UndoRopePack twice.
        if (std::find(removal.begin(), removal.end(), rope) == removal.end()) removal.push_back(rope);
    };
    bool refused = false;
    for (const auto& rope : ropes) {
        if (!rope) continue;
        // With 1-4 forbidden, a rope drawn from pin 4 to pin 1 is caught as well. One such rope is
        // enough to refuse the whole drawing.
        const bool restricted = std::any_of(_restrictedCouples.begin(), _restrictedCouples.end(),
                                            [&](const SolutionCouple& couple) { return RopeJoins(*rope, couple); });
        if (!restricted) continue;
        remove(rope);
        refused = true;
    }
    // A match here sets the refusal but collects no rope, because the drawing is wrong as a whole
    // and no single rope is to blame. Which ropes go is then left to the flag below.
    for (const LevelSolution& wrong : _restrictedSolutions)
        if (Applied(wrong)) refused = true;
    if (!refused) return true;

    if (_destroyIncorrectRopesIfSolutionApplied) {
        // Only the first solution serves as the reference. With couples 1-2 and 3-4 in it, a
        // drawing of 1-2 and 1-4 loses 1-4. With no solution at all, no rope counts as inside the
        // reference and the entire drawing is removed.
        const LevelSolution* reference =
            _levelSolutions && !_levelSolutions->Solutions.empty() ? &_levelSolutions->Solutions.front() : nullptr;
        for (const auto& rope : ropes) {
            if (!rope) continue;
            const bool inReference = reference != nullptr &&
                                     std::any_of(reference->SolutionCouples.begin(), reference->SolutionCouples.end(),
                                                 [&](const SolutionCouple& couple) { return RopeJoins(*rope, couple); });
            if (!inReference) remove(rope);
        }
    }
    // Undoing waits until the checks are over: Applied looks at the controller's current ropes,
    // and a drawing already thinned out would no longer match a known wrong one.
    for (const auto& rope : removal) controller->UndoRopePack(rope);
    // Runs as a routine because the press must be answered with false now, while the tutorial
    // comes only after the pause.
    StartRoutine(DelayedTutorial());
    engine::Debug::Log("Rejected");
    return false;
}

engine::Routine LevelSolutionCorrectedLevel::DelayedTutorial() {
    if (StartSimulationButton* button = _startSimulationButton.get()) button->Deactivate();
    if (auto* event = _drawRejectedEvent.get()) event->Raise();
    co_await engine::WaitForSeconds{_tutorialDelay};
    if (TutorialController* tutorial = _tutorialController.get()) tutorial->ShowFullTutorial();
    // Joined last, so it is a rope connected after the pause that brings the button back.
    ListenToRopes(true);
}

void LevelSolutionCorrectedLevel::OnPinConnected(RopePin* startPin, RopePin* endPin, engine::Rope* rope) {
    (void)startPin;
    (void)endPin;
    (void)rope;
    // Any connected rope will do; the pins are not compared, since the acceptance callback is gone
    // by now and the next press is not judged.
    if (StartSimulationButton* button = _startSimulationButton.get()) button->Activate();
    ListenToRopes(false);
}

// The tutorial controller's verdict takes precedence when there is one; the exact comparison with
// RopesFormSolution is the fallback.
bool LevelSolutionCorrectedLevel::Applied(const LevelSolution& solution) const {
    if (const TutorialController* tutorial = _tutorialController.get()) return tutorial->IsSolutionApplied(solution);
    const RopeController* controller = _ropeController.get();
    return controller != nullptr && RopesFormSolution(controller->Ropes(), solution);
}

void LevelSolutionCorrectedLevel::ListenToButton(bool on) {
    // Leaves before joining, so calling this twice with true still keeps one registration. The
    // action is built anew for the removal and must therefore name the same object and method as
    // the one that was added.
    if (StartSimulationButton* previous = listenedButton_.get())
        previous->OnActivated -= kestrun::Action<>(this, &LevelSolutionCorrectedLevel::OnSimulationButtonActivated);
    listenedButton_ = nullptr;
    if (!on) return;
    if (StartSimulationButton* button = _startSimulationButton.get()) {
        button->OnActivated += kestrun::Action<>(this, &LevelSolutionCorrectedLevel::OnSimulationButtonActivated);
        listenedButton_ = button;
    }
}

void LevelSolutionCorrectedLevel::ListenToRopes(bool on) {
    if (RopeController* previous = listenedController_.get())
        if (auto* event = previous->OnPinConnected()) *event -= PinAction(this, &LevelSolutionCorrectedLevel::OnPinConnected);
    listenedController_ = nullptr;
    if (!on) return;
    if (RopeController* controller = _ropeController.get())
        if (auto* event = controller->OnPinConnected()) {
            *event += PinAction(this, &LevelSolutionCorrectedLevel::OnPinConnected);
            // Remembered only when the controller had an event to join, so a set reference stands
            // for a registration that has to be left.
            listenedController_ = controller;
        }
}

void LevelSolutionCorrectedLevel::Describe(engine::TypeBuilder<LevelSolutionCorrectedLevel>& t) {
    t.Base<kestrun::ZidazizGameModeBehaviour>()
        .Field<&LevelSolutionCorrectedLevel::_ropeControllerGO>("_ropeControllerGO")
        .Field<&LevelSolutionCorrectedLevel::_tutorialControllerGO>("_tutorialControllerGO")
        .Field<&LevelSolutionCorrectedLevel::_startSimulationButton>("_startSimulationButton")
        .Field<&LevelSolutionCorrectedLevel::_restrictedCouples>("_restrictedCouples")
        .Field<&LevelSolutionCorrectedLevel::_restrictedSolutions>("_restrictedSolutions")
        .Field<&LevelSolutionCorrectedLevel::_levelSolutions>("_levelSolutions")
        .Field<&LevelSolutionCorrectedLevel::_drawRejectedEvent>("_drawRejectedEvent")
        .Field<&LevelSolutionCorrectedLevel::_destroyIncorrectRopesIfSolutionApplied>(
            "_destroyIncorrectRopesIfSolutionApplied")
        .Field<&LevelSolutionCorrectedLevel::_tutorialDelay>("_tutorialDelay");
}

} // namespace game
