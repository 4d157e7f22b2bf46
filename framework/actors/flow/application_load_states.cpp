/*
 * Replaces the loaded level scene through coroutine states and the machine that orders them. On
 * entry a state fetches its blackboard variables if it has any, then starts a routine that waits
 * frame by frame and ends in FinishIfNot. That finish drives the machine: it opens the branch
 * after the starting state, leads from unload to load, and ends the machine after the load.
 * Results therefore have to be written before a state finishes, because whatever follows reads
 * them.
 */
#include "framework/actors/flow/application_load_states.h"

#include <algorithm>
#include <string>

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

namespace {

// An event left unset is skipped, so the progress events are optional.
void RaiseIfSet(const EventRef& event) {
    if (auto* e = event.get()) e->Raise();
}

} // namespace

// --- Main_StartLoadGameModeState

void Main_StartLoadGameModeState::OnAnyEnter() { StartRoutine(Run()); }

engine::Routine Main_StartLoadGameModeState::Run() {
    if (auto* event = beforeLoadSceneEvent_.get()) {
        event->Raise();
        // Cleared after the raise, so a listener hears the event once per subscription and has to
        // subscribe again before the next level change.
        event->ClearAllListeners();
    }
    engine::Debug::Log("Kestrun Main : Starting Load Operations...", this);
    // Keeps the state unfinished for a frame after the event. The transitions out of it test for
    // the finish, so unloading or loading cannot begin earlier.
    co_await engine::NextFrame{};
    FinishIfNot();
}

void Main_StartLoadGameModeState::Describe(engine::TypeBuilder<Main_StartLoadGameModeState>& t) {
    t.Base<MonoStateComponent>().Field<&Main_StartLoadGameModeState::beforeLoadSceneEvent_>(
        "_beforeLoadSceneEvent", engine::FieldAccess::Private);
}

// --- Main_UnloadGameModeState

void Main_UnloadGameModeState::OnAnyEnter() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    isLevelLoaded_.Get(blackboard);
    currentlyLoadedGameModeLevelScene_.Get(blackboard);
    unloadProgress_.Get(blackboard);
    // Started last, because Run reads the scene name and writes the other two variables through
    // the fields fetched above.
    StartRoutine(Run());
}

// The scene-name variable keeps the unloaded name.
engine::Routine Main_UnloadGameModeState::Run() {
    const std::shared_ptr<engine::AsyncOperation> operation =
        engine::SceneManager::UnloadSceneAsync(currentlyLoadedGameModeLevelScene_.Value());
    while (!operation->isDone()) {
        // Written before the event is raised, so a listener that reads the variable sees this
        // frame's progress.
        unloadProgress_.SetValue(operation->progress());
        RaiseIfSet(whileUnloading_);
        co_await engine::NextFrame{};
    }
    // The loop writes progress only while the operation is running, so the last value can be below
    // 1, or missing if it was done at once. The end value is therefore written here.
    unloadProgress_.SetValue(1.0f);
    // Has to be false before the finish, which moves the machine on to the load step.
    isLevelLoaded_.SetValue(false);
    FinishIfNot();
}

void Main_UnloadGameModeState::Describe(engine::TypeBuilder<Main_UnloadGameModeState>& t) {
    using engine::FieldAccess;
    using S = Main_UnloadGameModeState;
    t.Base<MonoStateComponent>()
        .Field<&S::whileUnloading_>("_whileUnloading", FieldAccess::Private)
        .Field<&S::isLevelLoaded_>("_isLevelLoaded", FieldAccess::Private)
        .Field<&S::unloadProgress_>("_unloadProgress", FieldAccess::Private)
        .Field<&S::currentlyLoadedGameModeLevelScene_>("_currentlyLoadedGameModeLevelScene", FieldAccess::Private);
}

// --- Main_LoadGameModeState

