/*
 * Ties a response's life to the event of the controller beside it: waking leads through Initialize
 * and AssignToCollector to AssignToOwnController, which subscribes, and OnDestroy unsubscribes.
 * Both ends share interactionController, which is set only once a controller has been found.
 */
#include "studio/interaction/interaction_response.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"

namespace velmor {

template <class C, class P>
void BaseInteractionResponse<C, P>::Initialize() {
    AssignToCollector();
}

template <class C, class P>
void BaseInteractionResponse<C, P>::AssignToOwnController() {
    C* controller = sceneObject()->template GetComponent<C>();
    if (controller == nullptr) {
        engine::Debug::LogError("No collector found!", this);
        engine::Object::Destroy(this);
        return;
    }
    interactionController = controller;
    // AssignListener and RemoveListener both receive the base pointer, so the removal names the
    // same listener that was added. OnResponse is virtual, so the call still reaches the concrete
    // reaction.
    controller->AssignListener(static_cast<BaseInteractionResponse*>(this));
}

template <class C, class P>
void BaseInteractionResponse<C, P>::OnDestroy(bool applicationQuitting) {
    engine::Component::OnDestroy(applicationQuitting);
    if (C* controller = interactionController.get())
        controller->RemoveListener(static_cast<BaseInteractionResponse*>(this));
}

template <class C, class P>
void BaseInteractionResponse<C, P>::Describe(engine::TypeBuilder<BaseInteractionResponse>& t) {
    t.template Base<engine::Component>();
}

// The template bodies live here, so the extern declarations in the header rely on these two
// instantiations.
template class BaseInteractionResponse<TriggerController, engine::Collider*>;
template class BaseInteractionResponse<CollisionController, engine::Collision>;

void BaseTriggerResponse::Describe(engine::TypeBuilder<BaseTriggerResponse>& t) {
    t.Base<BaseInteractionResponse<TriggerController, engine::Collider*>>();
}

void BaseCollisionResponse::Describe(engine::TypeBuilder<BaseCollisionResponse>& t) {
    t.Base<BaseInteractionResponse<CollisionController, engine::Collision>>();
}

} // namespace velmor
