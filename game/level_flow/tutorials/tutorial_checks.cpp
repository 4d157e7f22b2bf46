/*
 * Two graph tasks choose the tutorial for the level that is starting, and both end at once with
 * success. Each reads the level number, feeds it to its own RetryCounter and compares the fail
 * count with the thresholds TutorialMissions gives for that level. CheckForTutorial also writes
 * the HasTutorial parameter and looks up the in-game solve button, which it hides for a tutorial
 * level or later when the halo event or a start click arrives. CheckForDarkenTutorial only reads
 * HasTutorial and raises its event when that is false.
 */
#include "game/level_flow/tutorials/tutorial_checks.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/ui/button.h"
#include "framework/fields/var_field/var_field.h"
#include "game/level_flow/results/result_tasks.h"
#include "game/level_flow/tutorials/tutorial_missions.h"

namespace game {

namespace {

// Null when the board, the key, the global variable or the button itself is missing. GetGlobal is
// checked before Value so that a board without the variable is never read.
engine::Button* ReadButton(kestrun::BlackboardKey* board, kestrun::ButtonCVK* key) {
    if (board == nullptr || key == nullptr) return nullptr;
    kestrun::VarField<kestrun::ButtonCVK> field{kestrun::VariableFieldOptions::Global};
    field.Key = key;
    field.BlackboardKey = board;
    if (field.GetGlobal() == nullptr) return nullptr;
    return field.Value().get();
}

bool ListsLevel(const velmor::IntListData* list, int level) {
    if (list == nullptr) return false;
    const std::vector<int>& levels = list->Data();
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

} // namespace

// The first attempt is not a failure: level 7 three times in a row gives failCount 0, 1 and 2, and
// level 8 after that gives 0 again. Coming back to 7 later also starts from 0, because only the
// last level is remembered.
bool RetryCounter::Count(int level) {
    if (level == previousLevel) {
        ++failCount;
        return false;
    }
    failCount = 0;
    previousLevel = level;
    return true;
}

// --- CheckForTutorial

CheckForTutorial::~CheckForTutorial() {
    // Uses the event remembered in OnInit, not the public field, so the listener leaves the same
    // event it joined even if the field was changed since.
    if (auto* event = listenedHaloEvent_.get()) event->RemoveInstantListener(this, &CheckForTutorial::OnHaloButtonDecided);
}

std::string CheckForTutorial::OnInit() {
    if (auto* event = HaloButtonDecidedEvent.get()) {
        event->AddInstantListener(this, &CheckForTutorial::OnHaloButtonDecided);
        listenedHaloEvent_ = event;
    }
    return {};
}

void CheckForTutorial::OnExecute() {
    const int level = ReadLevelNumber(ProgressionBlackboard.get(), LevelCountCVK.get(), "CheckForTutorial");
    // Looked up on each run and kept, because the halo event and the start click hide the button
    // after this task has ended.
    solveButton_ = ReadButton(GameplayBlackboard.get(), IngameSolveButtonCVK.get());
    // A new level forgets the tutorial flag a restart with the tutorial set.
    if (retries_.Count(level)) HasTutorial.SetValue(false);
    // Comes after the reset above, so a listed level ends up true even on its first attempt. For
    // an unlisted level a retry keeps whatever value the parameter already had.
    if (ListsLevel(TutorialLevelList.get(), level)) HasTutorial.SetValue(true);
    if (auto* event = DrawStartedEvent.get()) event->RemoveInstantListener(this, &CheckForTutorial::OnHaloButtonDecided);

    if (HasTutorial.Value()) {
        if (auto* event = HasTutorialEvent.get()) event->Raise();
        if (auto* event = TutorialCompletedEvent.get()) {
            // The handle is known only once AddInstantListener returns, but the listener needs it
            // to remove itself. Sharing it lets the listener see the value assigned afterwards; a
            // plain copy would have been captured before the assignment.
            auto handle = std::make_shared<engine::ListenerHandle>();
            engine::Ref<velmor::GameEvent> completed(event);
            *handle = event->AddInstantListener([completed, handle](engine::Boxed) {
                if (auto* raised = completed.get()) raised->RemoveInstantListener(*handle);
            });
        }
        engine::Debug::Log("Has tutorial value : True");
        HideSolveButton();
    } else if (std::optional<TutorialMissionCounts> mission = TutorialMissions::Find(level);
               mission && retries_.failCount >= mission->FailCountForSingleTutorial) {
        // With FailCountForSingleTutorial at 2, the first two attempts (0 and 1) pass by and the
        // third raises the event. Later retries of the same level raise it again, since the count
        // keeps growing.
        if (auto* event = ShowSingleTutorialEvent.get()) event->Raise();
        // The extra step is authored hidden: the find must see hidden objects.
        const std::vector<engine::SceneObject*> extra =
            engine::SceneObject::FindGameObjectsWithTag(kExtraTutorialTag, true);
        // Only the first tagged object is shown; further ones stay as they are.
        if (!extra.empty()) extra.front()->SetActive(true);
    }
    EndAction(true);
}

void CheckForTutorial::OnHaloButtonDecided(engine::Boxed payload) {
    // The type is tested before Unbox, so an empty payload or one of another type counts as false.
    // The answer only reaches the log: the button is hidden either way.
    const bool decided = !payload.IsNull() && payload.type() == &engine::TypeOf<bool>() && payload.Unbox<bool>();
    engine::Debug::Log(std::string("Halo button decided to : ") + (decided ? "True" : "False"));
    HideSolveButton();
}

void CheckForTutorial::OnStartGameClicked() { HideSolveButton(); }

void CheckForTutorial::HideSolveButton() {
    engine::Button* button = solveButton_.get();
    if (button == nullptr) return;
    // The parent is switched off, which takes the button and its siblings with it. A button
    // without a parent is left visible.
    if (engine::Transform* parent = button->transform()->parent()) parent->sceneObject()->SetActive(false);
}

void CheckForTutorial::Describe(engine::TypeBuilder<CheckForTutorial>& t) {
    // Holds the authored fields only; the retry count, the found button and the remembered event
    // are run-time state and stay out.
    t.Base<engine::ActionTask>()
        .Field<&CheckForTutorial::HasTutorialEvent>("HasTutorialEvent")
        .Field<&CheckForTutorial::ShowSingleTutorialEvent>("ShowSingleTutorialEvent")
        .Field<&CheckForTutorial::TutorialCompletedEvent>("TutorialCompletedEvent")
        .Field<&CheckForTutorial::DrawStartedEvent>("DrawStartedEvent")
        .Field<&CheckForTutorial::HaloButtonDecidedEvent>("HaloButtonDecidedEvent")
        .Field<&CheckForTutorial::ProgressionBlackboard>("ProgressionBlackboard")
        .Field<&CheckForTutorial::LevelCountCVK>("LevelCountCVK")
        .Field<&CheckForTutorial::TutorialLevelList>("TutorialLevelList")
        .Field<&CheckForTutorial::RemoteDataBB>("RemoteDataBB")
        .Field<&CheckForTutorial::ActiveMissionDictionaryData>("ActiveMissionDictionaryData")
        .Field<&CheckForTutorial::HasTutorial>("HasTutorial")
        .Field<&CheckForTutorial::GameplayBlackboard>("GameplayBlackboard")
        .Field<&CheckForTutorial::IngameSolveButtonCVK>("IngameSolveButtonCVK")
        .Field<&CheckForTutorial::SimulationButtonCVK>("SimulationButtonCVK");
}

// --- CheckForDarkenTutorial

void CheckForDarkenTutorial::OnExecute() {
    const int level = ReadLevelNumber(ProgressionBlackboard.get(), LevelCountCVK.get(), "CheckForDarkenTutorial");
    // Counted before HasTutorial is looked at, so attempts made while a tutorial is set still add
    // to the retries.
    retries_.Count(level);
    // A level without a mission entry raises nothing, even when it is in TutorialLevelList. With
    // an entry, a listed level raises on its first attempt, and another one once failCount reaches
    // FailCountForDarkerTutorial.
    if (!HasTutorial.Value())
        if (std::optional<TutorialMissionCounts> mission = TutorialMissions::Find(level))
            if (retries_.failCount >= mission->FailCountForDarkerTutorial || ListsLevel(TutorialLevelList.get(), level))
                if (auto* event = DarkenTutorialEvent.get()) event->Raise();
    EndAction(true);
}

void CheckForDarkenTutorial::Describe(engine::TypeBuilder<CheckForDarkenTutorial>& t) {
    t.Base<engine::ActionTask>()
        .Field<&CheckForDarkenTutorial::DarkenTutorialEvent>("DarkenTutorialEvent")
        .Field<&CheckForDarkenTutorial::ProgressionBlackboard>("ProgressionBlackboard")
        .Field<&CheckForDarkenTutorial::LevelCountCVK>("LevelCountCVK")
        .Field<&CheckForDarkenTutorial::TutorialLevelList>("TutorialLevelList")
        .Field<&CheckForDarkenTutorial::RemoteDataBB>("RemoteDataBB")
        .Field<&CheckForDarkenTutorial::ActiveMissionDictionaryData>("ActiveMissionDictionaryData")
        .Field<&CheckForDarkenTutorial::HasTutorial>("HasTutorial");
}

} // namespace game
