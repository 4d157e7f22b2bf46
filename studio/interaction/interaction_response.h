#pragma once
// Responses: one ready-made reaction each, run when the controller of their
// kind on the same object passes a contact. A response without such a
// controller logs "No collector found!" and removes itself.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "studio/interaction/interaction_controller.h"

namespace velmor {

// C is the controller kind; P its payload.
template <class C, class P>
class BaseInteractionResponse : public engine::Component {
public:
    engine::Ref<C> interactionController;

    // Hooks the response to its controller; overriders call this first.
    virtual void Initialize();
    virtual void AssignToCollector() = 0;
    virtual void OnResponse(P interaction) = 0;

    static void Describe(engine::TypeBuilder<BaseInteractionResponse>& t);

protected:
    void Awake() override { Initialize(); }
    // The controller may outlive the response: leave its event.
    void OnDestroy(bool applicationQuitting) override;
    // The shared road of both kinds: the controller on the same object.
    void AssignToOwnController();
};

extern template class BaseInteractionResponse<TriggerController, engine::Collider*>;
extern template class BaseInteractionResponse<CollisionController, engine::Collision>;

class BaseTriggerResponse : public BaseInteractionResponse<TriggerController, engine::Collider*> {
public:
    void AssignToCollector() override { AssignToOwnController(); }
    static void Describe(engine::TypeBuilder<BaseTriggerResponse>& t);
};

class BaseCollisionResponse : public BaseInteractionResponse<CollisionController, engine::Collision> {
public:
    void AssignToCollector() override { AssignToOwnController(); }
    static void Describe(engine::TypeBuilder<BaseCollisionResponse>& t);
};

} // namespace velmor
