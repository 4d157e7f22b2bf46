// The character set-up steps run as content tools on a model bundle with a
// real ragdoll: the first run builds the character, a second run only
// refreshes it, switching to a puppet rebuilds the ragdoll parts, and the
// IK steps wire the solvers to the bones once; the humanoid-body steps fill
// the bone presets from the animator.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_player.h"
#include "engine/animation/animator.h"
#include "engine/animation/avatar.h"
#include "engine/animation/ik_full_body.h"
#include "engine/animation/ik_solvers.h"
#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/layer_mask.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "framework/actors/body/humanoid_body_transform.h"
#include "framework/blackboards/overriders/object_variable_overrider.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/detection/ownership/character_body_part.h"
#include "framework/detection/ownership/collider_owner_pointer.h"
#include "framework/detection/ownership/collision_detectable.h"
#include "framework/detection/triggers/collision_detector.h"
#include "framework/variables/key_families/engine_keys.h"
#include "game/rope/characters/character_setup_steps.h"

namespace game {
namespace {

using engine::SceneObject;

// A bundle: an armature with a bone map; the spine and the right arm are
// jointed ragdoll bones, the hips the ragdoll's root body.
class SetupStepsTest : public testing::Test {
protected:
    // Playing is switched off so the steps run as content tools. The two layer names are
    // registered before SetLayers refers to them below.
    void SetUp() override {
        engine::Application::SetPlaying(false);
        engine::LayerMask::SetLayerName(8, "Ragdoll");
        engine::LayerMask::SetLayerName(9, "Controller");
        bundle = SceneObject::Create("Bundle");
        // The controller is an object of its own beside the bundle, so what the handler builds on
        // it stays apart from the armature.
        controller = SceneObject::Create("Controller");
        animator = SceneObject::Create("Armature")->AddComponent<engine::Animator>();
        animator->transform()->SetParent(bundle->transform());
        auto* avatar = engine::DataAsset::Create<engine::Avatar>();
        using engine::HumanBone;
        // The map holds the spine and the right arm but no left side, head or legs. The tests rely
        // on these gaps, for instance for a left grab point that stays empty.
        avatar->bones = {{HumanBone::Hips, "Hips"},          {HumanBone::Spine, "Spine"},
                         {HumanBone::Chest, "Chest"},        {HumanBone::UpperChest, "UpperChest"},
                         {HumanBone::RightUpperArm, "RightArm"}, {HumanBone::RightLowerArm, "RightForeArm"},
                         {HumanBone::RightHand, "RightHand"}};
        animator->SetAvatar(avatar);
        // Bones are made from the root outwards, as a jointed bone connects to the body its parent
        // has at that moment. The hips have one for the spine; the upper chest has none, so the
        // arm's joint gets null.
        SceneObject* hips = Bone("Hips", animator->sceneObject(), false);
        SceneObject* spine = Bone("Spine", hips, true);
        SceneObject* chest = Bone("Chest", spine, false);
        SceneObject* upper = Bone("UpperChest", chest, false);
        SceneObject* arm = Bone("RightArm", upper, true);
        SceneObject* forearm = Bone("RightForeArm", arm, false);
        SceneObject* hand = Bone("RightHand", forearm, false);
        // The grab point is a child of the hand and is absent from the avatar, so the steps have
        // to find it in the hierarchy and not through the bone map.
        Bone("RightHand_grab", hand, false);
        handler = bundle->AddComponent<CharacterBundleHandler>();
        handler->SetLayers("Controller", "Ragdoll");
    }
    // The playing flag and the layer names belong to the engine and outlive the fixture, so they
    // are put back for the tests that follow.
    void TearDown() override {
        engine::Application::SetPlaying(true);
        engine::LayerMask::ResetNames();
    }
    SceneObject* Bone(const std::string& name, SceneObject* parent, bool jointed) {
        SceneObject* bone = SceneObject::Create(name);
        bone->transform()->SetParent(parent->transform());
        bone->transform()->SetLocalPosition({0, 0.2f, 0});
        // A jointed bone gets a body, a collider and a hinge: the parts that a puppet switch or
        // the removal of joints later takes away.
        if (jointed) {
            bone->AddComponent<engine::Rigidbody>();
            bone->AddComponent<engine::SphereCollider>()->radius = 0.1f;
            bone->AddComponent<engine::HingeJoint>()->SetConnectedBody(parent->GetComponent<engine::Rigidbody>());
        }
        // The hips get a body without a joint. That lets the tests tell apart steps that go by the
        // joint from steps that go by the body.
        if (name == "Hips") bone->AddComponent<engine::Rigidbody>();
        return bone;
    }
    static SceneObject* Find(const std::string& name) { return SceneObject::Find(name); }
    // Also counts derived types, so asking for Joint finds the HingeJoint and asking for Collider
    // finds the SphereCollider made in Bone.
    template <class T>
    static size_t Count(SceneObject* object) {
        return object->GetComponents<T>().size();
    }

