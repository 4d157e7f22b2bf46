#pragma once
// From a collider to what it stands for, for every detector:
//
//   engine::Transform* root = KColliderExtension::GetPointedRootTransform(collider);
//   IMainBehaviour* owner = nullptr; engine::Transform* ownerTransform = nullptr;
//   KColliderExtension::GetPointedColliderOwner(collider, owner, ownerTransform);
//
// Only the collider's own object is searched, never its parents. Whatever
// cannot be resolved (no pointer, a pointer without a main, a chain that
// loops) falls back to the collider's own transform, so every hit has an
// identity to be kept under.

#include "engine/core/scene/transform.h"
#include "engine/physics/collider.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/foundation/base/main_behaviour_interface.h"

namespace kestrun {

struct KColliderExtension final {
    KColliderExtension() = delete;

    static engine::Transform* GetPointedRootTransform(const engine::Collider* collider);
    static void GetPointedColliderOwner(const engine::Collider* collider, IMainBehaviour*& owner,
                                        engine::Transform*& ownerTransform);
    static void GetFinalPointedColliderOwner(const engine::Collider* collider, IMainBehaviour*& owner,
                                             engine::Transform*& ownerTransform);
    // The main the collider's root stands for, through the hitRelative
    // relation when it has one; false for none or for self.
    static bool GetNonSelfRootRelativeMain(const engine::Collider* collider, const IMainBehaviour* self,
                                           const RelationKey* hitRelative, IMainBehaviour*& target);
};

} // namespace kestrun
