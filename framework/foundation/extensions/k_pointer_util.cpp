/*
 * Walks from one collider-owner pointer to the next through the scene object of each owner, and
 * returns the owner at which no further pointer is found.
 */
#include "framework/foundation/extensions/k_pointer_util.h"

namespace kestrun {
namespace {

// A main is met through whatever it is: a component, or an interface
// object that knows its transform.
const engine::SceneObject* SceneObjectOf(const IMainBehaviour* main) {
    if (main == nullptr) return nullptr;
    if (const auto* component = dynamic_cast<const engine::Component*>(main)) return component->sceneObject();
    if (const auto* addressed = dynamic_cast<const IComponentInterface*>(main)) {
        const engine::Transform* transform = addressed->transform();
        return transform != nullptr ? transform->sceneObject() : nullptr;
    }
    return nullptr;
}

} // namespace

IMainBehaviour* KPointerUtil::GetFinalColliderOwner(const IColliderOwnerPointer& reference) {
    const IColliderOwnerPointer* current = &reference;
    // A chain of 64 pointers still resolves, the last owner being read at step 63; a 65th pointer
    // ends in the error.
    for (int step = 0; step < kMaxPointerChain; ++step) {
        IMainBehaviour* owner = current->Owner();
        const engine::SceneObject* holder = SceneObjectOf(owner);
        const IColliderOwnerPointer* next = holder != nullptr ? holder->GetComponent<IColliderOwnerPointer>() : nullptr;
        // A null owner has no holder, so it also stops here and null is returned without an error.
        if (next == nullptr) return owner;
        current = next;
    }
    LogEndlessChain();
    return nullptr;
}

} // namespace kestrun