    SceneObject* bundle = nullptr;
    SceneObject* controller = nullptr;
    engine::Animator* animator = nullptr;
    CharacterBundleHandler* handler = nullptr;
};

TEST_F(SetupStepsTest, TheFirstRunBuildsTheCharacterAndASecondOnlyRefreshesIt) {
    // The third argument makes the character a puppet and the fourth removes the ragdoll's joints.
    // Both are off here, which gives the plain build.
    handler->Configure(bundle, controller, false, false);
    handler->Run();
    ASSERT_TRUE(handler->Created());
    for (const char* part : {"Spine", "RightArm"}) {
        SceneObject* bone = Find(part);
        EXPECT_EQ(bone->tag(), "CharacterRagdoll") << part;
        EXPECT_EQ(bone->layer(), 8) << part;
        EXPECT_EQ(Count<kestrun::CollisionDetectable>(bone), 1u) << part;
        EXPECT_EQ(Count<kestrun::CollisionDetector>(bone), 1u) << part;
        EXPECT_EQ(Count<kestrun::CharacterBodyPart>(bone), 1u) << part;
    }
    EXPECT_NE(Find("Hips")->tag(), "CharacterRagdoll") << "no joint, no ragdoll part";
    SceneObject* armature = animator->sceneObject();
    // The armature goes to layer 9, the controller's, while the ragdoll bones below it are on
    // layer 8. Setting one layer for the whole hierarchy would break this.
    EXPECT_EQ(armature->layer(), 9);
    auto* body = armature->GetComponent<kestrun::HumanoidBodyTransform>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->RightHand(), Find("RightHand")->transform());
    EXPECT_NE(armature->GetComponent<engine::AnimationPlayer>(), nullptr);
    auto* capsule = controller->GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FLOAT_EQ(capsule->height, 1.85f);
    EXPECT_FLOAT_EQ(capsule->radius, 0.34f);
    // Half the height, 1.85 / 2, which puts the bottom of the capsule at the controller's origin.
    EXPECT_FLOAT_EQ(capsule->center.y, 0.925f);
    EXPECT_EQ(controller->GetComponent<engine::Rigidbody>()->interpolation, engine::RigidbodyInterpolation::Interpolate);
    EXPECT_NE(controller->GetComponent<kestrun::ColliderOwnerPointer>(), nullptr);

