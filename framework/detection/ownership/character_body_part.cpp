/*
 * Keeps the owner, tags, colliders and dispose events of one body part, and puts off set-up work
 * until it is needed. Owner reads go through EnsureOwner, which copies the initial owner into
 * currentOwner_ once; the tag set is built in the same way behind its own flags. Pool returns
 * arrive through a hook on the pool member, made by SubscribeOnReturnPool and removed by
 * OnDestroy.
 */
#include "framework/detection/ownership/character_body_part.h"

#include "framework/actors/core/mains/main_behaviour.h"
#include "framework/foundation/extensions/k_pointer_util.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/services/tag_definer.h"

namespace kestrun {

// The flag, not the pointer, marks the copy as done, so a null initial owner is cached as well. A
// SetInitialOwner after that first read shows only once a null SetOwner has cleared the flag.
void CharacterBodyPart::EnsureOwner() const {
    if (currentOwnerHasSet_) return;
    currentOwner_ = static_cast<IMainBehaviour*>(initialOwner_.get());
    currentOwnerHasSet_ = true;
}

IMainBehaviour* CharacterBodyPart::Owner() const {
    EnsureOwner();
    return currentOwner_.get();
}

IMainBehaviour* CharacterBodyPart::GetFinalOwner() const {
    EnsureOwner();
    return KPointerUtil::GetFinalColliderOwner(*this);
}

void CharacterBodyPart::SetInitialOwner(MainBehaviour* owner) { initialOwner_ = owner; }

void CharacterBodyPart::SetOwner(IMainBehaviour* main) {
    currentOwner_ = main;
    currentOwnerHasSet_ = main != nullptr;
}

// An object without a main ends in SetOwner(nullptr), just like a null object, and so returns the
// part to its initial owner.
void CharacterBodyPart::SetOwner(engine::SceneObject* ownerSceneObject) {
    IMainBehaviour* main = ownerSceneObject != nullptr ? ownerSceneObject->GetComponent<IMainBehaviour>() : nullptr;
    SetOwner(main);
}

engine::Transform* CharacterBodyPart::GetFinal() const { return KPointerUtil::GetFinalPointed<engine::Transform>(*this); }

engine::SceneObject* CharacterBodyPart::FinalSceneObject() const {
    engine::Transform* last = GetFinal();
    return last != nullptr ? last->sceneObject() : nullptr;
}

const engine::OrderedSet<std::string>& CharacterBodyPart::Tags() {
    if (!createdSet_) {
        for (const auto& tag : tagList_) tagSet_.Insert(tag);
        createdSet_ = true;
    }
    // The definers have a flag of their own, so switching them on after the first read still adds
    // their tags to the set already built. Switching them off later takes none out.
    if (alsoUseTagDefiners_ && !retrievedTagDefiners_) {
        for (TagDefiner* definer : Component::sceneObject()->GetComponents<TagDefiner>()) tagSet_.Insert(definer->Tag());
        retrievedTagDefiners_ = true;
    }
    return tagSet_;
}

void CharacterBodyPart::EnableColliders() {
    ColliderSwitchList::SetEnabled(colliders_, true);
    onEnableColliders_.Invoke(this);
}

void CharacterBodyPart::DisableColliders() {
    ColliderSwitchList::SetEnabled(colliders_, false);
    onDisableColliders_.Invoke(this);
}

// Replaces the list, so authored colliders that sit on other objects drop out.
void CharacterBodyPart::InsertCollidersOnObject() { colliders_ = ColliderSwitchList::CollidersOn(Component::sceneObject()); }

GOPoolMember* CharacterBodyPart::PoolMember() const { return poolMember_.get(); }

void CharacterBodyPart::SetPoolMember(GOPoolMember* member) { poolMember_ = member; }

void CharacterBodyPart::SubscribeOnReturnPool(Action<ISceneObjectBeing*> action) {
    if (!isRegisteredToPoolMember_) {
        if (poolMember_) {
            poolMember_->onReturnPool.Subscribe({this, &CharacterBodyPart::OnPoolMemberReturned});
            isRegisteredToPoolMember_ = true;
        } else {
            engine::Debug::LogError("CharacterBodyPart: a return-to-pool handler needs the body part's PoolMember",
                                    this);
        }
    }
    // Runs even when there is no pool member: the handler is kept, and a later subscription that
    // finds the member makes the hook for both.
    onReturnPool.Subscribe(std::move(action));
}

void CharacterBodyPart::UnsubscribeOnReturnPool(const Action<ISceneObjectBeing*>& action) {
    onReturnPool.Unsubscribe(action);
}

void CharacterBodyPart::OnPoolMemberReturned() {
    onAnyDispose.Invoke(this);
    onReturnPool.Invoke(this);
}

void CharacterBodyPart::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    onDestroy.Invoke(this);
    onAnyDispose.Invoke(this);
    // The member may be gone before the part is, hence the second test.
    if (isRegisteredToPoolMember_ && poolMember_)
        poolMember_->onReturnPool.Unsubscribe({this, &CharacterBodyPart::OnPoolMemberReturned});
    isRegisteredToPoolMember_ = false;
}

void CharacterBodyPart::Describe(engine::TypeBuilder<CharacterBodyPart>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&CharacterBodyPart::initialOwner_>("_initialOwner", FieldAccess::Private)
        .Field<&CharacterBodyPart::poolMember_>("_poolMember", FieldAccess::Private)
        .Field<&CharacterBodyPart::pointedTransform_>("_pointedTransform", FieldAccess::Private)
        .Field<&CharacterBodyPart::alsoUseTagDefiners_>("_alsoUseTagDefiners", FieldAccess::Private)
        .Field<&CharacterBodyPart::tagList_>("_tagList", FieldAccess::Private)
        .Field<&CharacterBodyPart::colliders_>("_colliders", FieldAccess::Private);
}

} // namespace kestrun
