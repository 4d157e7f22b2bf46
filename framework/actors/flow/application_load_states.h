/*
 * Declares the states that take a game mode from one level scene to the next, and the machine that
 * runs them. The states do not know each other: what one leaves for the next goes through variable
 * fields, and the machine reacts to their finishes. Set-up code reaches the fields through
 * accessors that return references and has to fill them before a state is entered, since they are
 * fetched on entry.
 */
#pragma once
// The level-load machine and its three steps. One pass:
//
//   Main_StartLoadGameModeState   before-load event, one frame
//   Main_UnloadGameModeState      only when a level scene is loaded: unloads it
//   Main_LoadGameModeState        loads the level at the clamped index, additively
//
// Both scene operations are asynchronous; their progress, the scene name
// and the loaded bool are written into blackboard variables. The machine
// finishes when its load step finishes.

#include <memory>

#include "engine/core/loop/routine.h"
#include "engine/core/scene/scene.h"
#include "framework/actors/flow/application_flow_keys.h"
#include "framework/actors/flow/application_startup_states.h"
#include "framework/actors/core/machines/state_machine_component.h"
#include "framework/fields/states/state_field.h"

namespace kestrun {

class Main_StartLoadGameModeState : public MonoStateComponent {
public:
    // The event may stay unset. If set, it loses all its listeners after each raise, so it suits
    // only listeners that subscribe anew for every load.
    void SetBeforeLoadSceneEvent(EventSignalContainer<>* event) { beforeLoadSceneEvent_ = event; }

    static void Describe(engine::TypeBuilder<Main_StartLoadGameModeState>& t);

protected:
    void OnAnyEnter() override;

private:
    engine::Routine Run();

    EventRef beforeLoadSceneEvent_;
};

// Needs a loaded scene whose name is in the scene-name variable; the machine enters it only when
// the level bool is true.
class Main_UnloadGameModeState : public MonoStateComponent {
public:
    void SetWhileUnloading(EventSignalContainer<>* event) { whileUnloading_ = event; }
    VarField<boolCVK>& IsLevelLoaded() { return isLevelLoaded_; }
    VarField<floatCVK>& UnloadProgress() { return unloadProgress_; }
    VarField<stringCVK>& CurrentlyLoadedGameModeLevelScene() { return currentlyLoadedGameModeLevelScene_; }

    static void Describe(engine::TypeBuilder<Main_UnloadGameModeState>& t);

protected:
    void OnAnyEnter() override;

private:
    engine::Routine Run();

    EventRef whileUnloading_;
    VarField<boolCVK> isLevelLoaded_;
    VarField<floatCVK> unloadProgress_;
    // Only read here. The load state writes the name of the next scene into its own field.
    VarField<stringCVK> currentlyLoadedGameModeLevelScene_;
};

// Logged when the list is missing as well as when its count is zero or less.
inline constexpr const char* kEmptyLevelListError = "The level list has no level to load; nothing is loaded.";

class Main_LoadGameModeState : public MonoStateComponent {
public:
    void SetWhileLoading(EventSignalContainer<>* event) { whileLoading_ = event; }
    VarField<intCVK>& LoadedLevelIndex() { return loadedLevelIndex_; }
    VarField<floatCVK>& LoadProgress() { return loadProgress_; }
    VarField<stringCVK>& LoadedLevelScene() { return loadedLevelScene_; }
    VarField<boolCVK>& IsLevelLoaded() { return isLevelLoaded_; }
    VarField<ILevelListConfigCVK>& LevelListConfig() { return levelListConfig_; }

    static void Describe(engine::TypeBuilder<Main_LoadGameModeState>& t);

protected:
    void OnAnyEnter() override;

private:
    engine::Routine Run();

    EventRef whileLoading_;
    // Input and output: read once as the wanted level, and overwritten with the index of the next
    // entry each time a level fails to load.
    VarField<intCVK> loadedLevelIndex_;
    // Follows the operation frame by frame, starts over with each fallback level, and reaches 1
    // only after a successful load.
    VarField<floatCVK> loadProgress_;
    VarField<stringCVK> loadedLevelScene_;
    VarField<boolCVK> isLevelLoaded_;
    VarField<ILevelListConfigCVK> levelListConfig_;
};

class Main_GameModeLoadFSM : public StateMachineComponent {
public:
    bool HideStateMachine() const override { return true; }
    void Initialize(IScriptableObjectPool* pool) override;

    VarField<boolCVK>& IsLevelLoaded() { return isLevelLoaded_; }
    StateField& StartingState() { return startingState_; }
    StateField& UnloadState() { return unloadState_; }
    StateField& LoadState() { return loadState_; }

    // Both predicates stay false until the starting state has finished, so a false here does not
    // mean that no level is loaded.
    bool IsCurrentlyGameModeLevelLoaded();
    bool IsCurrentlyGameModeLevelNotLoaded();

    static void Describe(engine::TypeBuilder<Main_GameModeLoadFSM>& t);

protected:
    void OnInitializeWithData(ActorStateMachineData* data) override;
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void OnLoadFinished(IActorState* state);
    bool StartingFinished();

    VarField<boolCVK> isLevelLoaded_;
    StateField startingState_;
    StateField unloadState_;
    StateField loadState_;
    // Not owned. Set on enter and null again after exit, and null in between too if the load field
    // has no state; the machine then gets no finish from it.
    IActorState* subscribedLoad_ = nullptr;
};

} // namespace kestrun
