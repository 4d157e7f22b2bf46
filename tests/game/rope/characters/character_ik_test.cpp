// The characters' IK components on a real animator and the engine's IK
// pass: placements reach the next pass once and in queue order, a placer
// drives a limb to its transform, the spine aim stays level, and the
// humanoid presets install in their order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_handlers.h"
#include "engine/animation/avatar.h"
#include "engine/animation/ik_solvers.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "game/rope/characters/character_ik.h"
#include "game/rope/characters/humanoid_character_vbos.h"
#include "test_setup.h"

namespace game {
namespace {

using engine::IKGoal;
using engine::Vector3;

// Writes a left-hand goal of its own in every IK pass (it is told before the proxy).
struct HandOverwriter : engine::Component, engine::IAnimatorIKHandler {
    void OnAnimatorIK(int) override {
        auto* animator = sceneObject()->GetComponent<engine::Animator>();
        animator->SetIKPositionWeight(IKGoal::LeftHand, 1.0f);
        animator->SetIKPosition(IKGoal::LeftHand, {9, 9, 9});
    }
    static void Describe(engine::TypeBuilder<HandOverwriter>& t) { t.Base<engine::Component>(); }
};

// HandOverwriter exists in this test alone, so the test registers it with the engine itself, under
// a name of its own.
const ::test::Setup setup([] { engine::RegisterType<HandOverwriter>("CharacterIKTestHandOverwriter"); });

// Builds the least an IK pass needs: one layer with ikPass on and one state without a clip. No
// animation moves the bones, so a changed limb comes from IK.
engine::Animator* MakeAnimator(const std::string& name) {
    auto* controller = engine::DataAsset::Create<engine::AnimatorController>();
    engine::AnimatorLayerDefinition layer;
    layer.name = "Base";
    layer.entryState = "Idle";
    layer.ikPass = true;
    engine::AnimatorStateDefinition idle;
    idle.name = "Idle";
    layer.states.push_back(idle);
    controller->layers.push_back(layer);
    auto* animator = engine::SceneObject::Create(name)->AddComponent<engine::Animator>();
    animator->SetController(controller);
    return animator;
}

// Runs whole application frames of a fixed 0.02 s, so components, animator and IK pass take their
// turns as they do in play.
void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Application::Step(0.02f);
}

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_LT(Vector3::Distance(a, b), 0.001f) << a.x << " " << a.y << " " << a.z << " vs " << b.x << " " << b.y << " " << b.z;
}

TEST(CharacterIK, PlacementsReachTheNextIKPassOnceInQueueOrder) {
    engine::Animator* animator = MakeAnimator("Climber");
    // Has to be added before the proxy. Both write the left hand in the same pass and the later
    // write stays, so the proxy wins while it has something queued.
    animator->sceneObject()->AddComponent<HandOverwriter>();
    auto* proxy = animator->sceneObject()->AddComponent<OnAnimatorIKProxy>();
    proxy->PlaceIK(IKGoal::LeftHand, {1, 0, 0});
    proxy->PlaceIK(IKGoal::RightFoot, {0, 0, 3});
    // The second left-hand placement must replace the first. The foot queued between them shows
    // that goals do not disturb one another.
    proxy->PlaceIK(IKGoal::LeftHand, {2, 0, 0});
    EXPECT_TRUE(proxy->HasInput());
    EXPECT_EQ(animator->GetIKPositionWeight(IKGoal::RightFoot), 0.0f) << "nothing before the pass";

    Frames(1);
    ExpectNear(animator->GetIKPosition(IKGoal::LeftHand), {2, 0, 0});
    ExpectNear(animator->GetIKPosition(IKGoal::RightFoot), {0, 0, 3});
    EXPECT_EQ(animator->GetIKPositionWeight(IKGoal::RightFoot), 1.0f);
    // The pass empties the queue, so a placement lasts for one pass and has to be queued again to
    // hold a limb.
    EXPECT_FALSE(proxy->HasInput());
    EXPECT_EQ(proxy->PendingCount(), 0u);
    // With nothing queued the proxy writes nothing, and the overwriter's {9, 9, 9} stands. A
    // placement applied twice would bring back {2, 0, 0}.
    Frames(1);
    ExpectNear(animator->GetIKPosition(IKGoal::LeftHand), {9, 9, 9});
}

