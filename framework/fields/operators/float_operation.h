#pragma once
// One running change of a float variable, and the asset that makes it.
// An effect asset (FloatOperationEffect) creates an operation on behalf of
// the scene object that applies it; the target's
// FloatVariableOperatorComponent records it under that applier and asset
// and drives it each frame:
//
//   CheckoutStart()   begin (an instant operation applies and finishes here)
//   Update()          one frame of work
//   OnReapply()       the same asset was applied again by the same applier
//   CheckoutExit()    end early (may take back what it changed)
//   Return()          give the object back to its pool
//
// onFinish is raised once when the operation finishes by itself.

#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/action.h"
#include "framework/variables/core/main_kinds.h"

namespace kestrun {

class FloatOperationEffect;
class FloatVariableOperatorComponent;

// The applier and the effect asset of the finished operation.
using FloatOperationFinish = Action<engine::SceneObject*, FloatOperationEffect*>;

class IFloatOperation {
public:
    virtual ~IFloatOperation() = default;

    virtual void CheckoutStart() = 0;
    virtual void CheckoutExit() = 0;
    virtual void Update() = 0;
    virtual void Return() = 0;
    virtual void OnReapply() = 0;
    virtual void SubscribeOnFinish(FloatOperationFinish callback) = 0;
    virtual void UnsubscribeOnFinish(const FloatOperationFinish& callback) = 0;
};

// The asset describing a float operation; operators key operations by its
// identity.
class FloatOperationEffect : public engine::DataAsset {
public:
    // actorParams override the fallbacks by position (the concrete effect
    // says which actor each position names).
    virtual void ApplyEffect(engine::SceneObject* applier, FloatVariableOperatorComponent* floatOperator,
                             IActor* fallbackApplierActor, IActor* fallbackAppliedActor,
                             const std::vector<IActor*>& actorParams) = 0;

    static void Describe(engine::TypeBuilder<FloatOperationEffect>& t) { t.Base<engine::DataAsset>(); }
};

} // namespace kestrun
