// The character presets on the blackboard of
// tests/framework/effects/ai/data/scenes/Presets: install order, what a
// second application changes, runtime entries, the humanoid bone map and
// blackboards the presets leave alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/avatar.h"
#include "engine/content/resources.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/blackboards/dictionary/scriptable_variable_blackboard.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/effects/ai/character_presets.h"
#include "framework/effects/ai/humanoid_body_presets.h"
#include "framework/effects/ai/key_value_presets.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {
namespace {

// Applies preset components to a variable blackboard and checks which variables exist afterwards,
// in what order and with which values. The first fixture loads a character whose board starts
// without variables of its own, so whatever Ids lists was put there by the test. The controller
// fixture gives each preset a new board to keep their orders apart. The humanoid fixture adds a
// small rig, from which SetBones takes the transforms that ApplyOverrides then installs.
class PresetsTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Initialize("tests/framework/effects/ai/data");
        engine::Scene* scene = engine::SceneManager::LoadScene("Presets");
        ASSERT_NE(scene, nullptr);
        character = scene->GetRootGameObjects().front();
        board = character->GetComponent<VariableBlackboard>();
        board->InitializeStandard();
        // The streamed message is evaluated only when the assertion fails, that is when there is
        // at least one error, so front() never meets an empty list.
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Texts(engine::LogLevel::Error).front();
    }
    template <class K>
    static K* Key(const std::string& id) {
        return engine::Resources::Load<K>("keys/" + id + ".asset.json");
    }
    template <class K>
    auto Var(const std::string& id) const {
        // Gives the variable rather than its value, so a test can hold on to it across a second
        // application and write through it.
        return Key<K>(id)->Get(board);
    }
    // The variable ids of the blackboard, in the order they were added.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        // Pseudo keys are passed over, so the expected lists name plain variables only.
        for (const auto& [key, slot] : board->Dictionary())
            if (!key.IsPseudo()) ids.push_back(key.Key().VariableID());
        return ids;
    }

    engine::LogCapture log;
    engine::SceneObject* character = nullptr;
    VariableBlackboard* board = nullptr;
};

TEST_F(PresetsTest, EntriesInstallInTheTablesOrderNotTheDeclarationOrder) {
    // The presets are applied one after the other, so this one's ids come first. The whole list is
    // compared, which means that an extra, missing or moved entry in a preset's table fails the
    // test.
    character->GetComponent<BaseBodyLayerVBO>()->ApplyOverrides(*board);
    character->GetComponent<LivingVBO>()->ApplyOverrides(*board);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"groundLocomotion", "groundControl", "airControl", "disabledAbility",
                                               "dead", "reviving", "afterlife", "dying", "shouldDie"}));
    EXPECT_TRUE(Var<boolCVK>("groundLocomotion")->Value());
    EXPECT_FLOAT_EQ(Var<floatCVK>("airControl")->Value(), 0.25f);
}

TEST_F(PresetsTest, ARuntimeEntryInstallsItsVariableWithoutTheAuthoredValue) {
    character->GetComponent<LivingVBO>()->ApplyOverrides(*board);
    // The variable is there but holds false, the plain starting value of a bool, while the
    // ordinary entry "dying" arrives with its authored true.
    EXPECT_FALSE(Var<boolCVK>("afterlife")->Value()); // authored true, Runtime
    EXPECT_TRUE(Var<boolCVK>("dying")->Value());
}

TEST_F(PresetsTest, SingleEntriesLeavePresentKeysWhileKeyAndValueEntriesOverwrite) {
    auto* living = character->GetComponent<LivingVBO>();
    living->ApplyOverrides(*board);
    // Moved away from the authored true, so that a second application that wrote the value again
    // would show.
    Var<boolCVK>("dying")->SetValue(false);
    living->ApplyOverrides(*board);
    EXPECT_FALSE(Var<boolCVK>("dying")->Value());

    auto* attack = character->GetComponent<ContinuousAttackActorVBO>();
    attack->ApplyOverrides(*board);
    EXPECT_TRUE(Var<boolCVK>("canReceive")->Value());
    EXPECT_EQ(Var<intCVK>("moveIndex")->Value(), 2);
    EXPECT_EQ(Var<Vector3CVK>("attackDirection")->Value(), engine::Vector3(0, 0, 1));
    const auto moves = Var<IListSceneObjectCVK>("moves");
    ASSERT_EQ(moves->Value()->size(), 1u);
    EXPECT_EQ(moves->Value()->front()->name(), "Swing");
    auto trigger = Var<boolCVK>("nextAttack");
    // The authored value is false, so the variable is set to true first; otherwise the overwrite
    // by the second application could not be told from no write at all.
    trigger->SetValue(true);
    attack->ApplyOverrides(*board);
    EXPECT_FALSE(trigger->Value()); // the same variable, reset
    EXPECT_EQ(Var<IListSceneObjectCVK>("moves")->Value(), moves->Value()); // the list is shared, not copied
}