    // Changed by hand so that the second run has something to correct. The same pointer is read
    // afterwards, so the run must reuse this capsule and not swap it for a new one.
    capsule->height = 3.0f;
    handler->Run();
    EXPECT_FLOAT_EQ(capsule->height, 1.85f) << "the refresh sets the values again";
    EXPECT_EQ(Count<engine::CapsuleCollider>(controller), 1u);
    EXPECT_EQ(Count<kestrun::HumanoidBodyTransform>(armature), 1u);
    // The counts stay at one because the second run finds the components of the first before it
    // would add its own.
    EXPECT_EQ(Count<kestrun::CollisionDetectable>(Find("Spine")), 1u);
    EXPECT_EQ(Count<engine::Joint>(Find("Spine")), 1u);
}

TEST_F(SetupStepsTest, RemovingJointsTakesTheirBodiesAndAPuppetSwitchRebuildsTheParts) {
    handler->Configure(bundle, controller, false, false);
    handler->Run();
    // Kept for its address alone: the rebuild replaces this component, so the pointer is compared
    // later but not read through.
    kestrun::CharacterBodyPart* before = Find("Spine")->GetComponent<kestrun::CharacterBodyPart>();
    // Same bundle and handler, now as a puppet. The change of mode is what forces a rebuild, since
    // a run with unchanged settings keeps the parts.
    handler->Configure(bundle, controller, true, false);
    handler->Run();
    SceneObject* spine = Find("Spine");
    EXPECT_EQ(Count<engine::Collider>(spine), 0u) << "the puppet brings its own colliders";
    EXPECT_EQ(Count<kestrun::CharacterBodyPart>(spine), 1u);
    EXPECT_NE(spine->GetComponent<kestrun::CharacterBodyPart>(), before) << "rebuilt, not kept";
    EXPECT_EQ(Count<engine::Joint>(spine), 1u) << "a puppet keeps its joints";

    SceneObject* other = SceneObject::Create("Other");
    // Moves the armature with its bones under a new root, so a second handler can strip the same
    // skeleton with settings of its own.
    animator->transform()->SetParent(other->transform());
    auto* stripped = other->AddComponent<CharacterBundleHandler>();
    stripped->SetLayers("Controller", "Ragdoll");
    // The controller is null here. That is logged, and the removal of the joints goes ahead all
    // the same.
    stripped->Configure(other, nullptr, false, true);
    // Has to exist before the run, as it collects what is logged from here on.
    engine::LogCapture log;
    stripped->Run();
    EXPECT_EQ(Count<engine::Joint>(Find("RightArm")), 0u);
    EXPECT_EQ(Count<engine::Rigidbody>(Find("RightArm")), 0u) << "the joint's body goes with it";
    // The hips had a body but no joint, so theirs stays: a body is removed together with a joint
    // and not for itself.
    EXPECT_EQ(Count<engine::Rigidbody>(Find("Hips")), 1u);
    EXPECT_TRUE(log.ContainsSubstring("_charRigidbodyParent is not set"));
}

TEST_F(SetupStepsTest, IKStepsWireTheSolversAndASecondRunReusesWhatTheyMade) {
    handler->Configure(bundle, controller, false, false);
    SceneObject* rig = SceneObject::Create("IKRig");
    // Placing the rig under the animator makes its steps part of the handler's run. With the two
    // handler runs and the direct calls below, the spine and stick steps run three times and the
    // grab step twice.
    rig->transform()->SetParent(animator->transform());
    auto* spineAim = rig->AddComponent<engine::AimIK>();
    auto* spineStep = rig->AddComponent<AimIKSpineAutomatable>();
    spineStep->RootTransform = bundle->transform();
    spineStep->AimIK = spineAim;
    auto* handAim = rig->AddComponent<engine::AimIK>();
    auto* grabStep = rig->AddComponent<AimIKRightHandGrabAutomatable>();
    grabStep->RootTransform = bundle->transform();
    grabStep->AimIK = handAim;
    auto* limb = rig->AddComponent<engine::LimbIK>();
    auto* stick = rig->AddComponent<IKHandStickAutomatable>();
    stick->IK = limb;
    // An unusual weight, so that finding it on the limb's third bone proves the step copied it.
    stick->HandWeight = 0.5f;

    handler->Run(); // the steps under the animator run after the build
    handler->Run();
    spineStep->Run();
    stick->Run();
    ASSERT_TRUE(spineStep->SpineTargeter);
    // The step creates this targeter itself, under the upper chest, so the aim follows the torso.
    EXPECT_EQ(spineStep->SpineTargeter->parent(), Find("UpperChest")->transform());
    EXPECT_EQ(spineAim->aimTransform.get(), spineStep->SpineTargeter.get());
    // Still three after three runs, so the step fills the list afresh and does not append to it;
    // appending would give nine.
    ASSERT_EQ(spineAim->bones.size(), 3u);
    EXPECT_EQ(spineAim->bones[0].transform.get(), Find("Spine")->transform());
    // The hand aims along its grab point and not along the hand bone.
    EXPECT_EQ(handAim->aimTransform.get(), Find("RightHand_grab")->transform());
    ASSERT_EQ(handAim->bones.size(), 5u);
    EXPECT_FLOAT_EQ(handAim->bones[2].weight, 0.7f);
    // The stick step was given no bones. It finds the right arm itself and fills the limb's chain
    // from it.
    EXPECT_EQ(limb->bone1.transform.get(), Find("RightArm")->transform());
    EXPECT_FLOAT_EQ(limb->bone3.weight, 0.5f);
    ASSERT_NE(stick->GeneratedTarget(), nullptr);
    EXPECT_EQ(stick->GeneratedTarget()->sceneObject()->name(), "SelfieIKRight");
    EXPECT_EQ(limb->target.get(), stick->GeneratedTarget());
    // The generated target hangs under the rig, where a later run finds it again instead of adding
    // a second one.
    EXPECT_EQ(rig->transform()->childCount(), 1) << "one generated target after three runs";
    EXPECT_EQ(Find("UpperChest")->transform()->childCount(), 2) << "the arm and one spine targeter";
}

TEST_F(SetupStepsTest, TheFullBodyStepReplacesItsFiveTargetsAtZeroWeight) {
    handler->Configure(bundle, controller, false, false);
    handler->Run();
    // The rig is added after the handler's run, so this step runs just when the test calls it,
    // twice.
    SceneObject* rig = SceneObject::Create("FullBody");
    rig->transform()->SetParent(animator->transform());
    auto* ik = rig->AddComponent<engine::FullBodyBipedIK>();
    auto* step = rig->AddComponent<IKFullBodyAutomatable>();
    step->RootTransform = bundle->transform();
    step->IK = ik;
    step->Run();
    // Raised between the runs so that the second run has a weight to bring back to zero. Without
    // this the check below could pass on untouched defaults.
    ik->rightHandEffector.positionWeight = 1.0f;
    // The old target's address, kept for comparison alone, because the second run removes that
    // target.
    const engine::Transform* firstHand = step->RightHandEffectorTarget.get();
    step->Run();
    EXPECT_EQ(ik->references().pelvis.get(), Find("Hips")->transform());
    EXPECT_EQ(ik->rootNode(), Find("Hips")->transform());
    EXPECT_EQ(ik->references().rightForearm.get(), Find("RightForeArm")->transform());
    // Unlike the spine targeter and the stick's target, which are reused, these targets are made
    // anew at each run.
    EXPECT_FALSE(step->RightHandEffectorTarget.get() == firstHand) << "a new target";
    const std::vector<std::string> names = {"IKFB_BodyEffectorTarget", "IKFB_RightHandEffectorTarget",
                                            "IKFB_LeftHandEffectorTarget", "IKFB_RightFootEffectorTarget",
                                            "IKFB_LeftFootEffectorTarget"};
    ASSERT_EQ(rig->transform()->childCount(), 5) << "the old targets are gone";
    // The order of the children is checked too: the body first, then the hands, then the feet,
    // right before left.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rig->transform()->GetChild(i)->sceneObject()->name(), names[i]);
    // The bundle has no left hand and no feet, yet their effectors get targets as well. With both
    // weights at zero a fresh target does not pull on the pose until something raises them.
    for (const engine::IKEffector* e : {&ik->bodyEffector, &ik->rightHandEffector, &ik->leftHandEffector,
                                        &ik->rightFootEffector, &ik->leftFootEffector}) {
        EXPECT_EQ(e->positionWeight, 0.0f);
        EXPECT_EQ(e->rotationWeight, 0.0f);
        EXPECT_TRUE(e->target);
    }
    // The effector must point at the target of the second run; one left on the first would refer
    // to a removed object.
    EXPECT_EQ(ik->rightHandEffector.target.get(), step->RightHandEffectorTarget.get());
}

TEST_F(SetupStepsTest, GrabPointsGoIntoTheOverriderOnceHowEverOftenTheStepRuns) {
    handler->Configure(bundle, controller, false, false);
    handler->Run();
    auto* overrider = bundle->AddComponent<kestrun::ObjectVariableOverrider>();
    auto* step = bundle->AddComponent<GrabPointVariableAutomatable>();
    step->RootTransform = bundle->transform();
    std::vector<kestrun::CustomVariableKey<>*> keys;
    // The order matters: Configure takes the grab keys before the equip keys, left before right in
    // each pair, and the indexes below follow it.
    for (const char* id : {"LeftGrab", "RightGrab", "LeftEquip", "RightEquip"}) {
        auto* key = engine::DataAsset::Create<kestrun::TransformCVK>();
        key->SetOwnID(id);
        keys.push_back(key);
    }
    step->Configure(overrider, keys[0], keys[1], keys[2], keys[3]);
    step->Run();
    step->Run();
    // Two runs leave four entries and not eight. Keys whose bone is absent have an entry too,
    // which then holds null.
    ASSERT_EQ(overrider->InstallList.size(), 4u);
    EXPECT_EQ(overrider->Get(keys[1]), Find("RightHand_grab")->transform());
    EXPECT_EQ(overrider->Get(keys[0]), nullptr) << "no left hand in this bundle";
    // The last entry carries the last key, so the install list keeps the order given to Configure.
    EXPECT_EQ(overrider->InstallList[3].Key.get(), keys[3]);
}

// The bone presets come from tests/game/rope/characters/data: keys for the
// hips, the middle spine, the right hand and (full preset) its grab point;
// the other entries are ignorable.
class BodyPresetStepsTest : public SetupStepsTest {
protected:
    void SetUp() override {
        // The base set-up comes first: it switches playing off and builds the bundle before any
        // preset is loaded.
        SetupStepsTest::SetUp();
        engine::Resources::Initialize("tests/game/rope/characters/data");
        SceneObject* presets = engine::Resources::LoadTemplate("templates/BodyPresets");
        ASSERT_NE(presets, nullptr);
        full = presets->GetComponent<kestrun::HumanoidBodyVBO>();
        lite = presets->GetComponent<kestrun::LiteHumanoidBodyVBO>();
        ASSERT_TRUE(full != nullptr && lite != nullptr);
    }
    // The bone each key holds once the preset is installed on a fresh blackboard.
    template <class Preset>
    std::vector<const engine::Transform*> Installed(Preset& preset, const std::vector<std::string>& ids) {
        // A new board for each call, so the values come from the preset as it is now and not from
        // an earlier install.
        auto* board = SceneObject::Create("Board")->AddComponent<kestrun::VariableBlackboard>();
        board->InitializeStandard();
        preset.ApplyOverrides(*board);
        std::vector<const engine::Transform*> bones;
        for (const std::string& id : ids) {
            auto* key = engine::Resources::Load<kestrun::TransformCVK>("keys/" + id);
            // A key that cannot be loaded, a key that is not on the board and a variable without a
            // bone all come back as null, in the place of their ID, so the result keeps the length
            // and order of the list.
            auto variable = key == nullptr ? nullptr : key->Get(board);
            bones.push_back(variable == nullptr ? nullptr : variable->Value().get());
        }
        return bones;
    }
    // Turns names into the transforms to expect. Each name must exist in the bundle, as the found
    // object is used without a check.
    std::vector<const engine::Transform*> Bones(const std::vector<std::string>& names) {
        std::vector<const engine::Transform*> bones;
        for (const std::string& name : names) bones.push_back(Find(name)->transform());
        return bones;
    }

