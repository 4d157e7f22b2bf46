#pragma once
// An authored reference to a state, from one of five sources, tried in
// this order: a state component on a given object (the empty state when it
// has none), an empty state made on demand, a scene state (optionally
// found again by its state key on every read), a plain state object, a
// state asset.
//
//   StateField running;                       // authored
//   running.InitializeIfNeedsInitialize(pool);
//   if (IActorState* s = running.State()) s->CheckoutEnter(actor);
//
// The empty state belongs to the actor layer: it registers its maker with
// SetEmptyStateMaker. The field keeps what it makes, so a copy made before
// the first read makes its own.

#include <memory>
#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "framework/fields/states/actor_state.h"

namespace kestrun {

class IEmptyState : public virtual IActorState {
public:
    virtual void SetEmptyName(std::string name) = 0;
};

// Makes an empty state: self-finishing on enter when immediate.
using EmptyStateMaker = std::shared_ptr<IEmptyState> (*)(bool finishSelfOnEnter, const std::string& name);
void SetEmptyStateMaker(EmptyStateMaker maker);
std::shared_ptr<IEmptyState> MakeEmptyState(bool finishSelfOnEnter, const std::string& name);

class StateField {
public:
    IActorState* State();
    IEmptyState* EmptyState();
    // Sets MonoState to every state component of _retrieveTransform whose
    // key is _retrievalKey: the last match wins; no match keeps it.
    void Retrieve();
    void InitializeIfNeedsInitialize(IScriptableObjectPool* soPool);

    // --- authoring
    bool MayEmptyState() const { return isEmptyState_ || useTransform_ || retrieveByStateKey_; }
    bool UseMono() const { return useMono_ && !useInterfaceSerialized_ && !isEmptyState_; }
    bool UseSO() const { return !useMono_ && !useInterfaceSerialized_ && !isEmptyState_ && !useTransform_; }
    bool RetrieveByStateKey() const { return UseMono() && retrieveByStateKey_; }

    // --- set-up in code (tests, tools)
    void SetMonoState(engine::Component* state) {
        useMono_ = true;
        MonoState = state;
    }
    void SetEmpty(bool immediate, std::string emptyName) {
        isEmptyState_ = true;
        isImmediate_ = immediate;
        emptyName_ = std::move(emptyName);
    }
    void SetTransform(engine::Transform* stateTransform) {
        useTransform_ = true;
        stateTransform_ = stateTransform;
    }
    void SetRetrieval(std::string key, engine::Transform* where, bool atRuntime) {
        retrieveByStateKey_ = true;
        retrievalKey_ = std::move(key);
        retrieveTransform_ = where;
        getAtRuntime_ = atRuntime;
    }
    void SetStateAsset(engine::DataAsset* asset) { SOState = asset; }
    void SetInterfaceState(std::shared_ptr<IActorState> state) {
        useInterfaceSerialized_ = true;
        InterfaceState = std::move(state);
    }

    static void Describe(engine::TypeBuilder<StateField>& t);

    // The scene state and the state asset: engine objects that implement
    // the state interface.
    engine::Ref<engine::Component> MonoState;
    engine::Ref<engine::DataAsset> SOState;
    std::shared_ptr<IActorState> InterfaceState;

private:
    IActorState* TransformState();

    bool isEmptyState_ = false;
    bool isImmediate_ = false;
    std::string emptyName_;
    bool useTransform_ = false;
    engine::Ref<engine::Transform> stateTransform_;
    bool useMono_ = false;
    bool retrieveByStateKey_ = false;
    bool getAtRuntime_ = false;
    std::string retrievalKey_;
    engine::Ref<engine::Transform> retrieveTransform_;
    bool useInterfaceSerialized_ = false;
    std::shared_ptr<IEmptyState> emptyState_;
};

// A scene state that may be replaced by an empty state named "EMPTY".
class OptionalMonoStateField {
public:
    IActorState* State();
    IEmptyState* EmptyState();
    bool IsEmptyState() const { return isEmptyState_; }
    bool IsImmediate() const { return isImmediate_; }
    void SetEmpty(bool immediate) {
        isEmptyState_ = true;
        isImmediate_ = immediate;
    }

    static void Describe(engine::TypeBuilder<OptionalMonoStateField>& t);

    engine::Ref<engine::Component> MonoState;

private:
    bool isEmptyState_ = false;
    bool isImmediate_ = false;
    std::shared_ptr<IEmptyState> emptyState_;
};

} // namespace kestrun