void Main_LoadGameModeState::OnAnyEnter() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    loadedLevelScene_.Get(blackboard);
    loadProgress_.Get(blackboard);
    loadedLevelIndex_.Get(blackboard);
    levelListConfig_.Get(blackboard);
    isLevelLoaded_.Get(blackboard);
    StartRoutine(Run());
}

// An empty (or missing) list has no index to clamp to: logged, and the
// state stays unfinished instead of asking the list for a level it lacks.
engine::Routine Main_LoadGameModeState::Run() {
    // The raw pointer is used again after each wait, so the list has to stay alive until the
    // routine ends.
    ILevelListConfig* list = levelListConfig_.Value().get();
    const int count = list == nullptr ? 0 : list->TotalLevelCount();
    if (count <= 0) {
        engine::Debug::LogError(kEmptyLevelListError, this);
        co_return;
    }
    // With 3 levels, an index of 7 becomes 2 and an index of -1 becomes 0. The count is at least 1
    // here, so the upper bound is never below the lower one.
    int index = std::clamp(loadedLevelIndex_.Value(), 0, count - 1);
    std::string scene = list->GetLevel(index);
    // A level that cannot be loaded is passed over for the next one, so one
    // broken entry does not stop the game; the engine has logged why.
    for (int tried = 1;; ++tried) {
        const std::shared_ptr<engine::AsyncOperation> operation =
            engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
        while (!operation->isDone()) {
            loadProgress_.SetValue(operation->progress());
            RaiseIfSet(whileLoading_);
            co_await engine::NextFrame{};
        }
        // A finished operation does not prove that the level is there, as a failed load ends the
        // wait too. Finding the scene by name is what counts as success.
        if (engine::SceneManager::GetSceneByName(scene) != nullptr) break;
        // Each entry gets one try. With 3 levels and a start at index 2, the order is 2, 0, 1, and
        // the third failure stops here. The state then stays unfinished and isLevelLoaded_ is not
        // set.
        if (tried >= count) {
            engine::Debug::LogError("No level of the level list could be loaded; nothing is loaded.", this);
            co_return;
        }
        // Wraps at the end of the list: with 3 levels, index 2 is followed by (2 + 1) % 3 = 0.
        const int next = (index + 1) % count;
        engine::Debug::LogError("Level " + std::to_string(index) + " '" + scene + "' could not be loaded; loading '" +
                                    list->GetLevel(next) + "' instead",
                                this);
        index = next;
        scene = list->GetLevel(index);
        // Keeps the variable on the entry now being tried, so after a fallback it names the level
        // that was really loaded.
        loadedLevelIndex_.SetValue(index);
    }
    loadProgress_.SetValue(1.0f);
    loadedLevelScene_.SetValue(scene);
    // Set only after a scene was found, and before FinishIfNot, because the finish ends the whole
    // machine through OnLoadFinished.
    isLevelLoaded_.SetValue(true);
    engine::Debug::Log("Game Mode Level Loaded", this);
    FinishIfNot();
}

void Main_LoadGameModeState::Describe(engine::TypeBuilder<Main_LoadGameModeState>& t) {
    using engine::FieldAccess;
    using S = Main_LoadGameModeState;
    t.Base<MonoStateComponent>()
        .Field<&S::whileLoading_>("_whileLoading", FieldAccess::Private)
        .Field<&S::loadedLevelIndex_>("_loadedLevelIndex", FieldAccess::Private)
        .Field<&S::loadProgress_>("_loadProgress", FieldAccess::Private)
        .Field<&S::loadedLevelScene_>("_loadedLevelScene", FieldAccess::Private)
        .Field<&S::isLevelLoaded_>("_isLevelLoaded", FieldAccess::Private)
        .Field<&S::levelListConfig_>("_levelListConfig", FieldAccess::Private);
}

// --- Main_GameModeLoadFSM

