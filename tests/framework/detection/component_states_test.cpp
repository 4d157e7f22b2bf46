// The states that run detection into blackboard lists, the distance state,
// the scene-object and zone-handler states, and the tagged walks.

#include <gtest/gtest.h>

#include "detection_scene.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/detection/component_states/detection_component_states.h"
#include "framework/detection/component_states/k_detection_util.h"
#include "framework/detection/main_states/trigger_main_detection_state.h"
#include "framework/detection/main_states/trigger_scene_object_detection_state.h"
#include "framework/detection/main_states/zone_detection_handler_state.h"
#include "framework/detection/ownership/collider_owner_pointer.h"
#include "framework/detection/queries/overlap_sphere_detection.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/foundation/services/tag_container.h"
#include "framework/foundation/services/tag_definer.h"
#include "framework/variables/core/custom_variable.h"

namespace kestrun::test {
namespace {

using Lines = std::vector<std::string>;
using MainList = SignalingList<MainRef, MainRef>;
using ObjectList = SignalingList<SceneObjectRef, SceneObjectRef>;

// The unnamed namespace gives these helpers internal linkage, so another test file can define
// templates of the same names without a clash at link time.
template <class Key>
Key* MakeKey(const std::string& id) {
    auto* key = engine::DataAsset::Create<Key>();
    key->SetOwnID(id);
    key->SetName(id);
    return key;
}

template <class T>
std::shared_ptr<CustomVariable<T>> Holding(T value) {
    auto variable = std::make_shared<CustomVariable<T>>();
    variable->SetValue(std::move(value));
    return variable;
}

// Returns an actor that is already initialized and begun, with its board and movement transform
// set before either call. Tests that need a main which is not an actor use MakeMain and make those
// two calls themselves.
StrippedActor* MakeActor(const std::string& name, engine::Vector3 at = {}) {
    auto* actor = engine::SceneObject::Create(name)->AddComponent<StrippedActor>();
    actor->transform()->SetPosition(at);
    auto* board = actor->sceneObject()->AddComponent<VariableBlackboard>();
    board->InitializeStandard();
    actor->SetBlackboard(board);
    actor->SetMovementTransform(actor->transform());
    actor->InitializeIfNot();
    actor->BeginIfNot();
    return actor;
}

void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Application::Step(0.125f);
}

// A guard with a blackboard, and the collider of a main that points at it.
class ComponentStatesTest : public testing::Test {
protected:
    void SetUp() override {
        guard = MakeActor("Guard");
        board = guard->sceneObject()->GetComponent<VariableBlackboard>();
    }
    // Makes the key, stores the value on the guard's board and returns the key for wiring into a
    // state. The variable's type is deduced from the argument, not taken from the key, so callers
    // must pass the exact type: engine::Ref<DetectionComponent>(eye) and not the bare pointer,
    // 3.0f and not 3.
    template <class Key, class T>
    Key* Put(const std::string& id, T value) {
        Key* key = MakeKey<Key>(id);
        board->ReplaceOrCreateAdd(*key, Holding(std::move(value)));
        return key;
    }
    // The body is tied to its main by the owner pointer alone and is not parented to it. Moving
    // the body changes what a detector finds, and moving the main changes only distances and
    // directions. The default height of 30 keeps it clear of the zone box and the eye, so physics
    // adds no detections to those a test makes by hand.
    engine::Collider* BodyOf(MainBehaviour* main, engine::Vector3 at = {0, 30, 0}) {
        auto* body = MakeSphere(main->name() + "Body", at, 0.2f);
        body->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(main);
        return body;
    }
    // Also sets eyeKey, so it has to run before a state is wired with that key. With a radius of 2
    // at the origin, a body at x = 1 is inside and one at x = 10 is outside.
    OverlapSphereDetection* MakeEye() {
        auto* eye = engine::SceneObject::Create("Eye")->AddComponent<OverlapSphereDetection>();
        eye->Configure(engine::Physics::kAllLayers, 2.0f, 64);
        auto* key = Put<DetectionComponentCVK>("eye", engine::Ref<DetectionComponent>(eye));
        eyeKey = key;
        return eye;
    }

