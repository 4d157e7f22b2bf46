#pragma once
// Slots that attach an item's visual object to a character. A slot holds at
// most one occupant; with _autoReplace a new object takes the place of the
// occupant (destroyed), otherwise an occupied slot leaves the new object alone.
//
//   BasicCustomizationSlot           parents and places the object at the slot
//   SkinnedObjectCustomizationSlot   also moves the object's skinned meshes onto
//                                    the character's rig and rebinds its animator
//
// TryAddCustomizationObject answers whether the object now occupies the
// slot; TryUnbindCustomizationObject hands the occupant out (the
// customization key is not compared). Nothing in the game's flow calls
// them yet, and no operation raises the bind and unbind events.

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/bounds.h"
#include "engine/render/renderer.h"
#include "framework/actors/body/animator_motion.h"
#include "framework/foundation/events/multicast_action.h"
#include "game/meta/inventory/customization/customization_object.h"

namespace game {

class CustomizationSlotBase : public engine::Component {
public:
    kestrun::MulticastAction<CustomizationObject*> onCustomizationBind;
    kestrun::MulticastAction<CustomizationObject*> onCustomizationUnbind;

    void Initialize() { OnInitialize(); }
    bool AddCustomizationObject(CustomizationObject* object) { return TryAddCustomizationObject(object); }

    virtual bool TryAddCustomizationObject(CustomizationObject* object) = 0;
    virtual bool TryUnbindCustomizationObject(const std::string& customizationKey, CustomizationObject*& object) = 0;

    static void Describe(engine::TypeBuilder<CustomizationSlotBase>& t);

protected:
    virtual void OnInitialize() {}

private:
    // Item key -> object; kept empty.
    engine::OrderedMap<std::string, engine::Ref<CustomizationObject>> currentObjectDictionary_;
};

class BasicCustomizationSlot : public CustomizationSlotBase {
public:
    bool TryAddCustomizationObject(CustomizationObject* object) override;
    bool TryUnbindCustomizationObject(const std::string& customizationKey, CustomizationObject*& object) override;
    CustomizationObject* Occupant() const { return currentOccupyingObject_.get(); }

    static void Describe(engine::TypeBuilder<BasicCustomizationSlot>& t);

private:
    engine::Ref<CustomizationObject> currentOccupyingObject_;
    bool autoReplace_ = false;
};

class SkinnedObjectCustomizationSlot : public CustomizationSlotBase {
public:
    bool TryAddCustomizationObject(CustomizationObject* object) override;
    bool TryUnbindCustomizationObject(const std::string& customizationKey, CustomizationObject*& object) override;
    CustomizationObject* Occupant() const { return currentOccupyingObject_.get(); }
    const std::vector<engine::Ref<engine::SceneObject>>& SkinnedMeshRendererObjects() const {
        return skinnedMeshRendererObjects_;
    }

    // The animator, looked up once under the rig when unset; the motion relay rebinds.
    void ValidateAnimatorAndRebind();
    // Writes every remembered bounds back to its renderer.
    void RefreshLocalBounds();

    static void Describe(engine::TypeBuilder<SkinnedObjectCustomizationSlot>& t);

private:
    void SetAnimatorEnabled(bool enabled);
    void DestroyRigMeshes();
    void MoveMeshesOntoRig(CustomizationObject& object);

    engine::Ref<CustomizationObject> currentOccupyingObject_;
    bool autoReplace_ = false;
    std::vector<engine::Ref<engine::SceneObject>> skinnedMeshRendererObjects_;
    engine::Ref<engine::Transform> rootBoneTransform_;
    engine::Ref<engine::SceneObject> rigParent_;
    engine::Ref<kestrun::AnimatorMotion> animatorMotion_;
    engine::Ref<engine::Animator> animator_;
    bool triedAnimatorGet_ = false;
    std::vector<std::pair<engine::Ref<engine::Renderer>, engine::Bounds>> localBoundsDictionary_;
};

} // namespace game