TEST(CharacterIK, APlacerDrivesTheLimbToItsTransformWhileActive) {
    engine::Animator* animator = MakeAnimator("Walker");
    std::vector<engine::Transform*> leg;
    engine::Transform* parent = animator->transform();
    // The knee is set 0.05 forward, so the leg starts slightly bent. Both segments are about 0.502
    // long, which gives a reach of about 1.005 from the hip at {0, 1, 0}.
    const Vector3 joints[] = {{0, 1, 0}, {0, 0.5f, 0.05f}, {0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        engine::Transform* joint = engine::SceneObject::Create("leg" + std::to_string(i))->transform();
        joint->SetParent(parent);
        // Set in world space after the parent is assigned, so each joint lands on its listed point
        // wherever its parent is.
        joint->SetPosition(joints[i]);
        leg.push_back(joint);
        parent = joint;
    }
    auto* avatar = engine::DataAsset::Create<engine::Avatar>();
    // The avatar ties human bones to objects by name, so these names must match those of the
    // joints created above.
    avatar->bones = {{engine::HumanBone::LeftUpperLeg, "leg0"},
                     {engine::HumanBone::LeftLowerLeg, "leg1"},
                     {engine::HumanBone::LeftFoot, "leg2"}};
    animator->SetAvatar(avatar);
    animator->sceneObject()->AddComponent<engine::HumanoidLimbIK>();
    auto* proxy = animator->sceneObject()->AddComponent<OnAnimatorIKProxy>();
    engine::Transform* step = engine::SceneObject::Create("Step")->transform();
    step->SetPosition({0.2f, 0.3f, 0.3f});
    auto* placer = animator->sceneObject()->AddComponent<PlaceIKToTransform>();
    placer->IKProxy = proxy;
    placer->TransformIKPairs = {{step, IKGoal::LeftFoot}};

    // Two frames leave time for the placer to queue its goal and for a pass to apply it. The step
    // is about 0.79 from the hip, within reach, so the foot can meet it exactly.
    Frames(2);
    ExpectNear(leg[2]->position(), step->position());
    step->SetPosition({-0.2f, 0.4f, 0.2f});
    Frames(2);
    ExpectNear(leg[2]->position(), step->position());
    // Switching the placer off does not send the foot back: it keeps the pose of the last
    // placement.
    placer->SetIsActive(false);
    const Vector3 kept = leg[2]->position();
    // Only 0.5 from the hip, so the foot could reach it; that it stays put is due to the inactive
    // placer and not to the leg's length.
    step->SetPosition({0.3f, 0.6f, 0.0f});
    Frames(2);
    ExpectNear(leg[2]->position(), kept);
}

TEST(CharacterIK, TheSpineAimLooksLevelAndTakesTheTargetsHeight) {
    engine::SceneObject* body = engine::SceneObject::Create("Body");
    engine::Transform* targeter = engine::SceneObject::Create("SpineTargeter")->transform();
    targeter->SetPosition({0, 1.5f, 0});
    auto* aim = body->AddComponent<engine::AimIK>();
    aim->aimTransform = targeter;
    // The x and z here differ from the target's on purpose: the aim must take over the height
    // alone and leave these two as they are.
    aim->IKPosition = {1, 0, 2};
    engine::Transform* target = engine::SceneObject::Create("Target")->transform();
    // Seen from the targeter the target lies at {3, 4.5, 3}. Dropping the height leaves {3, 0, 3},
    // so forward becomes about {0.71, 0, 0.71}.
    target->SetPosition({3, 6, 3});
    body->AddComponent<SpineAimIKHorizontalAim>()->SetAim(target, aim);

    Frames(1);
    const Vector3 forward = targeter->forward();
    EXPECT_NEAR(forward.y, 0.0f, 0.0001f) << "level, whatever the target's height";
    ExpectNear(forward, Vector3(3, 0, 3).Normalized());
    ExpectNear(aim->IKPosition, {1, 6, 2});
}

// Uses one text as both ID and name, so the lists compared below can be read as key names.
template <class Key>
Key* MakeKey(const std::string& id) {
    auto* key = engine::DataAsset::Create<Key>();
    key->SetOwnID(id);
    key->SetName(id);
    return key;
}

// Keeps the order in which the dictionary gives its entries, because the tests compare the order
// of installation and not just which keys are there.
std::vector<std::string> Installed(kestrun::VariableBlackboard& board) {
    std::vector<std::string> ids;
    for (const auto& [id, variable] : board.StringKeyDictionary()) ids.push_back(id);
    return ids;
}

TEST(CharacterIK, PresetsInstallInTheirOrderAndLeavePresentKeysAlone) {
    auto* board = engine::SceneObject::Create("Character")->AddComponent<kestrun::VariableBlackboard>();
    board->InitializeStandard();
    auto* base = board->sceneObject()->AddComponent<BaseHumanoidCharacterVBO>();
    base->Height().Key = MakeKey<kestrun::floatCVK>("Height");
    base->Height().InitialValue = 1.8f;
    base->FacingDefiner().Key = MakeKey<kestrun::TransformCVK>("Facing");
    base->AnimatorMotion().Key = MakeKey<kestrun::AnimatorMotionCVK>("Motion");
    base->Kinora().Key = MakeKey<kestrun::KinoraComponentCVK>("Kinora");
    base->KinoraLayerPlayer().Key = MakeKey<kestrun::KinoraLayerPlayerStateCVK>("LayerPlayer");
    base->Rigidbody().Key = MakeKey<kestrun::RigidbodyCVK>("Body");
    base->ChestRigidbody().Key = MakeKey<kestrun::RigidbodyCVK>("Chest");
    base->SkinnedMeshRenderers().Key = MakeKey<kestrun::ListSkinnedMeshRendererCVK>("Skins");
    base->CharacterBodyParts().Key = MakeKey<ListCharacterBodyPartCVK>("Parts");
    base->ControllerCollider().Key = MakeKey<kestrun::ColliderCVK>("Collider");
    base->ApplyOverrides(*board);
    // Parts was given its key ninth but is installed fifth, so the order belongs to the preset and
    // not to the order in which keys were assigned.
    EXPECT_EQ(Installed(*board), (std::vector<std::string>{"Height", "Facing", "Motion", "Kinora", "Parts", "LayerPlayer",
                                                           "Body", "Chest", "Skins", "Collider"}));

    auto* extra = board->sceneObject()->AddComponent<BaseHumanoidCharacterAutomatedExtraVBO>();
    // Shares the Height and LayerPlayer keys with the base preset but asks for another height.
    // Both are on the board already, so of this preset's keys only UpperBody is new.
    extra->Height().Key = base->Height().Key;
    extra->Height().InitialValue = 1.2f;
    extra->KinoraLayerPlayer().Key = base->KinoraLayerPlayer().Key;
    extra->UpperBodyLayerPlayer().Key = MakeKey<kestrun::KinoraLayerPlayerStateCVK>("UpperBody");
    auto* targeter = board->sceneObject()->AddComponent<SimpleTargeterCharacterVBO>();
    targeter->MainTargetActor().Key = MakeKey<kestrun::ActorCVK>("MainTarget");
    targeter->HasMainTargetActor().Key = MakeKey<kestrun::boolCVK>("HasMainTarget");
    // The extra preset is applied before the targeter, which puts UpperBody ahead of the two
    // target keys.
    extra->ApplyOverrides(*board);
    targeter->ApplyOverrides(*board);
    const std::vector<std::string> all = Installed(*board);
    // Skips the ten keys of the base preset, whose places do not change, and looks at what was
    // appended.
    EXPECT_EQ(std::vector<std::string>(all.begin() + 10, all.end()),
              (std::vector<std::string>{"UpperBody", "MainTarget", "HasMainTarget"}));
    // The value stays at 1.8 from the first install; the 1.2 asked for later has no effect.
    EXPECT_FLOAT_EQ(base->Height().Key->Get(board)->Value(), 1.8f) << "a present key is left alone";
}

} // namespace
} // namespace game