void Main_GameModeLoadFSM::Initialize(IScriptableObjectPool* pool) {
    // The three fields are initialized first because the transitions below take their states as
    // end points. The base is initialized last, when the transitions are already in place.
    startingState_.InitializeIfNeedsInitialize(pool);
    unloadState_.InitializeIfNeedsInitialize(pool);
    loadState_.InitializeIfNeedsInitialize(pool);
    RunnableASM& machine = Runnable();
    machine.AddCallbackTransition(startingState_.State(), unloadState_.State(),
                                  TransitionPredicate(this, &Main_GameModeLoadFSM::IsCurrentlyGameModeLevelLoaded),
                                  {}, true);
    machine.AddCallbackTransition(startingState_.State(), loadState_.State(),
                                  TransitionPredicate(this, &Main_GameModeLoadFSM::IsCurrentlyGameModeLevelNotLoaded),
                                  {}, true);
    machine.AddFinishTransition(unloadState_.State(), loadState_.State());
    StateMachineComponent::Initialize(pool);
}

void Main_GameModeLoadFSM::OnInitializeWithData(ActorStateMachineData* data) {
    // Bindings that come with the data are dropped, which leaves the wiring to Initialize. The
    // starting state must already be initialized when this runs.
    data->Bindings.clear();
    data->InitialState = startingState_.State();
}

bool Main_GameModeLoadFSM::StartingFinished() {
    // Both branches out of the starting state ask this first. Without it the level bool alone
    // would let the machine leave before the before-load event and its frame are over. A missing
    // state counts as unfinished, so neither branch opens.
    IActorState* starting = startingState_.State();
    return starting != nullptr && starting->IsFinished();
}

// Once the starting state has finished, exactly one of this and its counterpart is true; until
// then both are false. The bool is a separate field from those in the unload and load states, so
// all of them have to refer to one variable for the choice to match what was loaded.
bool Main_GameModeLoadFSM::IsCurrentlyGameModeLevelLoaded() { return StartingFinished() && isLevelLoaded_.Value(); }

bool Main_GameModeLoadFSM::IsCurrentlyGameModeLevelNotLoaded() {
    return StartingFinished() && !isLevelLoaded_.Value();
}

void Main_GameModeLoadFSM::OnGetVariablesFromAny() {
    StateMachineComponent::OnGetVariablesFromAny();
    isLevelLoaded_.Get(VariableBlackboard());
}

void Main_GameModeLoadFSM::OnAnyEnter() {
    // Remembered so that OnAnyExit unsubscribes from the very state subscribed to here, whatever
    // loadState_ yields by then.
    subscribedLoad_ = loadState_.State();
    if (subscribedLoad_ != nullptr)
        subscribedLoad_->SubscribeOnStateFinish(IActorState::StateAction(this, &Main_GameModeLoadFSM::OnLoadFinished));
}

void Main_GameModeLoadFSM::OnAnyExit() {
    if (subscribedLoad_ != nullptr)
        subscribedLoad_->UnsubscribeOnStateFinish(
            IActorState::StateAction(this, &Main_GameModeLoadFSM::OnLoadFinished));
    subscribedLoad_ = nullptr;
}

void Main_GameModeLoadFSM::OnLoadFinished(IActorState* state) {
    (void)state;
    // Reached only when the load state finishes. Its error exits do not finish, so after a failed
    // load the machine stays unfinished as well.
    FinishIfNot();
}

void Main_GameModeLoadFSM::Describe(engine::TypeBuilder<Main_GameModeLoadFSM>& t) {
    using engine::FieldAccess;
    using S = Main_GameModeLoadFSM;
    t.Base<StateMachineComponent>()
        .Field<&S::isLevelLoaded_>("_isLevelLoaded", FieldAccess::Private)
        .Field<&S::startingState_>("_startingState", FieldAccess::Private)
        .Field<&S::unloadState_>("_unloadState", FieldAccess::Private)
        .Field<&S::loadState_>("_loadState", FieldAccess::Private);
}

} // namespace kestrun
