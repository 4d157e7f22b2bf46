/*
 * Sets up a character's objects through steps that can be run again: collision parts on the
 * ragdoll bones, the components beside the animator, the capsule and rigidbody, IK solvers, bone
 * presets and grab points. CharacterBundleHandler leads. It prepares the bundle first and then
 * runs the steps found under the animator, several of which read their bones from the
 * HumanoidBodyTransform it has just filled. A step that lacks a required input stops early.
 * Getting a component before adding one keeps repeated runs from stacking duplicates.
 */
#include "game/rope/characters/character_setup_steps.h"

#include <vector>

#include "engine/animation/animation_player.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/layer_mask.h"
#include "engine/core/types/type_registry.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "framework/actors/body/animator_motion.h"
#include "framework/actors/body/humanoid_body_transform.h"
#include "framework/blackboards/overriders/vbo_list.h"
#include "framework/detection/ownership/character_body_part.h"
#include "framework/detection/ownership/collider_owner_pointer.h"
#include "framework/detection/ownership/collision_detectable.h"
#include "framework/detection/triggers/collision_detector.h"
#include "framework/foundation/extensions/k_scene_object_extension.h"
#include "framework/foundation/extensions/k_transform_extension.h"

namespace game {
namespace {

using kestrun::KSceneObjectExtension;

// The removal has to be immediate: a rebuild adds some of the same types right afterwards, and
// AddOrGetComponent must not find the old ones.
template <class T>
void DestroyIfPresent(engine::SceneObject& object) {
    if (T* component = object.GetComponent<T>()) engine::Object::DestroyImmediate(component);
}

// Copies the matches into a list of objects first, so callers can add and destroy components while
// walking it.
std::vector<engine::SceneObject*> TaggedUnder(engine::SceneObject& root, const std::string& tag) {
    std::vector<engine::SceneObject*> objects;
    for (engine::Transform* child : kestrun::KTransformExtension::GetAllChildrenWithTag(*root.transform(), tag))
        objects.push_back(child->sceneObject());
    return objects;
}

// Gives null both for a missing root and for a root without a body, and logs it against the
// calling step, so callers just return.
kestrun::HumanoidBodyTransform* BodyUnder(engine::Transform* root, const kestrun::TemplateAutomatable& step) {
    auto* body = root != nullptr ? root->sceneObject()->GetComponentInChildren<kestrun::HumanoidBodyTransform>(true)
                                 : nullptr;
    if (body == nullptr) engine::Debug::LogError("No HumanoidBodyTransform under the step's root", &step);
    return body;
}

// The animator under root fills the preset's bones; a missing root,
// animator or preset is logged and changes nothing.
template <class Preset>
void FillBodyPreset(engine::Transform* root, Preset* preset, kestrun::TemplateAutomatable& step) {
    auto* animator = root != nullptr ? root->sceneObject()->GetComponentInChildren<engine::Animator>(true) : nullptr;
    if (animator == nullptr || preset == nullptr) {
        // The step's own ToString opens the message, because one template serves two kinds of
        // step.
        engine::Debug::LogError(step.ToString() + " needs an animator under RootTransform and a HumanoidBodyVBO", &step);
        return;
    }
    preset->SetBones(*animator);
    // The preset is an object apart from the step, so it is marked itself.
    step.MarkForChange(preset);
}

} // namespace

// Described as a plain value: the handler holds it as one of its fields, whereas the steps name a
// base type.
void CharacterMovementSetup::Describe(engine::TypeBuilder<CharacterMovementSetup>& t) {
    using S = CharacterMovementSetup;
    t.ValueType()
        .Field<&S::slopeLimit>("slopeLimit")
        .Field<&S::stepOffset>("stepOffset")
        .Field<&S::perchOffset>("perchOffset")
        .Field<&S::unperchOffset>("unperchOffset")
        .Field<&S::perchAdditionalHeight>("perchAdditionalHeight")
        .Field<&S::collideWithTriggers>("collideWithTriggers")
        .Field<&S::groundCheckDistance>("groundCheckDistance");
}

// Takes one of three paths. The first run builds everything and then runs the steps below the
// animator. A later run with _isPuppetCharacter strips the tagged bones, builds again and repeats
// those steps. A later run without it only refreshes the animator object's values and runs no
// other step.
void CharacterBundleHandler::OnRun() {
    kestrun::TemplateAutomatable::OnRun();
    if (!_mainBundleRoot) {
        engine::Debug::LogError("CharacterBundleHandler: _mainBundleRoot is not set; nothing was set up", this);
        return;
    }
    if (!created_) {
        CreateFromScratch();
        // Has to follow the build, since the steps look for the HumanoidBodyTransform that the
        // build adds and fills.
        RunAutomatablesUnderAnimator();
        // From now on a run takes one of the other two branches.
        created_ = true;
    } else if (_isPuppetCharacter) {
        UpdateNonPuppetToCreatedWithPuppet();
        RunAutomatablesUnderAnimator();
    } else {
        // Uses the animator stored by the last build instead of searching again; if it is gone,
        // the call logs an error and changes nothing.
        UpdateAnimatorObjectValues(_currentCharAnimator.get());
    }
    MarkForChange(_mainBundleRoot.get());
}

// A negative index means that the name is unknown; the object then keeps its layer. The field
// argument only tells the reader of the log which setting to correct.
void CharacterBundleHandler::SetLayer(engine::SceneObject& object, const std::string& layer, const char* field) {
    const int index = engine::LayerMask::NameToLayer(layer);
    if (index < 0) {
        engine::Debug::LogError(std::string("CharacterBundleHandler: ") + field + " names no layer: '" + layer + "'", this);
        return;
    }
    object.SetLayer(index);
}

// The order matters. Bones are recognised by their joints, so tagging comes before the joints are
// removed, and the collision set-up then finds the same bones by tag alone.
void CharacterBundleHandler::CreateFromScratch() {
    // Searched anew on each build, so a rebuild picks up an animator that has been exchanged.
    _currentCharAnimator = _mainBundleRoot->GetComponentInChildren<engine::Animator>(true);
    TagRagdollSceneObjects();
    // A puppet keeps its joints and rigidbodies whatever _removeJoints says.
    if (!_isPuppetCharacter && _removeJoints) {
        for (engine::Joint* joint : _mainBundleRoot->GetComponentsInChildren<engine::Joint>(true)) {
            // Read before the joint is destroyed, because the joint cannot be asked for its object
            // afterwards.
            engine::SceneObject* bone = joint->sceneObject();
            engine::Object::DestroyImmediate(joint);
            // A bone with two joints comes round twice; the second time no rigidbody is left and
            // nothing happens.
            DestroyIfPresent<engine::Rigidbody>(*bone);
        }
    }
    UpdateCollisionBehaviours();
    UpdateAnimatorObjectValues(_currentCharAnimator.get());
}

// A joint is what marks an object as part of the ragdoll here. The tag outlasts the joint, so
// later runs still find the bone. An object without a joint counts only if it already carries the
// tag.
void CharacterBundleHandler::TagRagdollSceneObjects() {
    for (engine::Joint* joint : _mainBundleRoot->GetComponentsInChildren<engine::Joint>(true)) {
        joint->sceneObject()->SetTag(_ragdollTag);
        SetLayer(*joint->sceneObject(), _ragdollLayer, "_ragdollLayer");
    }
}

// Works from the tag and not from the joints, which may be gone by now. Each bone gets its
// components once, however often this runs.
void CharacterBundleHandler::UpdateCollisionBehaviours() {
    for (engine::SceneObject* part : TaggedUnder(*_mainBundleRoot, _ragdollTag)) {
        auto* detectable = KSceneObjectExtension::AddOrGetComponent<kestrun::CollisionDetectable>(*part);
        KSceneObjectExtension::AddOrGetComponent<kestrun::CollisionDetector>(*part);
        KSceneObjectExtension::AddOrGetComponent<kestrun::CharacterBodyPart>(*part)->InsertCollidersOnObject();
        // Called last, when the detector and the body part with its colliders are already in place
        // on the object.
        detectable->GetOnObject();
    }
}

// Clears the tagged bones of what an earlier build left and then builds afresh. The bones are
// found by the tags of that earlier run, so changing _ragdollTag in between means the old bones
// are not cleared.
void CharacterBundleHandler::UpdateNonPuppetToCreatedWithPuppet() {
    for (engine::SceneObject* part : TaggedUnder(*_mainBundleRoot, _ragdollTag)) {
        DestroyIfPresent<kestrun::CollisionDetectable>(*part);
        DestroyIfPresent<kestrun::CollisionDetector>(*part);
        DestroyIfPresent<kestrun::CharacterBodyPart>(*part);
        DestroyIfPresent<engine::Collider>(*part);
    }
    // Comes after the whole loop, so the components it adds to a bone are not stripped again.
    CreateFromScratch();
}

// Each path of OnRun that gets past the root check ends up here, so it must bear repetition: it
// reuses the components it finds and overwrites their values. Changes made by hand to the culling
// mode, the capsule's size or the interpolation are lost at the next run.
void CharacterBundleHandler::UpdateAnimatorObjectValues(engine::Animator* animator) {
    if (animator == nullptr) {
        engine::Debug::LogError("CharacterBundleHandler: no animator under the bundle; its values were not set", this);
        return;
    }
    engine::SceneObject& animated = *animator->sceneObject();
    // Both are marked before the first change to them, so that the undo record can hold the
    // earlier state.
    MarkUndo(&animated, "CharBundle-AnimatorSceneObject");
    MarkUndo(animator, "CharBundle-Animator");
    SetLayer(animated, _controllerLayer, "_controllerLayer");
    auto* body = KSceneObjectExtension::AddOrGetComponent<kestrun::HumanoidBodyTransform>(animated);
    body->SetAnimator(animator);
    // Follows SetAnimator, so the bones belong to the animator of this run even when the component
    // was already there.
    body->InsertBones();
    // The container is optional; without it the body is just not published under this key.
    if (_editorObjectContainer) _editorObjectContainer->SetValue("HumanoidBodyTransform", body);
    // Keeps the bones moving while the character is out of view, so the collision parts on them
    // follow the motion.
    animator->cullingMode = engine::AnimatorCullingMode::AlwaysAnimate;
    KSceneObjectExtension::AddOrGetComponent<engine::AnimationPlayer>(animated);
    KSceneObjectExtension::AddOrGetComponent<kestrun::VBOList>(animated);
    KSceneObjectExtension::AddOrGetComponent<kestrun::AnimatorMotion>(animated);
    // Only the capsule, the rigidbody and the owner pointer depend on this object; the animator's
    // values above are already set.
    if (!_charRigidbodyParent) {
        engine::Debug::LogError("CharacterBundleHandler: _charRigidbodyParent is not set; no capsule or body", this);
        return;
    }
    engine::SceneObject& holder = *_charRigidbodyParent;
    auto* capsule = KSceneObjectExtension::AddOrGetComponent<engine::CapsuleCollider>(holder);
    MarkUndo(capsule, "CharBundle-CapsuleCollider");
    // The centre lies at half the height, 1.85 / 2 = 0.925, so the capsule reaches from the
    // holder's origin up to 1.85. Change height and centre together, or the character floats or
    // sinks.
    capsule->height = 1.85f;
    capsule->radius = 0.34f;
    capsule->center = {0.0f, 0.925f, 0.0f};
    auto* rigidbody = KSceneObjectExtension::AddOrGetComponent<engine::Rigidbody>(holder);
    MarkUndo(rigidbody, "CharBundle-Rigidbody");
    rigidbody->interpolation = _rigidbodyInterpolation;
    KSceneObjectExtension::AddOrGetComponent<kestrun::ColliderOwnerPointer>(holder);
}

void CharacterBundleHandler::RunAutomatablesUnderAnimator() {
    if (!_currentCharAnimator) return;
    // The handler is such a step itself. If it sits under the animator, running it here would
    // start OnRun again while created_ is still false on the first run, and it would never end.
    for (kestrun::TemplateAutomatable* step :
         _currentCharAnimator->sceneObject()->GetComponentsInChildren<kestrun::TemplateAutomatable>(true))
        if (step != this) step->Run();
}

void CharacterBundleHandler::Describe(engine::TypeBuilder<CharacterBundleHandler>& t) {
    using H = CharacterBundleHandler;
    using engine::FieldAccess;
    // The handler's flag created_ goes by the name _created here; the other members are registered
    // under their own names.
    t.Base<kestrun::TemplateAutomatable>()
        .Field<&H::_editorObjectContainer>("_editorObjectContainer", FieldAccess::Private)
        .Field<&H::_mainBundleRoot>("_mainBundleRoot", FieldAccess::Private)
        .Field<&H::_charRigidbodyParent>("_charRigidbodyParent", FieldAccess::Private)
        .Field<&H::_isPuppetCharacter>("_isPuppetCharacter", FieldAccess::Private)
        .Field<&H::_removeJoints>("_removeJoints", FieldAccess::Private)
        .Field<&H::_ragdollTag>("_ragdollTag", FieldAccess::Private)
        .Field<&H::_controllerLayer>("_controllerLayer", FieldAccess::Private)
        .Field<&H::_ragdollLayer>("_ragdollLayer", FieldAccess::Private)
        .Field<&H::_rigidbodyInterpolation>("_rigidbodyInterpolation", FieldAccess::Private)
        .Field<&H::_characterMovementSetup>("_characterMovementSetup", FieldAccess::Private)
        .Field<&H::created_>("_created", FieldAccess::Private)
        .Field<&H::_currentCharAnimator>("_currentCharAnimator", FieldAccess::Private);
}

// Aims the right hand's grab point by bending a chain from the spine to the hand. The weights rise
// along it, from 0.3 at the middle spine to 1.0 at the lower arm and hand, so the torso gives way
// less than the arm.
void AimIKRightHandGrabAutomatable::OnRun() {
    kestrun::TemplateAutomatable::OnRun();
    kestrun::HumanoidBodyTransform* body = BodyUnder(RootTransform.get(), *this);
    // A missing body has been logged by BodyUnder; a missing solver ends the step silently.
    if (body == nullptr || !AimIK) return;
    AimIK->aimTransform = body->HandRightGrab();
    // Assigns the whole list, so another run replaces the bones instead of appending five more.
    AimIK->bones = {{body->MiddleSpine(), 0.3f},
                    {body->UpperSpine(), 0.6f},
                    {body->RightUpperArm(), 0.7f},
                    {body->RightLowerArm(), 1.0f},
                    {body->RightHand(), 1.0f}};
}

void AimIKRightHandGrabAutomatable::Describe(engine::TypeBuilder<AimIKRightHandGrabAutomatable>& t) {
    using A = AimIKRightHandGrabAutomatable;
    t.Base<kestrun::TemplateAutomatable>().Field<&A::RootTransform>("RootTransform").Field<&A::AimIK>("AimIK");
}

// Takes its bones straight from the animator, so unlike the right-hand step it needs no
// HumanoidBodyTransform.
void AimIKSpineAutomatable::OnRun() {
    kestrun::TemplateAutomatable::OnRun();
    auto* animator = RootTransform ? RootTransform->sceneObject()->GetComponentInChildren<engine::Animator>(true) : nullptr;
    if (animator == nullptr || !AimIK) {
        engine::Debug::LogError("AimIKSpineAutomatable needs an animator under RootTransform and an AimIK", this);
        return;
    }
    // An existing targeter is kept, but it is parented and placed again below, so a changed parent
    // bone or angle takes effect on the next run.
    if (!SpineTargeter) SpineTargeter = engine::SceneObject::Create("SpineTargeter")->transform();
    SpineTargeter->SetParent(animator->GetBoneTransform(SpineTargeterParent));
    // The parent has to be set first, as local values are relative to it; zero puts the targeter
    // exactly on the bone.
    SpineTargeter->SetLocalPosition({});
    SpineTargeter->SetLocalEulerAngles(SpineTargetLocalAngles);
    AimIK->aimTransform = SpineTargeter;
    // The bones are appended one by one, so without clearing, a second run would leave six entries
    // for three bones.
    AimIK->bones.clear();
    for (engine::HumanBone bone : {engine::HumanBone::Spine, engine::HumanBone::Chest, engine::HumanBone::UpperChest})
        AimIK->bones.push_back({animator->GetBoneTransform(bone), 1.0f});
}

void AimIKSpineAutomatable::Describe(engine::TypeBuilder<AimIKSpineAutomatable>& t) {
    using A = AimIKSpineAutomatable;
    t.Base<kestrun::TemplateAutomatable>()
        .Field<&A::RootTransform>("RootTransform")
        .Field<&A::SpineTargetLocalAngles>("SpineTargetLocalAngles")
        .Field<&A::AimIK>("AimIK")
        .Field<&A::SpineTargeter>("SpineTargeter")
        .Field<&A::SpineTargeterParent>("SpineTargeterParent");
}

// Makes a new target on each run and destroys the old one's whole object, so a placement or
// children given to the old target are lost. Both weights start at zero: the effector has no pull
// until other code raises them.
void IKFullBodyAutomatable::ReplaceTarget(engine::Ref<engine::Transform>& field, engine::IKEffector& effector,
                                          const char* name) {
    if (field) engine::Object::DestroyImmediate(field->sceneObject());
    field = engine::SceneObject::Create(name)->transform();
    // The target hangs under this step's own transform and not under the bone it is meant to
    // steer.
    field->SetParent(transform());
    effector.target = field;
    effector.positionWeight = 0.0f;
    effector.rotationWeight = 0.0f;
}

// Copies the body's bones into the solver's reference set and then gives the five effectors their
// targets. Without a body or a solver it returns before any old target is destroyed.
void IKFullBodyAutomatable::OnRun() {
    kestrun::TemplateAutomatable::OnRun();
    kestrun::HumanoidBodyTransform* body = BodyUnder(RootTransform.get(), *this);
    if (body == nullptr || !IK) return;
    engine::BipedReferences refs;
    refs.root = body->Root();
    refs.pelvis = body->Hips();
    refs.head = body->Head();
    refs.leftThigh = body->LeftThigh();
    refs.leftCalf = body->LeftCalf();
    refs.leftFoot = body->LeftFoot();
    refs.rightThigh = body->RightThigh();
    refs.rightCalf = body->RightCalf();
    refs.rightFoot = body->RightFoot();
    refs.leftUpperArm = body->LeftUpperArm();
    refs.leftForearm = body->LeftLowerArm();
    refs.leftHand = body->LeftHand();
    refs.rightUpperArm = body->RightUpperArm();
    refs.rightForearm = body->RightLowerArm();
    refs.rightHand = body->RightHand();
    // Listed from the lowest spine bone upwards.
    refs.spine = {body->LowerSpine(), body->MiddleSpine(), body->UpperSpine()};
    IK->SetReferences(refs, body->Hips());
    ReplaceTarget(BodyEffectorTarget, IK->bodyEffector, "IKFB_BodyEffectorTarget");
    ReplaceTarget(RightHandEffectorTarget, IK->rightHandEffector, "IKFB_RightHandEffectorTarget");
    ReplaceTarget(LeftHandEffectorTarget, IK->leftHandEffector, "IKFB_LeftHandEffectorTarget");
    ReplaceTarget(RightFootEffectorTarget, IK->rightFootEffector, "IKFB_RightFootEffectorTarget");
    ReplaceTarget(LeftFootEffectorTarget, IK->leftFootEffector, "IKFB_LeftFootEffectorTarget");
}

void IKFullBodyAutomatable::Describe(engine::TypeBuilder<IKFullBodyAutomatable>& t) {
    using A = IKFullBodyAutomatable;
    t.Base<kestrun::TemplateAutomatable>()
        .Field<&A::RootTransform>("RootTransform")
        .Field<&A::IK>("IK")
        .Field<&A::BodyEffectorTarget>("BodyEffectorTarget")
        .Field<&A::RightHandEffectorTarget>("RightHandEffectorTarget")
        .Field<&A::RightFootEffectorTarget>("RightFootEffectorTarget")
        .Field<&A::LeftHandEffectorTarget>("LeftHandEffectorTarget")
        .Field<&A::LeftFootEffectorTarget>("LeftFootEffectorTarget");
}

// Has no root field: it looks upwards for the animator and from there downwards for the body, so
// the step must be placed within the animator's hierarchy.
void IKHandStickAutomatable::OnRun() {
    kestrun::TemplateAutomatable::OnRun();
    auto* animator = sceneObject()->GetComponentInParent<engine::Animator>(true);
    // A missing animator is passed on as a null root, which lets BodyUnder do the logging.
    kestrun::HumanoidBodyTransform* body = BodyUnder(animator != nullptr ? animator->transform() : nullptr, *this);
    if (body == nullptr || !IK) return;
    // IsLeft picks the side for all three bones, so the chain cannot mix left and right.
    IK->bone1 = {IsLeft ? body->LeftUpperArm() : body->RightUpperArm(), UpperArmWeight};
    IK->bone2 = {IsLeft ? body->LeftLowerArm() : body->RightLowerArm(), LowerArmWeight};
    IK->bone3 = {IsLeft ? body->LeftHand() : body->RightHand(), HandWeight};
    // Made once and kept, so a placement given to it survives later runs. The name is fixed at
    // that moment: switching IsLeft later changes the bones, but a target called SelfieIKLeft
    // keeps its name.
    if (!_generatedTarget) {
        _generatedTarget = engine::SceneObject::Create(std::string("SelfieIK") + (IsLeft ? "Left" : "Right"))->transform();
        _generatedTarget->SetParent(transform());
    }
    IK->target = _generatedTarget;
}

void IKHandStickAutomatable::Describe(engine::TypeBuilder<IKHandStickAutomatable>& t) {
    using A = IKHandStickAutomatable;
    t.Base<kestrun::TemplateAutomatable>()
        .Field<&A::_generatedTarget>("_generatedTarget", engine::FieldAccess::Private)
        .Field<&A::IsLeft>("IsLeft")
        .Field<&A::IK>("IK")
        .Field<&A::UpperArmWeight>("UpperArmWeight")
        .Field<&A::LowerArmWeight>("LowerArmWeight")
        .Field<&A::HandWeight>("HandWeight");
}

void HumanoidBodyHandlingAutomatable::OnRun() {
    kestrun::TemplateAutomatable::OnRun();
    FillBodyPreset(RootTransform.get(), HumanoidBodyVBO.get(), *this);
}

void HumanoidBodyHandlingAutomatable::Describe(engine::TypeBuilder<HumanoidBodyHandlingAutomatable>& t) {
    using A = HumanoidBodyHandlingAutomatable;
    t.Base<kestrun::TemplateAutomatable>()
        .Field<&A::RootTransform>("RootTransform")
        .Field<&A::HumanoidBodyVBO>("HumanoidBodyVBO");
}

// Shares FillBodyPreset with the step above, so both treat missing input alike and differ in the
// preset they fill.
void LiteHumanoidBodyHandlingAutomatable::OnRun() {
    kestrun::TemplateAutomatable::OnRun();
    FillBodyPreset(RootTransform.get(), HumanoidBodyVBO.get(), *this);
}

void LiteHumanoidBodyHandlingAutomatable::Describe(engine::TypeBuilder<LiteHumanoidBodyHandlingAutomatable>& t) {
    using A = LiteHumanoidBodyHandlingAutomatable;
    t.Base<kestrun::TemplateAutomatable>()
        .Field<&A::RootTransform>("RootTransform")
        .Field<&A::HumanoidBodyVBO>("HumanoidBodyVBO");
}

// Hands the two grab points to the overrider under their keys, so other code can reach them
// without knowing the skeleton. A missing body and a missing overrider are logged separately, and
// in both cases nothing is added.
void GrabPointVariableAutomatable::OnRun() {
    kestrun::TemplateAutomatable::OnRun();
    kestrun::HumanoidBodyTransform* body = BodyUnder(RootTransform.get(), *this);
    if (body == nullptr) return;
    if (!_variableOverrider) {
        engine::Debug::LogError("GrabPointVariableAutomatable: _variableOverrider is not set", this);
        return;
    }
    _variableOverrider->Add(_leftGrabCVK.get(), body->HandLeftGrab());
    _variableOverrider->Add(_rightGrabCVK.get(), body->HandRightGrab());
    // The equip keys are entered with null: they are present from the start but refer to no
    // object.
    _variableOverrider->Add(_leftHandEquip.get(), nullptr);
    _variableOverrider->Add(_rightHandEquip.get(), nullptr);
}

void GrabPointVariableAutomatable::Describe(engine::TypeBuilder<GrabPointVariableAutomatable>& t) {
    using A = GrabPointVariableAutomatable;
    using engine::FieldAccess;
    t.Base<kestrun::TemplateAutomatable>()
        .Field<&A::RootTransform>("RootTransform")
        .Field<&A::_variableOverrider>("_variableOverrider", FieldAccess::Private)
        .Field<&A::_leftGrabCVK>("_leftGrabCVK", FieldAccess::Private)
        .Field<&A::_rightGrabCVK>("_rightGrabCVK", FieldAccess::Private)
        .Field<&A::_leftHandEquip>("_leftHandEquip", FieldAccess::Private)
        .Field<&A::_rightHandEquip>("_rightHandEquip", FieldAccess::Private);
}

// A new kind of step needs a line here besides its Describe. CharacterMovementSetup, the plain
// value among them, is the one registered with an explicit name.
void RegisterCharacterSetupSteps() {
    engine::RegisterType<GrabPointVariableAutomatable>();
    engine::RegisterType<CharacterMovementSetup>("CharacterMovementSetup");
    engine::RegisterType<CharacterBundleHandler>();
    engine::RegisterType<AimIKRightHandGrabAutomatable>();
    engine::RegisterType<AimIKSpineAutomatable>();
    engine::RegisterType<IKFullBodyAutomatable>();
    engine::RegisterType<IKHandStickAutomatable>();
    engine::RegisterType<HumanoidBodyHandlingAutomatable>();
    engine::RegisterType<LiteHumanoidBodyHandlingAutomatable>();
}

} // namespace game