    // Being a member, the capture starts before SetUp runs, so errors logged while the presets
    // load are counted too.
    engine::LogCapture log;
    kestrun::HumanoidBodyVBO* full = nullptr;
    kestrun::LiteHumanoidBodyVBO* lite = nullptr;
};

TEST_F(BodyPresetStepsTest, TheBodyStepsFillTheirPresetWithTheAnimatorsBonesTheSameOnEveryRun) {
    auto* fullStep = bundle->AddComponent<HumanoidBodyHandlingAutomatable>();
    // The step looks for the animator below this transform, and the armature is a child of the
    // bundle.
    fullStep->RootTransform = bundle->transform();
    fullStep->HumanoidBodyVBO = full;
    auto* liteStep = bundle->AddComponent<LiteHumanoidBodyHandlingAutomatable>();
    liteStep->RootTransform = bundle->transform();
    liteStep->HumanoidBodyVBO = lite;
    const std::vector<std::string> fullIds = {"hips", "spineMid", "handRight", "handRightGrab"};
    const std::vector<std::string> liteIds = {"hips", "spineMid", "handRight"};
    // Without this check, bones already stored in the preset's data could pass for the work of the
    // step.
    EXPECT_EQ(Installed(*full, fullIds), (std::vector<const engine::Transform*>(4, nullptr))) << "empty before a run";

    // The second pass starts from a preset that is already filled, and must leave the same bones
    // in it.
    for (int run = 0; run < 2; ++run) {
        fullStep->Run();
        liteStep->Run();
        // The middle spine comes from the Chest bone, and the grab point from the child of the
        // right hand. The lite preset is checked without a grab point.
        EXPECT_EQ(Installed(*full, fullIds), Bones({"Hips", "Chest", "RightHand", "RightHand_grab"})) << run;
        EXPECT_EQ(Installed(*lite, liteIds), Bones({"Hips", "Chest", "RightHand"})) << run;
    }
    // Zero errors over both runs. On failure the first captured text is printed, with a guard for
    // an empty log.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
}

TEST_F(BodyPresetStepsTest, ABodyStepWithoutAnimatorOrPresetIsLoggedAndChangesNothing) {
    // Here the animator can be found but there is no preset to fill.
    auto* noPreset = bundle->AddComponent<HumanoidBodyHandlingAutomatable>();
    noPreset->RootTransform = bundle->transform();
    noPreset->Run();
    // The opposite case: a preset is given, but nothing under the controller carries an animator.
    auto* noAnimator = controller->AddComponent<LiteHumanoidBodyHandlingAutomatable>();
    noAnimator->RootTransform = controller->transform();
    noAnimator->HumanoidBodyVBO = lite;
    noAnimator->Run();
    // One error for each step. Both cases are logged with the same text, which names the two
    // things the step needs.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.ContainsSubstring("needs an animator under RootTransform and a HumanoidBodyVBO"));
    // The lite preset was handed to the failed step, so this shows that the step left it empty.
    EXPECT_EQ(Installed(*lite, {"hips"}), (std::vector<const engine::Transform*>{nullptr}));
}

TEST_F(BodyPresetStepsTest, TheBodyStepsRemoveThemselvesWhenTheGamePlays) {
    // Undoes the fixture's setting before the components are added, so they come to life in a
    // playing game.
    engine::Application::SetPlaying(true);
    SceneObject* holder = SceneObject::Create("Holder");
    holder->AddComponent<HumanoidBodyHandlingAutomatable>();
    holder->AddComponent<LiteHumanoidBodyHandlingAutomatable>();
    // One frame is enough for both steps to be gone. They have neither a root nor a preset, so
    // their removal does not depend on being configured.
    engine::Application::Step(1.0f / 60.0f);
    EXPECT_EQ(holder->GetComponent<HumanoidBodyHandlingAutomatable>(), nullptr);
    EXPECT_EQ(holder->GetComponent<LiteHumanoidBodyHandlingAutomatable>(), nullptr);
}

} // namespace
} // namespace game
