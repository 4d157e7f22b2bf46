#pragma once
// Hosts the running float operations applied to one object. Each operation
// is recorded under its applier (a scene object) and its effect asset, and
// updated once per frame, in the order added, while the component is
// started:
//
//   floatOperator->InitializeIfNot();
//   floatOperator->StartIfNot();                       // joins the shared update
//   floatOperator->AddOperation(applier, effect, op);  // starts op at once
//   floatOperator->RemoveOperation(applier, effect);   // exits and returns op
//
// An operation that finishes by itself leaves the table but stays in
// onUpdateEvent (doing nothing) until the component is destroyed. Stopping
// keeps every operation; destruction stops, clears and drops every action.

#include <memory>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/types/inspector_event.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/fields/operators/float_operation.h"

namespace kestrun {

class FloatVariableOperatorComponent : public engine::Component {
public:
    using OperationPtr = std::shared_ptr<IFloatOperation>;
    using EffectTable = engine::OrderedMap<const FloatOperationEffect*, OperationPtr>;
    using ApplierTable = engine::OrderedMap<const engine::SceneObject*, EffectTable>;

    void AddOperation(engine::SceneObject* applier, FloatOperationEffect* effect, OperationPtr operation);
    void RemoveOperation(const engine::SceneObject* applier, const FloatOperationEffect* effect);
    bool HasFloatOperation(const engine::SceneObject* applier, const FloatOperationEffect* effect) const;
    // Null for a pair that is not recorded.
    IFloatOperation* GetOperation(const engine::SceneObject* applier, const FloatOperationEffect* effect) const;
    void ClearAllEffects();

    void InitializeIfNot() { isInitialized_ = true; }
    void StartIfNot();
    void StopIfNot();
    bool IsInitialized() const { return isInitialized_; }
    bool IsRunning() const { return isRunning_; }

    // The per-frame event: one action per started operation, after the
    // authored calls.
    engine::InspectorEvent<> onUpdateEvent;

    static void Describe(engine::TypeBuilder<FloatVariableOperatorComponent>& t);

protected:
    void OnDestroy(bool applicationQuitting) override;

private:
    void StartOperation(const OperationPtr& operation);
    void ReleaseOperation(const OperationPtr& operation);
    void OnEffectFinish(engine::SceneObject* applier, FloatOperationEffect* effect);
    void OnUpdate() { onUpdateEvent.Invoke(); }
    const OperationPtr* Find(const engine::SceneObject* applier, const FloatOperationEffect* effect) const;

    bool isInitialized_ = false;
    bool isRunning_ = false;
    ApplierTable operationDictionary_;
    // Keeps every operation registered in onUpdateEvent alive, finished ones
    // included, as the event holds them by address.
    std::vector<OperationPtr> registered_;
};

} // namespace kestrun
