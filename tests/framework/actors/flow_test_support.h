/*
 * Provides doubles that write one journal entry per life-cycle callback, so a flow test can
 * compare the whole sequence with a list of strings. Each recorder fills its own calls; where a
 * test also sets shared, entries go there prefixed with the object's name, which gives one order
 * across several objects. GlobalBoard seeds and reads variables by key, and Frames drives the loop
 * that the recorded objects react to. The recorders and the level list need RegisterFlowTestTypes,
 * which hands each type to the engine under its name.
 */
#pragma once
// What the flow tests share: global blackboards made by id with their
// variables, recording phase listeners, a level list double and frames
// stepped through the real loop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../blackboards/blackboard_test_support.h"
#include "engine/core/loop/application.h"
#include "engine/core/types/boxed.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "framework/actors/flow/application_level_list.h"
#include "framework/actors/flow/application_listener.h"
#include "framework/actors/flow/game_mode_listener.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun::test_support {

using Journal = std::vector<std::string>;

// Puts the callback's bool into the entry, so Flag("Start", true) gives "Start(true)" and a wrong
// flag fails the comparison just as a wrong order does.
inline std::string Flag(const char* name, bool flag) { return std::string(name) + (flag ? "(true)" : "(false)"); }

class RecordingSAB : public ZidazizApplicationBehaviour {
public:
    Journal calls;
    void Configure(IScriptableObjectPool* so, ISceneObjectPoolKeeper* go) override {
        // The base runs first, so the entry is written only once the base's Configure has
        // returned.
        ZidazizApplicationBehaviour::Configure(so, go);
        calls.push_back("Configure");
    }
    void OnApplicationFirstTimeRun() override { calls.push_back("FirstTimeRun"); }
    void OnApplicationInjected(bool was) override { calls.push_back(Flag("Injected", was)); }
    void OnApplicationPrepare(bool was) override { calls.push_back(Flag("Prepare", was)); }
    static void Describe(engine::TypeBuilder<RecordingSAB>& t) { t.Base<ZidazizApplicationBehaviour>(); }

protected:
    void OnValidDestroy() override {
        calls.push_back("ValidDestroy");
        // The object's name tells several recorders apart in one list, as in "App:ValidDestroy".
        // With shared left null, only the object's own journal is filled.
        if (shared != nullptr) shared->push_back(name() + ":ValidDestroy");
    }

public:
    Journal* shared = nullptr;
};

class RecordingSGMB : public ZidazizGameModeBehaviour {
public:
    Journal calls;
    Journal* shared = nullptr;
    // Writes the bare entry to calls and the prefixed one to shared. Both happen in the same call,
    // so the two journals agree on the order of this object's entries.
    void Note(std::string entry) {
        calls.push_back(entry);
        if (shared != nullptr) shared->push_back(name() + ":" + entry);
    }
    void Configure(IScriptableObjectPool* so, ISceneObjectPoolKeeper* go) override {
        ZidazizGameModeBehaviour::Configure(so, go);
        Note("Configure");
    }
    void OnGameModeInjected(bool was) override { Note(Flag("Injected", was)); }
    void OnGameModeInitialize(bool was) override { Note(Flag("Initialize", was)); }
    void OnGameModeGreet(bool was) override { Note(Flag("Greet", was)); }
    void OnGameModeStart(bool was) override {
        ZidazizGameModeBehaviour::OnGameModeStart(was);
        Note(Flag("Start", was));
    }
    void OnGameModeStopped(bool was) override { Note(Flag("Stopped", was)); }
    void OnGameModeContinue() override { Note("Continue"); }
    void OnGameModeEnding(bool was) override { Note(Flag("Ending", was)); }
    void OnGameModeEnd(bool was) override {
        ZidazizGameModeBehaviour::OnGameModeEnd(was);
        // The result is read after the base has handled the end, and the entry carries both facts,
        // for example "End(true) win" or "End(false) loss".
        Note(Flag("End", was) + (IsGameModeWin() ? " win" : " loss"));
    }
    void OnGameModeFinalize(bool was) override { Note(Flag("Finalize", was)); }
    static void Describe(engine::TypeBuilder<RecordingSGMB>& t) { t.Base<ZidazizGameModeBehaviour>(); }

protected:
    void OnValidDestroy() override { Note("ValidDestroy"); }
};

class StubLevelList : public engine::DataAsset, public ILevelListConfig {
public:
    std::vector<std::string> levels;
    int TotalLevelCount() const override { return static_cast<int>(levels.size()); }
    // A negative index becomes a huge size_t, so at() throws std::out_of_range for it just as it
    // does for an index past the end.
    std::string GetLevel(int index) const override { return levels.at(static_cast<size_t>(index)); }
    static void Describe(engine::TypeBuilder<StubLevelList>& t) { t.Base<engine::DataAsset>(); }
};

inline void RegisterFlowTestTypes() {
    engine::RegisterType<RecordingSAB>("RecordingSAB");
    engine::RegisterType<RecordingSGMB>("RecordingSGMB");
    engine::RegisterType<StubLevelList>("StubLevelList");
}

// A global blackboard on a scene object of its own, registered under a key.
struct GlobalBoard {
    BlackboardKey* key = nullptr;
    VariableBlackboard* board = nullptr;

    // One id serves as the key's config ID and its asset name, and the board's object gets a
    // suffix: "Score" gives an object named "ScoreBoard". The key is fully named before the keeper
    // receives it.
    explicit GlobalBoard(const std::string& id) {
        key = engine::DataAsset::Create<BlackboardKey>();
        key->SetVariableConfigKeyID(id);
        key->SetName(id);
        board = engine::SceneObject::Create(id + "Board")->AddComponent<VariableBlackboard>();
        GlobalBlackboardKeeper::Add(key, board);
    }
    // T comes from the argument and decides the boxed type: 1 is boxed as an int and 1.0f as a
    // float, so pass the type the variable key expects.
    template <class Key, class T>
    void Set(Key* variableKey, T value) {
        board->SetValueOrCreateNewAndSet(*variableKey, engine::Boxed::Of(std::move(value)));
    }
    // T can't be deduced and must be written out, as in Read<int>(key). A variable that isn't
    // found reads as T{}, so a result of 0 doesn't prove that the variable exists.
    template <class T, class Key>
    T Read(Key* variableKey) {
        auto variable = board->Get(*variableKey, false);
        return variable == nullptr ? T{} : variable->Value();
    }
};

// Every step gets the same dt, so 60 frames at the default cover about one second. A count of zero
// or less steps nothing.
inline void Frames(int count, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) engine::Application::Step(dt);
}

template <class T>
T* Spawn(const std::string& name) {
    return engine::SceneObject::Create(name)->AddComponent<T>();
}

} // namespace kestrun::test_support
