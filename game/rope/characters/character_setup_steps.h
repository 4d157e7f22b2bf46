#pragma once
// The set-up steps that turn an imported model bundle into a character.
// They are content tools: run on a template object outside play (Run(),
// from the set-up tooling), and they remove themselves when the game plays.
// Running a step again gives the same character.
//
//   handler->Run();   // first run builds; later runs refresh (or rebuild a puppet)
//
// CharacterBundleHandler tags the bundle's jointed bones as ragdoll parts
// (tag and layer), makes them parts detection resolves (detectable,
// collision detector, body part), and gives the animator's object its
// humanoid bone map, animation player, overrider list and root-motion
// receiver and the rigid-body parent its capsule, body and owner pointer;
// then it runs the steps found under the animator. The IK steps wire the
// engine's aim, limb and full-body solvers to the humanoid bones; the
// full-body step makes new effector targets, at zero weight, on every run.
// The humanoid-body steps fill the bone presets from the animator.

#include <string>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/avatar.h"
#include "engine/animation/ik_full_body.h"
#include "engine/animation/ik_solvers.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics_enums.h"
#include "framework/blackboards/overriders/object_variable_overrider.h"
#include "framework/effects/ai/humanoid_body_presets.h"
#include "framework/foundation/editor/editor_object_container.h"
#include "framework/foundation/editor/template_automatable.h"

namespace game {

// Movement settings the handler carries for the character controller; no step reads them.
struct CharacterMovementSetup {
    float slopeLimit = 60.0f;
    float stepOffset = 0.45f;
    float perchOffset = 0.34f;
    float unperchOffset = 0.0f;
    float perchAdditionalHeight = 0.4f;
    bool collideWithTriggers = false;
    float groundCheckDistance = 0.4f;
    static void Describe(engine::TypeBuilder<CharacterMovementSetup>& t);
};

class CharacterBundleHandler : public kestrun::TemplateAutomatable {
public:
    void Configure(engine::SceneObject* bundleRoot, engine::SceneObject* rigidbodyParent, bool puppet, bool removeJoints) {
        _mainBundleRoot = bundleRoot;
        _charRigidbodyParent = rigidbodyParent;
        _isPuppetCharacter = puppet;
        _removeJoints = removeJoints;
    }
    void SetLayers(std::string controllerLayer, std::string ragdollLayer) {
        _controllerLayer = std::move(controllerLayer);
        _ragdollLayer = std::move(ragdollLayer);
    }
    void SetEditorObjectContainer(kestrun::EditorObjectContainer* container) { _editorObjectContainer = container; }
    bool Created() const { return created_; }
    engine::Animator* CurrentAnimator() const { return _currentCharAnimator.get(); }

    void CreateFromScratch();
    void UpdateAnimatorObjectValues(engine::Animator* animator);
    void TagRagdollSceneObjects();
    void UpdateCollisionBehaviours();
    void UpdateNonPuppetToCreatedWithPuppet();
    void RunAutomatablesUnderAnimator();

    static void Describe(engine::TypeBuilder<CharacterBundleHandler>& t);

protected:
    void OnRun() override;

private:
    void SetLayer(engine::SceneObject& object, const std::string& layer, const char* field);

