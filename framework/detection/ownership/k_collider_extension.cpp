/*
 * Turns a collider into the main and transform it stands for. The two owner lookups share
 * ResolveOwner and differ in taking the nearest owner or the end of its chain, while the root
 * lookup follows the transform pointer instead. GetNonSelfRootRelativeMain starts from that root
 * and may swap its main for one tied to it by a relation.
 */
#include "framework/detection/ownership/k_collider_extension.h"

#include "framework/detection/ownership/collider_owner.h"
#include "framework/fields/relations/relation_object.h"
#include "framework/foundation/base/i_reference_pointer.h"

namespace kestrun {
namespace {

void ResolveOwner(const engine::Collider* collider, bool final, IMainBehaviour*& owner,
                  engine::Transform*& ownerTransform) {
    // Both outputs are written first, so the early returns leave defined values.
    owner = nullptr;
    ownerTransform = collider != nullptr ? collider->transform() : nullptr;
    if (collider == nullptr) return;
    if (auto* pointer = collider->sceneObject()->GetComponent<IColliderOwner>()) {
        owner = final ? pointer->GetFinalOwner() : pointer->Owner();
        // An owner-less pointer keeps the collider's own transform.
        if (engine::Transform* transform = TransformOfMain(owner)) ownerTransform = transform;
        // An owner pointer has the last word: even when it has no owner, a main on the same object
        // is not tried.
        return;
    }
    owner = collider->sceneObject()->GetComponent<IMainBehaviour>();
}

} // namespace

engine::Transform* KColliderExtension::GetPointedRootTransform(const engine::Collider* collider) {
    if (collider == nullptr) return nullptr;
    if (auto* pointer = collider->sceneObject()->GetComponent<IReferencePointer<engine::Transform>>())
        if (engine::Transform* root = pointer->GetFinal()) return root;
    return collider->transform();
}

void KColliderExtension::GetPointedColliderOwner(const engine::Collider* collider, IMainBehaviour*& owner,
                                                 engine::Transform*& ownerTransform) {
    ResolveOwner(collider, false, owner, ownerTransform);
}

void KColliderExtension::GetFinalPointedColliderOwner(const engine::Collider* collider, IMainBehaviour*& owner,
                                                      engine::Transform*& ownerTransform) {
    ResolveOwner(collider, true, owner, ownerTransform);
}

// Say the root's main is A and its relation under hitRelative leads to B. With self B the result
// is false; with self A or C it is true and target is B. If the relation is not there, A stays the
// target and self A gives false. Target can be set on a false result too, so read it only on true.
bool KColliderExtension::GetNonSelfRootRelativeMain(const engine::Collider* collider, const IMainBehaviour* self,
                                                    const RelationKey* hitRelative, IMainBehaviour*& target) {
    target = nullptr;
    engine::Transform* root = GetPointedRootTransform(collider);
    if (root == nullptr) return false;
    auto* main = root->sceneObject()->GetComponent<IMainBehaviour>();
    if (main == nullptr) return false;
    target = main;
    // The main may itself be the relation object; if not, another component on its object can be.
    auto* relation = dynamic_cast<IRelationObject*>(main);
    if (relation == nullptr) relation = root->sceneObject()->GetComponent<IRelationObject>();
    if (relation != nullptr && hitRelative != nullptr && relation->ContainsKey(hitRelative)) {
        IRelationObject* related = relation->GetRelation(hitRelative);
        IMainBehaviour* relatedOwner = related != nullptr ? related->OwnerMain() : nullptr;
        if (relatedOwner == self) return false;
        if (relatedOwner != nullptr) target = relatedOwner;
    }
    return target != self;
}

} // namespace kestrun
