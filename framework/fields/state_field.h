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

#include "engine/core/component.h"
#include "engine/core/data_asset.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder.h"
#include "framework/fields/actor_state.h"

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
    bool MayEmptyState() const { return _isEmptyState || _useTransform || _retrieveByStateKey; }
    bool UseMono() const { return _useMono && !_useInterfaceSerialized && !_isEmptyState; }
    bool UseSO() const { return !_useMono && !_useInterfaceSerialized && !_isEmptyState && !_useTransform; }
    bool RetrieveByStateKey() const { return UseMono() && _retrieveByStateKey; }

    // --- set-up in code (tests, tools)
    void SetMonoState(engine::Component* state) {
        _useMono = true;
        MonoState = state;
    }
    void SetEmpty(bool immediate, std::string emptyName) {
        _isEmptyState = true;
        _isImmediate = immediate;
        _emptyName = std::move(emptyName);
    }
    void SetTransform(engine::Transform* stateTransform) {
        _useTransform = true;
        _stateTransform = stateTransform;
    }
    void SetRetrieval(std::string key, engine::Transform* where, bool atRuntime) {
        _retrieveByStateKey = true;
        _retrievalKey = std::move(key);
        _retrieveTransform = where;
        _getAtRuntime = atRuntime;
    }
    void SetStateAsset(engine::DataAsset* asset) { SOState = asset; }
    void SetInterfaceState(std::shared_ptr<IActorState> state) {
        _useInterfaceSerialized = true;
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

    bool _isEmptyState = false;
    bool _isImmediate = false;
    std::string _emptyName;
    bool _useTransform = false;
    engine::Ref<engine::Transform> _stateTransform;
    bool _useMono = false;
    bool _retrieveByStateKey = false;
    bool _getAtRuntime = false;
    std::string _retrievalKey;
    engine::Ref<engine::Transform> _retrieveTransform;
    bool _useInterfaceSerialized = false;
    std::shared_ptr<IEmptyState> _emptyState;
};

// A scene state that may be replaced by an empty state named "EMPTY".
class OptionalMonoStateField {
public:
    IActorState* State();
    IEmptyState* EmptyState();
    bool IsEmptyState() const { return _isEmptyState; }
    bool IsImmediate() const { return _isImmediate; }
    void SetEmpty(bool immediate) {
        _isEmptyState = true;
        _isImmediate = immediate;
    }

    static void Describe(engine::TypeBuilder<OptionalMonoStateField>& t);

    engine::Ref<engine::Component> MonoState;

private:
    bool _isEmptyState = false;
    bool _isImmediate = false;
    std::shared_ptr<IEmptyState> _emptyState;
};

} // namespace kestrun
