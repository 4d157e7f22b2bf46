/*
 * Turns protected hook calls into lists of text, so a test can compare what ran, and in which
 * order, with one expected list. A recording state puts its object's name before each hook, which
 * lets several states write into one journal and still be told apart. The factories attach and
 * wire components but leave initializing and entering to the test. Where a factory adds a
 * blackboard, the main already has it when the pointer is returned.
 */
#pragma once
// What the actor tests share: a state that records its hooks, a custom
// main, and a world that builds actors, units and custom mains on scene
// objects with a real blackboard.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene/scene_object.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/mains/custom_main_behaviour.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/actors/core/mains/unit.h"
#include "../blackboards/blackboard_test_support.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun::test_support {

using Calls = std::vector<std::string>;

// Every hook appends its name to a shared journal (its own by default).
class RecordingState : public InitializedMonoStateComponent {
public:
    // The default target of journal, so a state made without a shared list still records.
    Calls own;
    // Hooks write through this raw pointer, so a list passed in from a test must live as long as
    // hooks can still run.
    Calls* journal = &own;
    // Counted apart from the journal, so a test can see whether a second initialization reached
    // the hook again.
    int initializations = 0;
    IScriptableObjectPool* initializedWith = nullptr;

    static void Describe(engine::TypeBuilder<RecordingState>& t) { t.Base<InitializedMonoStateComponent>(); }

protected:
    // A state on an object named Run writes "Run:ActorEnter" when OnActorEnter is called.
    void Note(const char* hook) { journal->push_back(name() + ":" + hook); }
    void OnInitialize(IScriptableObjectPool* pool) override {
        ++initializations;
        initializedWith = pool;
        Note("Initialize");
    }
    // The hooks from here down to OnAnyMainExit only record and do not call the base version. An
    // entry therefore shows that the base class called the hook, in the order it did so.
    void OnGetVariablesFromAny() override { Note("FromAny"); }
    void OnGetVariablesFromActor() override { Note("FromActor"); }
    void OnGetVariablesFromBlackboardOwner() override { Note("FromBBOwner"); }
    void OnGetVariablesFromUnit() override { Note("FromUnit"); }
    void OnActorEnter() override { Note("ActorEnter"); }
    void OnBBMainEnter() override { Note("BBMainEnter"); }
    void OnUnitEnter() override { Note("UnitEnter"); }
    void OnNonMainEnter() override { Note("NonMainEnter"); }
    void OnAnyEnter() override { Note("AnyEnter"); }
    void OnAnyMainEnter() override { Note("AnyMainEnter"); }
    void OnActorExit() override { Note("ActorExit"); }
    void OnBBMainExit() override { Note("BBMainExit"); }
    void OnUnitExit() override { Note("UnitExit"); }
    void OnNonMainExit() override { Note("NonMainExit"); }
    void OnAnyExit() override { Note("AnyExit"); }
    void OnAnyMainExit() override { Note("AnyMainExit"); }
};

// Records bare hook names without an object name, unlike RecordingState, so each main keeps a list
// of its own.
class TestCustomMain : public CustomMainBehaviour {
public:
    Calls calls;

    static void Describe(engine::TypeBuilder<TestCustomMain>& t) { t.Base<CustomMainBehaviour>(); }

protected:
    void OnInitialize() override { calls.push_back("OnInitialize"); }
    void OnBegin() override { calls.push_back("OnBegin"); }
    void OnStop() override { calls.push_back("OnStop"); }
    void OnBeingDestroyed() override { calls.push_back("OnBeingDestroyed"); }
    // The one hook here that passes on to its base. The entry is written first, so it stands
    // before any that the base call may add.
    void OnDestroyWhileRunning() override {
        calls.push_back("OnDestroyWhileRunning");
        CustomMainBehaviour::OnDestroyWhileRunning();
    }
};

// Strips the journal of the entries before a mark.
inline Calls Tail(const Calls& calls, size_t from) { return Calls(calls.begin() + static_cast<long>(from), calls.end()); }

// Holds no data: each call makes a new scene object, so the same name can be used twice and still
// gives separate objects.
struct World {
    StrippedActor* MakeActor(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        auto* actor = object->AddComponent<StrippedActor>();
        auto* blackboard = object->AddComponent<VariableBlackboard>();
        actor->SetBlackboard(blackboard);
        return actor;
    }
    RecordingState* MakeState(const std::string& name, Calls* journal = nullptr) {
        auto* state = engine::SceneObject::Create(name)->AddComponent<RecordingState>();
        // With no journal given, the state goes on writing to its own list.
        if (journal != nullptr) state->journal = journal;
        return state;
    }
    // Unlike the actor and the custom main, a unit gets no blackboard.
    EmptyUnit* MakeUnit(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<EmptyUnit>();
    }
    TestCustomMain* MakeCustomMain(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        auto* main = object->AddComponent<TestCustomMain>();
        main->SetBlackboard(object->AddComponent<VariableBlackboard>());
        return main;
    }
};

// Wraps a component state for places that take a StateField, such as an actor's list of running
// states. The field refers to the given state and makes no new one.
inline StateField MonoField(MonoStateComponent* state) {
    StateField field;
    field.SetMonoState(state);
    return field;
}

} // namespace kestrun::test_support
