#pragma once
// States that show variables through material handlers:
//
//   ChargingMaterialSetState       every frame the charge handler on the
//                                  character's renderer shows
//                                  clamp01((current - min) / (max - min)); a
//                                  full charge shows 0 right after, in the
//                                  same frame (the _lerpFrom look)
//   FillMaterialOnSceneObjectState the fill handlers of a list of objects show
//                                  (current - min) / (max - min) at enter and
//                                  at every change of the current value
//
// The minimum and maximum are read when shown: a change of either alone
// refreshes nothing until the current value changes.

#include <memory>
#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/animation/materials/material_handlers.h"
#include "framework/foundation/services/update_listener.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class ChargingMaterialSetState : public MonoStateComponent {
public:
    void SetKeys(floatCVK* current, floatCVK* max, floatCVK* min, RendererCVK* renderer) {
        currentChargeCVK_ = current;
        maxChargeCVK_ = max;
        minChargeCVK_ = min;
        characterRendererCVK_ = renderer;
    }
    float Percentage() const;
    bool HandlerFound() const { return handlerFound_; }

    ChargingMaterialSetState();
    static void Describe(engine::TypeBuilder<ChargingMaterialSetState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnUpdate();

    engine::Ref<floatCVK> currentChargeCVK_;
    std::shared_ptr<IVariable<float>> currentCharge_;
    engine::Ref<floatCVK> maxChargeCVK_;
    std::shared_ptr<IVariable<float>> maxCharge_;
    engine::Ref<floatCVK> minChargeCVK_;
    std::shared_ptr<IVariable<float>> minCharge_;
    engine::Ref<RendererCVK> characterRendererCVK_;
    std::shared_ptr<IVariable<engine::Ref<engine::Renderer>>> characterRenderer_;
    engine::Ref<ChargeMaterialHandler> materialHandler_;
    bool handlerFound_ = false;
    UpdateListener updateListener_;
};

class FillMaterialOnSceneObjectState : public MonoStateComponent {
public:
    void SetKeys(IListSceneObjectCVK* fillObjects, floatCVK* current, floatCVK* max, floatCVK* min) {
        fillObjectCVK_ = fillObjects;
        currentCVK_ = current;
        maxCVK_ = max;
        minCVK_ = min;
    }
    const std::vector<engine::Ref<FillMaterialHandler>>& Handlers() const { return fillMaterialHandler_; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<FillMaterialOnSceneObjectState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Show();
    void OnCurrentChanged(float value);
    void Release();

    engine::Ref<IListSceneObjectCVK> fillObjectCVK_;
    std::shared_ptr<IVariable<ListOf<SceneObjectRef>>> fillObject_;
    engine::Ref<floatCVK> currentCVK_;
    std::shared_ptr<IVariable<float>> current_;
    engine::Ref<floatCVK> maxCVK_;
    std::shared_ptr<IVariable<float>> max_;
    engine::Ref<floatCVK> minCVK_;
    std::shared_ptr<IVariable<float>> min_;
    std::vector<engine::Ref<FillMaterialHandler>> fillMaterialHandler_;
    std::shared_ptr<IVariable<float>> listenedTo_;
};

} // namespace kestrun
