/*
 * Binds customization objects to slots on a character, one occupant per slot. Both slot kinds free
 * the old occupant through their own TryUnbindCustomizationObject, destroy it, then store the new
 * object and place it under the slot's transform. The skinned kind goes further: it builds
 * renderers on the rig from the object's meshes, remembers them with their bounds, and brackets
 * the swap with the animator switched off and on. The remembered renderers let a later replacement
 * clear the rig, and the bounds can be written back on request.
 */
#include "game/meta/inventory/customization/customization_slots.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "framework/foundation/extensions/k_scene_object_extension.h"
#include "framework/foundation/extensions/k_transform_extension.h"
#include "framework/foundation/scene/skinned_mesh_utility.h"

namespace game {

namespace {

// Makes the object a child of the slot, at the slot's world position and rotation.
void PlaceAt(CustomizationObject& object, engine::Component& slot) {
    engine::Transform* moved = object.transform();
    engine::Transform* target = slot.transform();
    // The pose is written after the parent change, so whatever reparenting does to the position
    // and rotation is overwritten.
    moved->SetParent(target);
    kestrun::KTransformExtension::TeleportWorld(*moved, *target);
}

// Hands the occupant out and frees the slot; false when it was free.
bool Release(engine::Ref<CustomizationObject>& occupant, CustomizationObject*& object) {
    // The pointer is read before the reference is cleared, otherwise the caller would get null. On
    // false the out parameter is null as well, so no earlier value survives in it.
    object = occupant.get();
    occupant = nullptr;
    return object != nullptr;
}

} // namespace

void CustomizationSlotBase::Describe(engine::TypeBuilder<CustomizationSlotBase>& t) {
    t.Base<engine::Component>().RuntimeField<&CustomizationSlotBase::currentObjectDictionary_>(
        "_currentObjectDictionary");
}

bool BasicCustomizationSlot::TryAddCustomizationObject(CustomizationObject* object) {
    if (object == nullptr) return false;
    CustomizationObject* old = nullptr;
    // The unbind runs only when the slot is occupied and replacing is allowed, because the
    // conditions are tested left to right. Its true result guarantees that old is not null here.
    if (currentOccupyingObject_ && autoReplace_ && TryUnbindCustomizationObject(object->CustomizationKey(), old))
        kestrun::KSceneObjectExtension::Destroy(old->sceneObject());
    // Still occupied at this point means autoReplace_ is off; the new object has not been parented
    // or moved yet.
    if (currentOccupyingObject_) return false;
    currentOccupyingObject_ = object;
    PlaceAt(*object, *this);
    return true;
}

bool BasicCustomizationSlot::TryUnbindCustomizationObject(const std::string&, CustomizationObject*& object) {
    return Release(currentOccupyingObject_, object);
}

void BasicCustomizationSlot::Describe(engine::TypeBuilder<BasicCustomizationSlot>& t) {
    using engine::FieldAccess;
    t.Base<CustomizationSlotBase>()
        .Field<&BasicCustomizationSlot::currentOccupyingObject_>("_currentOccupyingObject", FieldAccess::Private)
        .Field<&BasicCustomizationSlot::autoReplace_>("_autoReplace", FieldAccess::Private);
}

// Does nothing while animator_ is unset, so it can run before ValidateAnimatorAndRebind has looked
// the animator up.
void SkinnedObjectCustomizationSlot::SetAnimatorEnabled(bool enabled) {
    if (engine::Animator* animator = animator_.get()) animator->SetEnabled(enabled);
}

// Undoes what MoveMeshesOntoRig recorded: the created objects, their bounds entries and the list
// itself. References that no longer resolve are skipped.
void SkinnedObjectCustomizationSlot::DestroyRigMeshes() {
    for (const engine::Ref<engine::SceneObject>& made : skinnedMeshRendererObjects_) {
        engine::SceneObject* object = made.get();
        if (object == nullptr) continue;
        auto* renderer = object->GetComponent<engine::Renderer>();
        // Bounds entries are matched through the renderer's pointer, so they are dropped while the
        // object still exists.
        std::erase_if(localBoundsDictionary_, [renderer](const auto& entry) { return entry.first.get() == renderer; });
        kestrun::KSceneObjectExtension::Destroy(object);
    }
    skinnedMeshRendererObjects_.clear();
}

// Expects the object to be placed at the slot already. Without a rig it logs and returns before
// anything is created or destroyed, so the object keeps its own children.
void SkinnedObjectCustomizationSlot::MoveMeshesOntoRig(CustomizationObject& object) {
    engine::SceneObject* rig = rigParent_.get();
    if (rig == nullptr) {
        engine::Debug::LogError("SkinnedObjectCustomizationSlot on " + sceneObject()->name() +
                                    " has no _rigParent; the meshes stay on the object.",
                                this);
        return;
    }
    // Collected before the new renderers are made, so the list holds only objects that existed
    // beforehand.
    std::vector<engine::SceneObject*> children =
        kestrun::KSceneObjectExtension::GetChildSceneObjects(*object.sceneObject(), true);
    for (engine::SkinnedMeshRenderer* renderer : kestrun::SkinnedMeshUtility::CreateSkinnedMeshFromMeshObject(
             *object.sceneObject(), rootBoneTransform_.get(), *rig)) {
        if (renderer == nullptr) continue;
        // The bounds are taken right after creation; RefreshLocalBounds later restores exactly
        // these values.
        localBoundsDictionary_.emplace_back(renderer, renderer->bounds());
        skinnedMeshRendererObjects_.emplace_back(renderer->sceneObject());
    }
    // The original children go last because the skinned meshes are built from this object's
    // hierarchy.
    for (engine::SceneObject* child : children) kestrun::KSceneObjectExtension::Destroy(child);
}

// Returns true only if the object was placed. A refused object is left untouched, yet the animator
// is still switched back on and the motion rebound, since both outcomes share the same ending.
bool SkinnedObjectCustomizationSlot::TryAddCustomizationObject(CustomizationObject* object) {
    if (object == nullptr) return false;
    SetAnimatorEnabled(false);
    CustomizationObject* old = nullptr;
    // The rig meshes are cleared before new ones are built; in the other order DestroyRigMeshes
    // would remove the new ones too, as both share one list.
    if (currentOccupyingObject_ && autoReplace_ && TryUnbindCustomizationObject(object->CustomizationKey(), old)) {
        kestrun::KSceneObjectExtension::Destroy(old->sceneObject());
        DestroyRigMeshes();
        engine::Debug::Log("Destroyed older", this);
    }
    // Evaluated after the replacement attempt, so a slot just freed counts as empty.
    const bool placed = !currentOccupyingObject_;
    if (placed) {
        currentOccupyingObject_ = object;
        PlaceAt(*object, *this);
        MoveMeshesOntoRig(*object);
    }
    SetAnimatorEnabled(true);
    ValidateAnimatorAndRebind();
    return placed;
}

bool SkinnedObjectCustomizationSlot::TryUnbindCustomizationObject(const std::string&, CustomizationObject*& object) {
    const bool released = Release(currentOccupyingObject_, object);
    // A rebind happens only when an occupant was really released; during a replacement
    // TryAddCustomizationObject rebinds once more at its end.
    if (released) ValidateAnimatorAndRebind();
    return released;
}

void SkinnedObjectCustomizationSlot::ValidateAnimatorAndRebind() {
    if (!animator_ && !triedAnimatorGet_) {
        if (engine::SceneObject* rig = rigParent_.get()) animator_ = rig->GetComponentInChildren<engine::Animator>();
        // Set whether or not an animator was found, so the rig's children are searched at most
        // once per component.
        triedAnimatorGet_ = true;
    }
    if (kestrun::AnimatorMotion* motion = animatorMotion_.get()) motion->Rebind();
}

void SkinnedObjectCustomizationSlot::RefreshLocalBounds() {
    for (const auto& [renderer, bounds] : localBoundsDictionary_)
        if (engine::Renderer* alive = renderer.get()) alive->SetBounds(bounds);
}

void SkinnedObjectCustomizationSlot::Describe(engine::TypeBuilder<SkinnedObjectCustomizationSlot>& t) {
    using engine::FieldAccess;
    using S = SkinnedObjectCustomizationSlot;
    // localBoundsDictionary_ is not registered here; its entries come from MoveMeshesOntoRig
    // alone.
    t.Base<CustomizationSlotBase>()
        .Field<&S::currentOccupyingObject_>("_currentOccupyingObject", FieldAccess::Private)
        .Field<&S::autoReplace_>("_autoReplace", FieldAccess::Private)
        .Field<&S::skinnedMeshRendererObjects_>("_skinnedMeshRendererObjects", FieldAccess::Private)
        .Field<&S::rootBoneTransform_>("_rootBoneTransform", FieldAccess::Private)
        .Field<&S::rigParent_>("_rigParent", FieldAccess::Private)
        .Field<&S::animatorMotion_>("_animatorMotion", FieldAccess::Private)
        .Field<&S::animator_>("_animator", FieldAccess::Private)
        .RuntimeField<&S::triedAnimatorGet_>("_triedAnimatorGet");
}

} // namespace game
