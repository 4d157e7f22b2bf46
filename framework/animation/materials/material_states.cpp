#include "framework/animation/materials/material_states.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/math/mathf.h"
#include "framework/foundation/extensions/k_math.h"

namespace kestrun {

namespace {

template <class Key>
auto Lookup(const engine::Ref<Key>& key, IVariableBlackboard* blackboard) -> decltype(key->Get(blackboard)) {
    return key && blackboard != nullptr ? key->Get(blackboard) : nullptr;
}

float ValueOf(const std::shared_ptr<IVariable<float>>& variable) { return variable ? variable->Value() : 0.0f; }

} // namespace

// --- charge

float ChargingMaterialSetState::Percentage() const {
    return engine::Mathf::Clamp01(KMath::GetPercentage(ValueOf(minCharge_), ValueOf(maxCharge_), ValueOf(currentCharge_)));
}

void ChargingMaterialSetState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    currentCharge_ = Lookup(currentChargeCVK_, blackboard);
    maxCharge_ = Lookup(maxChargeCVK_, blackboard);
    minCharge_ = Lookup(minChargeCVK_, blackboard);
    characterRenderer_ = Lookup(characterRendererCVK_, blackboard);
    engine::Renderer* renderer = characterRenderer_ ? characterRenderer_->Value().get() : nullptr;
    materialHandler_ = renderer != nullptr ? renderer->sceneObject()->GetComponent<ChargeMaterialHandler>() : nullptr;
    handlerFound_ = materialHandler_.get() != nullptr;
    Release();
    provider_ = UpdateBehaviour();
    if (IUpdateBehaviour* provider = provider_.get()) {
        provider->SubscribeOnUpdate(Action<>(this, &ChargingMaterialSetState::OnUpdate));
        subscribed_ = true;
    }
}

void ChargingMaterialSetState::OnUpdate() {
    ChargeMaterialHandler* handler = materialHandler_.get();
    if (handler == nullptr) return;
    const float percentage = Percentage();
    handler->SetChargingPercentage(percentage);
    // A full charge shows the start look again in the same frame.
    if (percentage >= 1.0f) handler->SetChargingPercentage(0.0f);
}

void ChargingMaterialSetState::Release() {
    if (!subscribed_) return;
    if (IUpdateBehaviour* provider = provider_.get())
        provider->UnsubscribeOnUpdate(Action<>(this, &ChargingMaterialSetState::OnUpdate));
    subscribed_ = false;
}

void ChargingMaterialSetState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Release();
}

void ChargingMaterialSetState::OnDestroy(bool applicationQuitting) {
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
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
    fillObject_ = Lookup(fillObjectCVK_, blackboard);
    current_ = Lookup(currentCVK_, blackboard);
    max_ = Lookup(maxCVK_, blackboard);
    min_ = Lookup(minCVK_, blackboard);
    fillMaterialHandler_.clear();
    if (const ListOf<SceneObjectRef> objects = fillObject_ ? fillObject_->Value() : nullptr)
        for (const SceneObjectRef& object : *objects)
            if (object)
                if (auto* handler = object->GetComponent<FillMaterialHandler>()) fillMaterialHandler_.emplace_back(handler);
    Show();
    Release();
    if (current_) {
        current_->onVariableValueChanged() += Action<float>(this, &FillMaterialOnSceneObjectState::OnCurrentChanged);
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
    Show();
}

void FillMaterialOnSceneObjectState::Release() {
    if (listenedTo_)
        listenedTo_->onVariableValueChanged() -= Action<float>(this, &FillMaterialOnSceneObjectState::OnCurrentChanged);
    listenedTo_ = nullptr;
}

void FillMaterialOnSceneObjectState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Release();
}

void FillMaterialOnSceneObjectState::OnDestroy(bool applicationQuitting) {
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
