/*
 * Gives the panel tests their assets, recording helpers and ready-made actors, so that they can
 * raise signals by hand and compare what happened as plain lists of strings. PanelSignals covers
 * the signal side: a test raises requests and events through its static helpers, and the commands
 * sent in answer collect in its journal. PanelActorRig covers the actor side: it fills an actor's
 * state fields with StepState components that write their enter and exit into the rig's list. Both
 * keep pointers into themselves, so they have to stay where they were created while in use.
 */
#pragma once
// What the panel tests share: the twelve signal assets with a journal of
// the commands raised, panel keys, a state that journals its enter and
// exit and may finish on enter, and a panel actor with a pool of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/foundation/pools/scriptable_object_pool.h"
#include "framework/ui_panels/panels/panel_actor.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun::test_support {

using Calls = std::vector<std::string>;

// The key gets a name but no id of its own, unlike the assets made by Key below. The name is what
// NameOf prints in journals and expected strings.
inline UIPanelKey* MakeKey(const std::string& name) {
    auto* key = engine::DataAsset::Create<UIPanelKey>();
    key->SetName(name);
    return key;
}

// A null key becomes "none", so empty slots and commands without a panel can be compared as text.
inline std::string NameOf(const UIPanelKey* key) { return key == nullptr ? std::string("none") : key->name(); }

// Journals "<name>:enter" and "<name>:exit"; finishes inside its enter
// when asked.
class StepState : public MonoStateComponent {
public:
    // Not owned, and may stay null; the state then runs without recording.
    Calls* journal = nullptr;
    bool finishOnEnter = false;

    static void Describe(engine::TypeBuilder<StepState>& t) {
        t.Base<MonoStateComponent>().Field<&StepState::finishOnEnter>("finishOnEnter");
    }

protected:
    // The line is written before finishing, so the enter stands in the journal ahead of anything
    // that finishing sets off.
    void OnAnyEnter() override {
        if (journal != nullptr) journal->push_back(name() + ":enter");
        if (finishOnEnter) FinishIfNot();
    }
    void OnAnyExit() override {
        if (journal != nullptr) journal->push_back(name() + ":exit");
    }
};

template <class T>
T* Asset(const std::string& name) {
    auto* asset = engine::DataAsset::Create<T>();
    asset->SetName(name);
    return asset;
}

// A key asset with its id (a key without one files nothing).
template <class TKey>
TKey* Key(const std::string& id) {
    // The same text serves as name and id.
    TKey* key = Asset<TKey>(id);
    key->SetOwnID(id);
    return key;
}

// The request, command and event assets of one set-up; every raised
// command is journaled as "<kind> <key>".
struct PanelSignals {
    PanelRequestSignalContainer* openRequest = Asset<PanelRequestSignalContainer>("OpenRequest");
    PanelRequestSignalContainer* openImmediateRequest = Asset<PanelRequestSignalContainer>("OpenImmediateRequest");
    PanelRequestSignalContainer* closeRequest = Asset<PanelRequestSignalContainer>("CloseRequest");
    PanelRequestSignalContainer* closeImmediateRequest = Asset<PanelRequestSignalContainer>("CloseImmediateRequest");
    PanelCommandSignalContainer* open = Asset<PanelCommandSignalContainer>("Open");
    PanelCommandSignalContainer* openImmediate = Asset<PanelCommandSignalContainer>("OpenImmediate");
    PanelCommandSignalContainer* close = Asset<PanelCommandSignalContainer>("Close");
    PanelCommandSignalContainer* closeImmediate = Asset<PanelCommandSignalContainer>("CloseImmediate");
    PanelEventSignalContainer* visible = Asset<PanelEventSignalContainer>("Visible");
    PanelEventSignalContainer* hidden = Asset<PanelEventSignalContainer>("Hidden");
    PanelEventSignalContainer* hiding = Asset<PanelEventSignalContainer>("Hiding");
    PanelEventSignalContainer* appearing = Asset<PanelEventSignalContainer>("Appearing");
    // Holds commands only, in the order in which they were raised. Requests and events are the
    // test's own input and are not recorded.
    Calls commands;