TEST_F(PresetsTest, AKeyAndValueEntryWithoutAKeyIsAContentError) {
    character->GetComponent<AttackerActorVBO>()->ApplyOverrides(*board);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("Character: AbleToAttackCVK has no key; the entry is skipped"));
    EXPECT_TRUE(Ids().empty());
}

TEST_F(PresetsTest, APresetOnAnAssetBlackboardInstallsNothing) {
    auto* asset = engine::DataAsset::Create<ScriptableVariableBlackboard>();
    asset->InitializeStandard();
    // One preset with single entries and one with key and value entries, so both ways of
    // installing are tried against the asset.
    for (VariableBlackboardOverrider* preset :
         std::vector<VariableBlackboardOverrider*>{character->GetComponent<LivingVBO>(),
                                                   character->GetComponent<ContinuousAttackActorVBO>()})
        preset->TryApplyAllTypes(asset);
    EXPECT_FALSE(asset->HasKey(*Key<boolCVK>("dead"), true));
    EXPECT_FALSE(asset->HasKey(*Key<boolCVK>("nextAttack"), true));
    // The counter-check: the same call on the scene object's blackboard does install, so the keys
    // are absent above because of the kind of blackboard and not because of the preset.
    character->GetComponent<LivingVBO>()->TryApplyAllTypes(board);
    EXPECT_TRUE(board->HasKey(*Key<boolCVK>("dead"), false));
}

// Each entry of the two large controller presets keyed by its own name, so
// the blackboard's order of addition is the install order.
class ControllersTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Initialize("tests/framework/effects/ai/data");
        engine::Scene* scene = engine::SceneManager::LoadScene("Controllers");
        ASSERT_NE(scene, nullptr);
        controller = scene->GetRootGameObjects().front();
    }
    template <class Preset>
    std::vector<std::string> InstalledIds(const std::string& prefix) const {
        // A new board for each call, so the ids of one preset never mix with those of another.
        auto* board = engine::SceneObject::Create("Board")->AddComponent<VariableBlackboard>();
        board->InitializeStandard();
        controller->GetComponent<Preset>()->ApplyOverrides(*board);
        std::vector<std::string> ids;
        // The prefix is cut by length, not compared: with "Base", the first four characters go and
        // "useGravity" is left. An id shorter than the prefix would make substr throw.
        for (const auto& [key, slot] : board->Dictionary())
            if (!key.IsPseudo()) ids.push_back(key.Key().VariableID().substr(prefix.size()));
        return ids;
    }

    engine::LogCapture log;
    engine::SceneObject* controller = nullptr;
};