    engine::Ref<kestrun::EditorObjectContainer> _editorObjectContainer;
    engine::Ref<engine::SceneObject> _mainBundleRoot;
    engine::Ref<engine::SceneObject> _charRigidbodyParent;
    bool _isPuppetCharacter = false;
    bool _removeJoints = false;
    std::string _ragdollTag = "CharacterRagdoll";
    std::string _controllerLayer;
    std::string _ragdollLayer;
    engine::RigidbodyInterpolation _rigidbodyInterpolation = engine::RigidbodyInterpolation::Interpolate;
    CharacterMovementSetup _characterMovementSetup;
    bool created_ = false;
    engine::Ref<engine::Animator> _currentCharAnimator;
};

class AimIKRightHandGrabAutomatable : public kestrun::TemplateAutomatable {
public:
    engine::Ref<engine::Transform> RootTransform;
    engine::Ref<engine::AimIK> AimIK;
    static void Describe(engine::TypeBuilder<AimIKRightHandGrabAutomatable>& t);

protected:
    void OnRun() override;
};

class AimIKSpineAutomatable : public kestrun::TemplateAutomatable {
public:
    engine::Ref<engine::Transform> RootTransform;
    engine::Vector3 SpineTargetLocalAngles{-90.0f, 0.0f, 90.0f};
    engine::Ref<engine::AimIK> AimIK;
    engine::Ref<engine::Transform> SpineTargeter;
    engine::HumanBone SpineTargeterParent = engine::HumanBone::UpperChest;
    static void Describe(engine::TypeBuilder<AimIKSpineAutomatable>& t);

protected:
    void OnRun() override;
};

class IKFullBodyAutomatable : public kestrun::TemplateAutomatable {
public:
    engine::Ref<engine::Transform> RootTransform;
    engine::Ref<engine::FullBodyBipedIK> IK;
    engine::Ref<engine::Transform> BodyEffectorTarget;
    engine::Ref<engine::Transform> RightHandEffectorTarget;
    engine::Ref<engine::Transform> RightFootEffectorTarget;
    engine::Ref<engine::Transform> LeftHandEffectorTarget;
    engine::Ref<engine::Transform> LeftFootEffectorTarget;
    static void Describe(engine::TypeBuilder<IKFullBodyAutomatable>& t);

protected:
    void OnRun() override;

private:
    void ReplaceTarget(engine::Ref<engine::Transform>& field, engine::IKEffector& effector, const char* name);
};

class IKHandStickAutomatable : public kestrun::TemplateAutomatable {
public:
    bool IsLeft = false;
    engine::Ref<engine::LimbIK> IK;
    float UpperArmWeight = 1.0f;
    float LowerArmWeight = 1.0f;
    float HandWeight = 1.0f;
    engine::Transform* GeneratedTarget() const { return _generatedTarget.get(); }
    static void Describe(engine::TypeBuilder<IKHandStickAutomatable>& t);

protected:
    void OnRun() override;

private:
    engine::Ref<engine::Transform> _generatedTarget;
};

// Fill a humanoid-body preset with the bones of the animator under
// RootTransform; a second run writes the same bones again.
class HumanoidBodyHandlingAutomatable : public kestrun::TemplateAutomatable {
public:
    engine::Ref<engine::Transform> RootTransform;
    engine::Ref<kestrun::HumanoidBodyVBO> HumanoidBodyVBO;
    static void Describe(engine::TypeBuilder<HumanoidBodyHandlingAutomatable>& t);

protected:
    void OnRun() override;
};

class LiteHumanoidBodyHandlingAutomatable : public kestrun::TemplateAutomatable {
public:
    engine::Ref<engine::Transform> RootTransform;
    engine::Ref<kestrun::LiteHumanoidBodyVBO> HumanoidBodyVBO;
    static void Describe(engine::TypeBuilder<LiteHumanoidBodyHandlingAutomatable>& t);

protected:
    void OnRun() override;
};

// Writes the hands' grab points (and their equip handlers, of which there
// are none in this game yet, so those entries hold nothing) into an
// object overrider; a second run replaces the same four entries.
class GrabPointVariableAutomatable : public kestrun::TemplateAutomatable {
public:
    engine::Ref<engine::Transform> RootTransform;
    void Configure(kestrun::ObjectVariableOverrider* overrider, kestrun::CustomVariableKey<>* leftGrab,
                   kestrun::CustomVariableKey<>* rightGrab, kestrun::CustomVariableKey<>* leftEquip,
                   kestrun::CustomVariableKey<>* rightEquip) {
        _variableOverrider = overrider;
        _leftGrabCVK = leftGrab;
        _rightGrabCVK = rightGrab;
        _leftHandEquip = leftEquip;
        _rightHandEquip = rightEquip;
    }
    static void Describe(engine::TypeBuilder<GrabPointVariableAutomatable>& t);

protected:
    void OnRun() override;

private:
    engine::Ref<kestrun::ObjectVariableOverrider> _variableOverrider;
    engine::Ref<kestrun::CustomVariableKey<>> _leftGrabCVK;
    engine::Ref<kestrun::CustomVariableKey<>> _rightGrabCVK;
    engine::Ref<kestrun::CustomVariableKey<>> _leftHandEquip;
    engine::Ref<kestrun::CustomVariableKey<>> _rightHandEquip;
};

void RegisterCharacterSetupSteps();

} // namespace game
