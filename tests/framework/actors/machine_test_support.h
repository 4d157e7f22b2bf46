/*
 * Builds small state machines from assets and makes their course visible as text. MachineWorld
 * creates states and transitions, joins them into bindings, and owns the list a test passes on;
 * running clones then write entries such as "Run:enter" to one static journal, while flag
 * transitions read a static flag board that the test changes between evaluations. Both statics
 * outlive a test, so each new MachineWorld empties them. Pool registries are read back to count
 * active and inactive clones per asset.
 */
#pragma once
// What the machine tests share: state and transition assets that journal
// what happens to their clones, a flag board that decides the flag
// transitions, and a world with a real data-asset pool.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "actors_test_support.h"
#include "engine/core/objects/data_asset.h"
#include "framework/actors/core/machines/actor_state_asset.h"
#include "framework/actors/core/machines/actor_state_machine.h"
#include "framework/foundation/pools/scriptable_object_pool.h"

namespace kestrun::test_support {

// Clones share this journal: authored fields are all a clone copies.
inline Calls& MachineJournal() {
    // A local static of an inline function is one object for the whole program, made at the first
    // call, so every clone and every test file sees the same list.
    static Calls journal;
    return journal;
}

class JournalActorState : public ActorState {
public:
    bool journalRetrieval = false; // whether a clone's retrieval is journaled too
    static void Describe(engine::TypeBuilder<JournalActorState>& t) {
        // The flag has to be described as a field, since a clone copies nothing else; otherwise
        // setting it on the asset would not reach the clone that journals.
        t.Base<ActorState>().Field<&JournalActorState::journalRetrieval>("journalRetrieval");
    }

protected:
    void OnCheckoutRetrieval() override {
        if (journalRetrieval) MachineJournal().push_back(Short() + ":retrieve");
    }
    void OnActorEnter() override { MachineJournal().push_back(Short() + ":enter"); }
    void OnAnyExit() override { MachineJournal().push_back(Short() + ":exit"); }

private:
    // Cuts the name at the first '(' so that a clone named "Run(Clone)" journals as "Run". Without
    // a parenthesis find gives npos and the whole name is kept.
    std::string Short() const {
        const std::string& full = name();
        return full.substr(0, full.find('('));
    }
};

// Flags by slot, read by flag transitions.
inline std::array<bool, 8>& Flags() {
    static std::array<bool, 8> flags{};
    return flags;
}

class FlagTransition : public ActorStateTransition {
public:
    int slot = 0;
    static void Describe(engine::TypeBuilder<FlagTransition>& t) {
        t.Base<ActorStateTransition>().Field<&FlagTransition::slot>("slot");
    }

protected:
    // Reads the board anew at each evaluation, so a test can flip a slot while the machine runs.
    // The slot must lie in 0 to 7, because the array index is not checked.
    bool OnEvaluate(IMainBehaviour*) override { return Flags()[static_cast<size_t>(slot)]; }
};

// An actor that runs its own frames, so states subscribe to it.
class FrameActor : public StrippedActor, public IUpdateBehaviour {
public:
    void SubscribeOnUpdate(Action<> action) override { onUpdate.Subscribe(std::move(action)); }
    void UnsubscribeOnUpdate(const Action<>& action) override { onUpdate.Unsubscribe(action); }
    static void Describe(engine::TypeBuilder<FrameActor>& t) { t.Base<StrippedActor>(); }
    MulticastAction<> onUpdate;
};

inline void RegisterMachineTestTypes() {
    engine::RegisterType<FrameActor>("FrameActor");
    engine::RegisterType<JournalActorState>("JournalActorState");
    engine::RegisterType<FlagTransition>("FlagTransition");
}

struct MachineWorld : World {
    GeneralScriptableObjectPool* pool = engine::SceneObject::Create("Pool")->AddComponent<GeneralScriptableObjectPool>();
    StrippedActor* actor = MakeActor("Hero");
    std::vector<ActorStateBinding> bindings;

    // Member initialisers run before this body, so the pool and the Hero actor already exist when
    // the journal and flags are reset, and nothing left by an earlier test survives.
    MachineWorld() {
        RegisterMachineTestTypes();
        MachineJournal().clear();
        Flags() = {};
    }

    JournalActorState* State(const std::string& name) {
        auto* state = engine::DataAsset::Create<JournalActorState>();
        state->SetName(name);
        return state;
    }
    template <class T = EmptyActorStateTransition>
    T* Transition(const std::string& name) {
        auto* transition = engine::DataAsset::Create<T>();
        transition->SetName(name);
        return transition;
    }
    FlagTransition* Flag(int slot) {
        // The slot is part of the name, so Flag(3) makes "Flag3". Two calls with the same slot
        // give two assets that follow the same flag.
        auto* transition = Transition<FlagTransition>("Flag" + std::to_string(slot));
        transition->slot = slot;
        return transition;
    }
    // Returns a reference into the bindings vector so that a test can adjust the new entry. The
    // next Bind may reallocate the vector, so finish using the reference before calling it again.
    ActorStateBinding& Bind(IActorState* from, IActorState* to, ActorStateTransition* transition,
                            bool disallowReenter = false, bool supersede = false) {
        ActorStateBinding binding;
        binding.FromState = from;
        binding.ToState = to;
        binding.DisallowReenter = disallowReenter;
        binding.SupersedeDirectEvaluation = supersede;
        binding.Transition.Transition = transition;
        bindings.push_back(binding);
        return bindings.back();
    }
    // Makes a binding without a transition asset, driven by the finish of the from state instead.
    // The target is stored twice, as ToState and as NextStateOnFinish, and re-entering is
    // disallowed.
    ActorStateBinding& BindFinish(IActorState* from, IActorState* to) {
        ActorStateBinding& binding = Bind(from, to, nullptr, true);
        binding.Transition.TransitionOnFinish = true;
        binding.Transition.NextStateOnFinish = to;
        return binding;
    }
    // The asset a running clone came from.
    static IActorState* AssetOf(IActorState* instance) {
        return instance == nullptr ? nullptr : instance->RealReference();
    }
    // Counts the clones of this asset that lie returned in the pool. An asset the pool has no
    // registry for counts as 0, the same as one whose clones are all in use.
    size_t Inactive(engine::DataAsset* asset) const {
        const auto* registry = pool->RegistryOf(dynamic_cast<IPoolableScriptableObject*>(asset));
        return registry == nullptr ? 0 : registry->InActiveObjects.size();
    }
    // Counterpart of Inactive: the clones of this asset that are checked out now, with 0 again
    // when there is no registry.
    size_t Active(engine::DataAsset* asset) const {
        const auto* registry = pool->RegistryOf(dynamic_cast<IPoolableScriptableObject*>(asset));
        return registry == nullptr ? 0 : registry->ActiveObjects.size();
    }
};

} // namespace kestrun::test_support