TEST_F(ControllersTest, TheAbilityControllersInstallInTheirOwnOrder) {
    // A new entry has to be added to this list at the place where the preset installs it, since
    // position counts as much as presence.
    EXPECT_EQ(InstalledIds<BaseAbilityCharacterControllerVBO>("Base"), (std::vector<std::string>{
        "useGravity", "lookAtPosition", "isAiming", "isShooting", "shootTrigger", "allowAiming", "desireAim",
        "spineIKTarget", "relativeInputDirection", "relativeInputRotation", "chestFacingTransform", "isHolding",
        "desiredMoveDirection", "visibility", "generatedNoise", "finalDesiredMoveVelocity", "calculatedPowerDefiner",
        "moveTransform", "forceAllowAbilityTrigger", "isDisabled", "lookRotation", "positionalEventRegistry",
        "signalingIEffectStateList", "rootFacingTransform", "currentPhysicsVelocity", "isOnGround",
        "currentAbilityMode", "targetDirection", "canAndShouldUseAbility", "disableTrigger", "isBusyDisabled",
        "isDesireAbility", "isBusyUsingAbility", "desiredMoveVelocity", "character", "groundNormal",
        "groundDetectionArg"}));
    // Names such as groundNormal and isBusyDisabled are in both lists but at different places, so
    // the order belongs to each preset and cannot be taken from the other.
    EXPECT_EQ(InstalledIds<VBAbilityCharacterControllerVBO>("VBAb"), (std::vector<std::string>{
        "abilityCycleContinueDuration", "abilityCycleContinueElapsed", "controllerCollider", "isInvulnerable",
        "staggerBuildup", "staggerThreshold", "hasMainTargetActor", "mainTargetActor", "targetDirection",
        "currentIndexSkill", "currentAbilityMode", "positionalEventRegistry", "staggerDirection", "staggerPoint",
        "groundNormal", "isBusyDisabled", "disableTrigger", "moveTransform", "mainRigidbody", "isExecutingAbility",
        "currentAbilityIndex", "desiredMoveInput", "desiredMoveVelocity", "calculatedPhysicsVelocity",
        "isDesireUseAbility", "isOnGround", "hasMoveTarget", "canAndShouldUseAbility", "isBusyUsingAbility",
        "isDisabled", "groundLocomotionAbility", "disabledAbility", "airborneLocomotionAbility", "abilityCycleList",
        "skillList", "ultimateList", "currentIndexUltimate"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Texts(engine::LogLevel::Error).front();
}

class HumanoidTest : public PresetsTest {
protected:
    void SetUp() override {
        // The base step loads the character and prepares its board, which the tests below use
        // together with the rig.
        PresetsTest::SetUp();
        engine::SceneObject* rig = engine::SceneObject::Create("Rig");
        leftHand = Child(rig->transform(), "HandL");
        // Two levels below the hand, so a search through direct children alone would miss it.
        leftGrab = Child(Child(leftHand, "Palm"), "grabPointL");
        // The hand's own name holds "grab" and it also has a grab child. The search begins with
        // the hand itself, so the hand is found before the child.
        rightHand = Child(rig->transform(), "HandR_grab");
        Child(rightHand, "grabPointR");
        auto* avatar = engine::DataAsset::Create<engine::Avatar>();
        // The avatar ties each human bone to a transform by name, so these strings must match the
        // names of the rig's objects above.
        avatar->bones = {{engine::HumanBone::LeftHand, "HandL"}, {engine::HumanBone::RightHand, "HandR_grab"}};
        animator = rig->AddComponent<engine::Animator>();
        animator->SetAvatar(avatar);
    }
    // Returns the new transform, so that calls can be nested to build a chain such as hand, palm,
    // grab point.
    static engine::Transform* Child(engine::Transform* parent, const std::string& name) {
        engine::SceneObject* child = engine::SceneObject::Create(name);
        child->transform()->SetParent(parent);
        return child->transform();
    }
    engine::Animator* animator = nullptr;
    engine::Transform* leftHand = nullptr;
    engine::Transform* leftGrab = nullptr;
    engine::Transform* rightHand = nullptr;
};

TEST_F(HumanoidTest, SetBonesMapsEachHandAndFindsItsGrabUnderThatHand) {
    // The character carries more than one of these components: the first has keys for the grab
    // entries, the last has none.
    auto* body = character->GetComponents<HumanoidBodyVBO>().front();
    // The bones must be set before the preset is applied, because the board receives the
    // transforms found here.
    body->SetBones(*animator);
    body->ApplyOverrides(*board);
    EXPECT_EQ(Var<TransformCVK>("handLeft")->Value().get(), leftHand);
    EXPECT_EQ(Var<TransformCVK>("handRight")->Value().get(), rightHand);
    EXPECT_EQ(Var<TransformCVK>("handLeftGrab")->Value().get(), leftGrab);
    EXPECT_EQ(Var<TransformCVK>("handRightGrab")->Value().get(), rightHand); // its own name holds "grab"
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(HumanoidTest, GrabEntriesWithoutKeysAreLeftOutAndTheLitePresetMapsItsBones) {
    auto* body = character->GetComponents<HumanoidBodyVBO>().back();
    body->SetBones(*animator);
    body->ApplyOverrides(*board);
    // The right hand comes first although the avatar lists the left one first, so the order is the
    // preset's. A grab entry without a key is passed over silently, whereas a key and value entry
    // without one is logged as an error.
    EXPECT_EQ(Ids(), (std::vector<std::string>{"handRight", "handLeft"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    auto* lite = character->GetComponent<LiteHumanoidBodyVBO>();
    // A key that holds null still counts as present, so the lite preset must not fill it.
    Var<TransformCVK>("handLeft")->SetValue(nullptr);
    lite->SetBones(*animator);
    lite->ApplyOverrides(*board);
    EXPECT_EQ(Var<TransformCVK>("handLeft")->Value().get(), nullptr); // present: left alone
    // On a board without the keys the same preset does install both hands, so the null above was
    // kept on purpose and not because a bone was not found.
    auto* fresh = engine::SceneObject::Create("Fresh")->AddComponent<VariableBlackboard>();
    fresh->InitializeStandard();
    lite->ApplyOverrides(*fresh);
    EXPECT_EQ(Key<TransformCVK>("handLeft")->Get(fresh)->Value().get(), leftHand);
    EXPECT_EQ(Key<TransformCVK>("handRight")->Get(fresh)->Value().get(), rightHand);
}

} // namespace
} // namespace kestrun