    StrippedActor* guard = nullptr;
    VariableBlackboard* board = nullptr;
    DetectionComponentCVK* eyeKey = nullptr;
};

// Three things act on the list in turn: an exit of the state, which must leave it alone, a second
// entry, which must not add the main twice, and a real loss of the body, which must remove the
// main.
TEST_F(ComponentStatesTest, TheMainListKeepsItsContentsAcrossExitAndHoldsAMainOnce) {
    OverlapSphereDetection* eye = MakeEye();
    auto seen = std::make_shared<MainList>();
    auto* seenKey = Put<SignalingListIMainBehaviourCVK>("seen", seen);
    auto* state = engine::SceneObject::Create("Watch")->AddComponent<DetectionComponentState>();
    state->DetectionComponent().Key = eyeKey;
    state->DetectedList().Key = seenKey;

    StrippedActor* hero = MakeActor("Hero");
    engine::Collider* body = BodyOf(hero, {1, 0, 0});
    state->CheckoutEnter(guard);
    EXPECT_TRUE(eye->IsRunning());
    Frame();
    EXPECT_TRUE(seen->Contains(MainRef(hero)));

    state->CheckoutExit();
    EXPECT_FALSE(eye->IsRunning());
    EXPECT_EQ(seen->Count(), 1) << "the stop's exits never reach the list";

    // The restarted detector finds the hero anew while the list still holds it from the first run.
    // Adding without a check for presence would make the count 2.
    state->CheckoutEnter(guard);
    Frame();
    EXPECT_EQ(seen->Count(), 1) << "entered again, the main stays listed once";
    // Only the body moves. This exit happens while the state is entered, so unlike the one caused
    // by the stop it does take the main off the list.
    body->transform()->SetPosition({10, 0, 0});
    Frame();
    EXPECT_FALSE(seen->Contains(MainRef(hero)));
    state->CheckoutExit();
}

TEST_F(ComponentStatesTest, InMultipleModeTheFirstCollidersObjectStaysWhenTheLastOneLeaves) {
    OverlapSphereDetection* eye = MakeEye();
    // In this mode the two bodies of one hero make a single enter and a single exit for their
    // owner, which is why the count below is 1 and not 2.
    eye->SetUseMultiple(true);
    auto seen = std::make_shared<ObjectList>();
    auto* seenKey = Put<SignalingListSceneObjectCVK>("seenObjects", seen);
    auto* state = engine::SceneObject::Create("Watch")->AddComponent<DetectionComponentSceneObjectState>();
    state->DetectionComponent().Key = eyeKey;
    state->DetectedList().Key = seenKey;

    StrippedActor* hero = MakeActor("Hero");
    // Both spheres point at the hero but sit on scene objects of their own. The list holds the
    // collider's object, not the owner's, so the entry shows which of the two bodies the enter
    // named.
    engine::Collider* first = BodyOf(hero, {1, 0, 0});
    engine::Collider* second = BodyOf(hero, {-1, 0, 0});
    state->CheckoutEnter(guard);
    Frame();
    EXPECT_EQ(seen->Count(), 1);
    EXPECT_TRUE(seen->Contains(SceneObjectRef(first->sceneObject())));
    // Both bodies leave within the same frame, so the owner is lost as a whole and not one body at
    // a time.
    first->transform()->SetPosition({10, 0, 0});
    second->transform()->SetPosition({10, 0, 0});
    Frame();
    EXPECT_TRUE(seen->Contains(SceneObjectRef(first->sceneObject())))
        << "the master exit names the last collider's object, which was never listed";
    state->CheckoutExit();
}

// A trigger main state over one detector, entered by the guard.
class ZoneTest : public ComponentStatesTest {
protected:
    void SetUp() override {
        // The base must run first: Put below needs the board that it takes from the guard.
        ComponentStatesTest::SetUp();
        auto* box = MakeBox("Zone", {}, {2, 2, 2});
        box->isTrigger = true;
        detector = box->sceneObject()->AddComponent<TriggerDetector>();
        // Only the event that carries arguments is switched on. The states need it to learn which
        // collider, and through it which main or object, came in.
        detector->SetUseArgEvent(true);
        detector->SetUseDefault(false);
        auto* detectorsKey = Put<ListBaseTriggerDetectorCVK>(
            "detectors", std::make_shared<std::vector<engine::Ref<BaseTriggerDetector>>>(
                             std::vector<engine::Ref<BaseTriggerDetector>>{detector}));
        zone = engine::SceneObject::Create("Sensing")->AddComponent<TriggerMainDetectionState>();
        zone->TriggerDetectors().Key = detectorsKey;
        // The target starts empty and the flag starts true, so a later target or a false flag can
        // only come from the state under test.
        targetKey = Put<ActorCVK>("target", ActorValue());
        boolKey = Put<boolCVK>("flag", true);
    }
    // Calls the trigger callback directly, so an enter takes effect at once and in the order
    // written, with no physics step. Whatever a test checks before the next Frame was therefore
    // done by the event and not by an update.
    void Enter(engine::Collider* c) { detector->OnTriggerEnter(*c); }
    void Leave(engine::Collider* c) { detector->OnTriggerExit(*c); }
    ActorValue Target() { return targetKey->Get(board)->Value(); }
    bool Flag() { return boolKey->Get(board)->Value(); }