    // These words are the ones that tests compare against, for example "close-immediately A" for a
    // closeImmediate command with key A.
    PanelSignals() {
        Journal(open, "open");
        Journal(openImmediate, "open-immediately");
        Journal(close, "close");
        Journal(closeImmediate, "close-immediately");
    }

    // Both flags default to false, which makes a plain request: no waiting, and an ordinary close
    // for the other panel.
    static void Request(PanelRequestSignalContainer* request, UIPanelKey* key, bool wait = false,
                        bool closesImmediately = false) {
        PanelRequestArg arg;
        arg.PanelKey = key;
        arg.WaitForOtherPanelDisappear = wait;
        arg.OtherClosesImmediately = closesImmediately;
        request->Raise(arg);
    }
    static void Event(PanelEventSignalContainer* event, IMainBehaviour* actor, UIPanelKey* key) {
        PanelEventArg arg;
        arg.Actor = actor;
        arg.PanelKey = key;
        event->Raise(arg);
    }

private:
    // The handler keeps a pointer to this object, so a copied or moved PanelSignals would still
    // record into the first one. The kind is captured by value because the parameter is gone once
    // this function returns.
    void Journal(PanelCommandSignalContainer* command, std::string kind) {
        command->Register(Action<PanelCommandArg>(
            [this, kind](const PanelCommandArg& arg) { commands.push_back(kind + " " + NameOf(arg.PanelKey.get())); }));
    }
};

// A panel actor whose machine takes its clones from a pool of its own.
class PooledPanelActor : public PanelActor {
public:
    IScriptableObjectPool* pool = nullptr;
    IScriptableObjectPool* SOPool() const override { return pool; }
    static void Describe(engine::TypeBuilder<PooledPanelActor>& t) { t.Base<PanelActor>(); }
};

// A pooled panel actor with the seven appearance states on child objects,
// all journaling into one list.
struct PanelActorRig {
    Calls journal;
    PooledPanelActor* actor = nullptr;
    StepState* initialize = nullptr;
    StepState* hidden = nullptr;
    StepState* showing = nullptr;
    StepState* visible = nullptr;
    StepState* hiding = nullptr;
    StepState* immediateShowing = nullptr;
    StepState* immediateHiding = nullptr;

    // Builds the actor, its pool and its states, but initialises nothing, so a test can still
    // change a state, for example set finishOnEnter, before it calls Settle.
    explicit PanelActorRig(const std::string& name, UIPanelKey* key) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        actor = object->AddComponent<PooledPanelActor>();
        actor->pool = engine::SceneObject::Create(name + "Pool")->AddComponent<GeneralScriptableObjectPool>();
        actor->SetPanelKey(key);
        initialize = Add("Initialize", actor->initializeState());
        hidden = Add("Hidden", actor->hiddenState());
        showing = Add("Showing", actor->showingState());
        visible = Add("Visible", actor->visibleState());
        hiding = Add("Hiding", actor->hidingState());
        immediateShowing = Add("ImmediateShowing", actor->immediateShowingState());
        immediateHiding = Add("ImmediateHiding", actor->immediateHidingState());
    }

    // The name doubles as the prefix in the journal: the state added as "Showing" records
    // "Showing:enter". The state is placed under the actor and keeps a pointer to the rig's own
    // list.
    StepState* Add(const std::string& name, StateField& field) {
        engine::SceneObject* child = engine::SceneObject::Create(name);
        child->transform()->SetParent(actor->transform(), false);
        auto* state = child->AddComponent<StepState>();
        state->journal = &journal;
        field.SetMonoState(state);
        return state;
    }
    IActorState* Current() const { return actor->RootStateMachine().CurrentState(); }
    // Initialised and settled in hidden.
    void Settle() {
        // The initialize state is finished by hand, since a StepState ends itself only when
        // finishOnEnter is set. The update that follows lets the machine go on to hidden.
        actor->InitializeIfNot();
        initialize->FinishIfNot();
        actor->Update();
    }
};

// Registers the two component types declared in this header. Tests that use them call it before
// adding such components.
inline void RegisterPanelTestTypes() {
    engine::RegisterType<StepState>("StepState");
    engine::RegisterType<PooledPanelActor>("PooledPanelActor");
}

} // namespace kestrun::test_support
