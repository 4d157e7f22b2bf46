#pragma once
// Follows chains of reference pointers to their end. Content can make a
// chain loop back on itself, so a walk gives up after kMaxPointerChain
// steps with an error and no result.

#include <string>
#include <type_traits>

#include "engine/core/objects/component.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/foundation/base/i_collider_owner_pointer.h"
#include "framework/foundation/base/i_component_interface.h"
#include "framework/foundation/base/i_reference_pointer.h"

namespace kestrun {

struct KPointerUtil final {
    KPointerUtil() = delete;

    static constexpr int kMaxPointerChain = 64;

    // The last pointer's Pointed; the chain goes on while the pointed
    // object's scene object carries another pointer of the same kind.
    template <class T>
    static T* GetFinalPointed(const IReferencePointer<T>& reference) {
        const IReferencePointer<T>* current = &reference;
        for (int step = 0; step < kMaxPointerChain; ++step) {
            T* pointed = current->Pointed();
            const engine::SceneObject* holder = HolderOf(pointed);
            const IReferencePointer<T>* next =
                holder != nullptr ? holder->GetComponent<IReferencePointer<T>>() : nullptr;
            if (next == nullptr) return pointed;
            current = next;
        }
        LogEndlessChain();
        return nullptr;
    }
    // The same for pointers at interface objects, followed through their transform.
    template <class T>
        requires std::is_base_of_v<IComponentInterface, T>
    static T* GetFinalPointedInterface(const IReferencePointer<T>& reference) {
        return GetFinalPointed(reference);
    }
    // The last pointer's Owner; the chain goes on while the owner's scene
    // object carries another collider-owner pointer.
    static IMainBehaviour* GetFinalColliderOwner(const IColliderOwnerPointer& reference);

private:
    static void LogEndlessChain() {
        engine::Debug::LogError("KPointerUtil: the pointer chain does not end after " +
                                std::to_string(kMaxPointerChain) + " steps; it loops back on itself");
    }
    // The scene object whose pointers continue the chain.
    template <class T>
    static const engine::SceneObject* HolderOf(const T* pointed) {
        if (pointed == nullptr) return nullptr;
        if constexpr (std::is_base_of_v<engine::SceneObject, T>) {
            return pointed;
        } else if constexpr (std::is_base_of_v<engine::Component, T>) {
            return pointed->sceneObject();
        } else {
            const engine::Transform* transform = pointed->transform();
            return transform != nullptr ? transform->sceneObject() : nullptr;
        }
    }
};

} // namespace kestrun