    TriggerDetector* detector = nullptr;
    TriggerMainDetectionState* zone = nullptr;
    ActorCVK* targetKey = nullptr;
    boolCVK* boolKey = nullptr;
};

// The zone collects the mains, and the distance state listens to it, keeps the first actor as
// target and compares its distance with 3 in each update. Finding a target happens on the events,
// writing the flag in the update.
TEST_F(ZoneTest, DistanceStateTakesTheFirstActorAndMeasuresIt) {
    auto* distanceKey = Put<floatCVK>("distance", 3.0f);
    auto* state = engine::SceneObject::Create("Near")->AddComponent<DistanceBasedMainDetectionState>();
    state->SetTriggerDetector(zone);
    state->TargetToSet().Key = targetKey;
    state->HasValidTarget().Key = boolKey;
    state->Distance().Key = distanceKey;
    zone->CheckoutEnter(guard);
    state->CheckoutEnter(guard);

    TestMain* rock = MakeMain("Rock");
    rock->InitializeIfNot();
    rock->BeginIfNot();
    engine::Collider* rockBody = BodyOf(rock);
    Enter(rockBody);
    EXPECT_TRUE(state->ZoneHasMain());
    EXPECT_FALSE(Target()) << "a main that is not an actor is no target";
    // The flag is still true from the fixture, so this frame proves that a zone with mains but no
    // target writes false.
    Frame();
    EXPECT_FALSE(Flag()) << "mains but no target to measure";
    Leave(rockBody);

    StrippedActor* near = MakeActor("NearOne", {2, 0, 0});
    StrippedActor* far = MakeActor("FarOne", {5, 0, 0});
    engine::Collider* nearBody = BodyOf(near);
    engine::Collider* farBody = BodyOf(far);
    // The guard is at the origin, so the actor at 2 is within 3 and the one at 5 is not. Had the
    // later one replaced the target, the flag would come out false.
    Enter(nearBody);
    Enter(farBody);
    EXPECT_EQ(Target().get(), near);
    Frame();
    EXPECT_TRUE(Flag());
    // Moves the actor while its body stays at height 30. The flag turns false because 4 is above
    // 3, so the distance is taken to the actor and not to the collider, which was out of reach all
    // along. The target is kept even though it is too far.
    near->transform()->SetPosition({4, 0, 0});
    Frame();
    EXPECT_FALSE(Flag());
    Leave(farBody);
    EXPECT_EQ(Target().get(), near) << "the other one leaving changes nothing";
    Leave(nearBody);
    EXPECT_FALSE(Target());
    EXPECT_FALSE(state->ZoneHasMain());
    // Set by hand so that a write would show: an update that wrote false for an empty zone would
    // change it.
    boolKey->Get(board)->SetValue(true);
    Frame();
    EXPECT_TRUE(Flag()) << "an empty zone writes nothing";
    state->CheckoutExit();
    zone->CheckoutExit();
}

// The flag wired to ZoneHasMain says more than that name: it is true only while there is a target,
// the target lies in front of the facing transform and balance is not disabled. The target itself
// depends on the enter and leave events alone.
TEST_F(ZoneTest, ZoneHandlerKeepsOneTargetAndTellsWhetherItIsInFront) {
    auto* facing = engine::SceneObject::Create("Facing")->transform();
    auto* facingKey = Put<TransformCVK>("facing", engine::Ref<engine::Transform>(facing));
    auto* balanceKey = Put<boolCVK>("balance", false);
    auto* handler = engine::SceneObject::Create("Handler")->AddComponent<ZoneDetectionHandlerState>();
    handler->SetZoneDetector(zone);
    handler->TargetToSet().Key = targetKey;
    handler->ZoneHasMain().Key = boolKey;
    handler->BalanceDisabled().Key = balanceKey;
    handler->AiTargetableDirection().Key = facingKey;
    // The fixture starts the flag at true; it is cleared here so that the true after the first
    // enter is the handler's own.
    boolKey->Get(board)->SetValue(false);
    zone->CheckoutEnter(guard);
    handler->CheckoutEnter(guard);

    StrippedActor* ahead = MakeActor("Ahead", {0, 0, 3});
    StrippedActor* other = MakeActor("Other", {0, 0, 5});
    engine::Collider* aheadBody = BodyOf(ahead);
    engine::Collider* otherBody = BodyOf(other);
    Enter(aheadBody);
    EXPECT_EQ(Target().get(), ahead);
    EXPECT_TRUE(Flag()) << "the facing transform looks along +Z at it";
    Enter(otherBody);
    EXPECT_EQ(Target().get(), ahead) << "a second main changes nothing";
    // The direction to (3, 0, 0) is at a right angle to +Z, a dot product of 0, so the front test
    // leaves out its own boundary.
    ahead->transform()->SetPosition({3, 0, 0});
    Frame();
    EXPECT_FALSE(Flag()) << "exactly sideways is not in front";
    // Back in front before balance is switched, so balance is the only thing that can turn the
    // flag false in the next frame. Once it is released the flag returns by itself, which shows
    // that it is worked out anew in each update.
    ahead->transform()->SetPosition({0, 0, 3});
    balanceKey->Get(board)->SetValue(true);
    Frame();
    EXPECT_FALSE(Flag()) << "balance disabled";
    balanceKey->Get(board)->SetValue(false);
    Frame();
    EXPECT_TRUE(Flag());
    Leave(otherBody);
    EXPECT_EQ(Target().get(), ahead);
    // Target and flag are both cleared by the event, without a frame. The distance state differs
    // here: with an empty zone it leaves its flag alone.
    Leave(aheadBody);
    EXPECT_FALSE(Target());
    EXPECT_FALSE(Flag());
    handler->CheckoutExit();
    zone->CheckoutExit();
}

TEST_F(ZoneTest, SceneObjectStateKeysByObjectAndTestsItsTagContainer) {
    auto* state = engine::SceneObject::Create("Objects")->AddComponent<TriggerSceneObjectDetectionState>();
    // Borrows the list of detectors from the zone state, which is never entered in this test. Only
    // the object state listens to the detector.
    state->TriggerDetectors().Key = zone->TriggerDetectors().Key;
    Lines log;
    state->onUniqueEnter.Subscribe([&](const TriggerEventArgs& e) { log.push_back("enter " + e.CollidedSceneObject->name()); });
    state->onUniqueExit.Subscribe([&](const TriggerEventArgs& e) { log.push_back("exit " + e.CollidedSceneObject->name()); });
    auto allowed = std::make_shared<ListHashSet<std::string>>();
    allowed->Add("Loot");
    state->AllowedKeys().Key = Put<ListHashSetstringCVK>("allowed", allowed);
    state->CheckoutEnter(guard);

    // Two colliders that stand for one crate object.
    engine::SceneObject* crateObject = engine::SceneObject::Create("Crate");
    std::vector<engine::Collider*> parts;
    for (const char* name : {"Body", "Lid"}) {
        auto* part = MakeSphere(name, {0, 30, 0}, 0.2f);
        auto* pointer = part->sceneObject()->AddComponent<ColliderOwnerPointer>();
        // Switches the pointer from a main to a plain scene object as owner, and is set before the
        // owner is given. Body and Lid then both resolve to the crate object, so the log shows its
        // name and not theirs.
        pointer->SetUseSceneObject(true);
        pointer->SetInitialOwner(crateObject);
        parts.push_back(part);
    }
    engine::Collider* crate = parts[0];
    engine::Collider* lid = parts[1];
    // Despite its name, crate is the Body collider; the object it stands for is crateObject, which
    // has no tag container yet.
    Enter(crate);
    EXPECT_TRUE(log.empty()) << "allowed keys need a tag container";
    Enter(MakeSphere("Loose", {0, 30, 0}, 0.2f));
    EXPECT_TRUE(log.empty()) << "no collided scene object";
    crateObject->AddComponent<TagContainer>()->tagList() = {"Loot"};
    // The refused enter above left no trace, so the same collider can enter again and now counts
    // as the first. Lid then joins an object that is already inside and raises nothing.
    Enter(crate);
    Enter(lid);
    // Lid is still inside, so the crate has not left yet. The exit comes only with the last of its
    // colliders.
    Leave(crate);
    EXPECT_EQ(log, (Lines{"enter Crate"}));
    Leave(lid);
    EXPECT_EQ(log, (Lines{"enter Crate", "exit Crate"}));
    state->CheckoutExit();
    Enter(crate);
    EXPECT_EQ(log.size(), 2u) << "not listening once exited";
}

TEST(KDetectionUtil, TaggedWalksAndTagTests) {
    engine::SceneObject* rig = engine::SceneObject::Create("Rig");
    engine::SceneObject* hand = engine::SceneObject::Create("Hand");
    engine::SceneObject* foot = engine::SceneObject::Create("Foot");
    engine::SceneObject* hidden = engine::SceneObject::Create("Hidden");
    for (auto* child : {hand, foot, hidden}) child->transform()->SetParent(rig->transform());
    // The hand carries both kinds of tag, "Limb" in a container and "Grip" in a definer, so the
    // two walks below show that either one is enough for a match.
    hand->AddComponent<TagContainer>()->tagList() = {"Limb"};
    hand->AddComponent<TagDefiner>()->SetTag("Grip");
    foot->AddComponent<TagDefiner>()->SetTag("Grip");
    hidden->AddComponent<TagDefiner>()->SetTag("Grip");
    hidden->SetActive(false);
    hand->AddComponent<engine::SphereCollider>();
    foot->AddComponent<engine::SphereCollider>();

    // Starts with one entry to show that the walk appends: the null stays at index 0 and hand and
    // foot follow, which makes 3.
    std::vector<engine::SphereCollider*> grips{nullptr};
    KDetectionUtil::FillComponentListByTags(rig->transform(), "Grip", grips);
    ASSERT_EQ(grips.size(), 3u) << "appends, never clears; inactive objects are skipped";
    EXPECT_EQ(grips[1]->sceneObject(), hand) << "a container without the tag, a definer with it";
    EXPECT_EQ(grips[2]->sceneObject(), foot);
    std::vector<engine::SceneObject*> limbs;
    KDetectionUtil::FillSceneObjectListByTags(rig->transform(), "Limb", limbs);
    EXPECT_EQ(limbs, (std::vector<engine::SceneObject*>{hand}));

    // The last argument says whether a definer is required. Only the object itself is tested: the
    // rig's children carry "Grip", yet the rig counts as having no definer.
    EXPECT_TRUE(KDetectionUtil::CheckTagDefiners(rig, "Grip", false)) << "no definer, not required";
    EXPECT_FALSE(KDetectionUtil::CheckTagDefiners(rig, "Grip", true));
    EXPECT_TRUE(KDetectionUtil::CheckTagDefiners(foot, "Grip", true));
    // The lenient setting excuses only a missing definer. One that is present with another tag
    // fails either way.
    EXPECT_FALSE(KDetectionUtil::CheckTagDefiners(foot, "grip", false)) << "tags compare exactly";

    // The two tags are looked up in different places: "Hurtbox" is the tag of the collider's own
    // object, while "Player" is in the container of the owner that the pointer leads to.
    rig->AddComponent<TagContainer>()->tagList() = {"Player"};
    auto* hurtbox = MakeSphere("Hurtbox", {}, 0.2f);
    hurtbox->sceneObject()->SetTag("Hurtbox");
    auto* pointer = hurtbox->sceneObject()->AddComponent<ColliderOwnerPointer>();
    pointer->SetUseSceneObject(true);
    pointer->SetInitialOwner(rig);
    // Receives the owner's transform. The same variable goes through all three calls, so the null
    // at the end means that a later call overwrote the rig transform from the first one.
    engine::Transform* root = nullptr;
    EXPECT_TRUE(KDetectionUtil::CheckIsAppropriateTrigger(hurtbox, "Hurtbox", "Player", root));
    EXPECT_EQ(root, rig->transform());
    EXPECT_FALSE(KDetectionUtil::CheckIsAppropriateTrigger(hurtbox, "Hurtbox", "Enemy", root));
    EXPECT_FALSE(KDetectionUtil::CheckIsAppropriateTrigger(hurtbox, "Other", "Player", root));
    EXPECT_EQ(root, nullptr) << "a wrong collider tag leaves no root";
}

} // namespace
} // namespace kestrun::test
