/*
 * Carries blackboard numbers to shader handlers, by polling in one state and by change events in
 * the other. Both resolve their keys and find their handlers at enter, so a renderer or object
 * list swapped later is picked up only at the next enter. The charging state recomputes its
 * fraction on every update while registered; the fill state subscribes to its current value and
 * must drop that subscription before it goes away.
 */
#include "framework/animation/materials/material_states.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/math/mathf.h"
#include "framework/animation/variable_lookup.h"
#include "framework/foundation/extensions/k_math.h"

namespace kestrun {

// --- charge

ChargingMaterialSetState::ChargingMaterialSetState() {
    updateListener_.onInvoked = Action<>(this, &ChargingMaterialSetState::OnUpdate);
}

float ChargingMaterialSetState::Percentage() const {
    // With a minimum of 10 and a maximum of 50, a charge of 30 gives 20 / 40 = 0.5, and a charge
    // of 70 gives 1.5, clamped to 1.
    return engine::Mathf::Clamp01(KMath::GetPercentage(ValueOf(minCharge_), ValueOf(maxCharge_), ValueOf(currentCharge_)));
}

void ChargingMaterialSetState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    currentCharge_ = LookupVariable(currentChargeCVK_, blackboard);
    maxCharge_ = LookupVariable(maxChargeCVK_, blackboard);
    minCharge_ = LookupVariable(minChargeCVK_, blackboard);
    characterRenderer_ = LookupVariable(characterRendererCVK_, blackboard);
    engine::Renderer* renderer = characterRenderer_ ? characterRenderer_->Value().get() : nullptr;
    // The handler is looked up on the renderer's own scene object, so the two components belong
    // together there.
    materialHandler_ = renderer != nullptr ? renderer->sceneObject()->GetComponent<ChargeMaterialHandler>() : nullptr;
    // A snapshot taken at enter; OnUpdate tests the reference itself.
    handlerFound_ = materialHandler_.get() != nullptr;
    updateListener_.RegisterTry(UpdateBehaviour());
}

void ChargingMaterialSetState::OnUpdate() {
    ChargeMaterialHandler* handler = materialHandler_.get();
    // The listener is registered even when enter found no handler, and each update then ends here.
    if (handler == nullptr) return;
    const float percentage = Percentage();
    handler->SetChargingPercentage(percentage);
    // A full charge shows the start look again in the same frame.
    if (percentage >= 1.0f) handler->SetChargingPercentage(0.0f);
}

void ChargingMaterialSetState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    updateListener_.UnregisterTry();
}

void ChargingMaterialSetState::Describe(engine::TypeBuilder<ChargingMaterialSetState>& t) {
    using engine::FieldAccess;
    using S = ChargingMaterialSetState;
    t.Base<MonoStateComponent>()
        .Field<&S::currentChargeCVK_>("_currentChargeCVK", FieldAccess::Private)
        .Field<&S::maxChargeCVK_>("_maxChargeCVK", FieldAccess::Private)
        .Field<&S::minChargeCVK_>("_minChargeCVK", FieldAccess::Private)
        .Field<&S::characterRendererCVK_>("_characterRendererCVK", FieldAccess::Private)
        .RuntimeField<&S::handlerFound_>("_handlerFound");
}

// --- fill

void FillMaterialOnSceneObjectState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    fillObject_ = LookupVariable(fillObjectCVK_, blackboard);
    current_ = LookupVariable(currentCVK_, blackboard);
    max_ = LookupVariable(maxCVK_, blackboard);
    min_ = LookupVariable(minCVK_, blackboard);
    // Rebuilt at each enter; without the clear, entering again would list the same handlers twice.
    // Null objects and objects without a handler are skipped.
    fillMaterialHandler_.clear();
    if (const ListOf<SceneObjectRef> objects = fillObject_ ? fillObject_->Value() : nullptr)
        for (const SceneObjectRef& object : *objects)
            if (object)
                if (auto* handler = object->GetComponent<FillMaterialHandler>()) fillMaterialHandler_.emplace_back(handler);
    // Shown once by hand, since the subscription below reports only later changes.
    Show();
    // Drops a subscription left by an earlier enter, so one change never calls back twice.
    Release();
    if (current_) {
        current_->onVariableValueChanged() += Action<float>(this, &FillMaterialOnSceneObjectState::OnCurrentChanged);
        // Remembers the variable actually subscribed to: current_ may resolve to another one at
        // the next enter, and the removal has to reach the old one.
        listenedTo_ = current_;
    }
}

// Unclamped: the handlers clamp.
void FillMaterialOnSceneObjectState::Show() {
    const float percentage = KMath::GetPercentage(ValueOf(min_), ValueOf(max_), ValueOf(current_));
    for (const engine::Ref<FillMaterialHandler>& handler : fillMaterialHandler_)
        if (handler) handler->SetChargingPercentage(percentage);
}

void FillMaterialOnSceneObjectState::OnCurrentChanged(float value) {
    (void)value;
    // The reported value is not used; Show reads all three variables again, which also picks up a
    // minimum or maximum changed since.
    Show();
}

void FillMaterialOnSceneObjectState::Release() {
    if (listenedTo_)
        listenedTo_->onVariableValueChanged() -= Action<float>(this, &FillMaterialOnSceneObjectState::OnCurrentChanged);
    // Cleared so that a second call does nothing, as when exit is followed by destruction.
    listenedTo_ = nullptr;
}

void FillMaterialOnSceneObjectState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Release();
}

void FillMaterialOnSceneObjectState::OnDestroy(bool applicationQuitting) {
    // Covers destruction without an exit: the variable can outlive this state and must not keep a
    // callback into it.
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void FillMaterialOnSceneObjectState::Describe(engine::TypeBuilder<FillMaterialOnSceneObjectState>& t) {
    using engine::FieldAccess;
    using S = FillMaterialOnSceneObjectState;
    t.Base<MonoStateComponent>()
        .Field<&S::fillObjectCVK_>("_fillObjectCVK", FieldAccess::Private)
        .Field<&S::currentCVK_>("_currentCVK", FieldAccess::Private)
        .Field<&S::maxCVK_>("_maxCVK", FieldAccess::Private)
        .Field<&S::minCVK_>("_minCVK", FieldAccess::Private);
}

} // namespace kestrun
