// Main detection states over trigger and collision detectors.

#include <gtest/gtest.h>

#include "detection_scene.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/relations/relation_object_component.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/detection/main_states/collision_main_detection_state.h"
#include "framework/detection/main_states/trigger_main_detection_state.h"
#include "framework/detection/ownership/collider_owner_pointer.h"
#include "framework/detection/ownership/collision_detectable.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/variables/core/custom_variable.h"

namespace kestrun::test {
namespace {

using Lines = std::vector<std::string>;
using MainList = SignalingList<MainRef, MainRef>;

// Keys are found by their ids: each needs its own.
template <class Key>
Key* MakeKey(const std::string& id) {
    auto* key = engine::DataAsset::Create<Key>();
    key->SetOwnID(id);
    key->SetName(id);
    return key;
}

template <class T>
std::shared_ptr<CustomVariable<T>> Holding(T value) {
    // T is taken from the argument, and the variable's type follows from it. Call sites therefore
    // wrap a raw pointer in engine::Ref first; a bare CollisionDetector* would produce a variable
    // of a different type from the one holding a Ref.
    auto variable = std::make_shared<CustomVariable<T>>();
    variable->SetValue(std::move(value));
    return variable;
}

// Builds a guard whose blackboard carries what the states work with. Tests put detectors on the
// board, create a state that refers to them by key, enter it with the guard and then drive the
// detectors, by hand or through physics. Results come back in two ways: events written to the log,
// and the list of detected mains, which the fixture and the board share.
class MainStatesTest : public testing::Test {
protected:
    void SetUp() override {
        guard = engine::SceneObject::Create("Guard")->AddComponent<StrippedActor>();
        board = guard->sceneObject()->AddComponent<VariableBlackboard>();
        board->InitializeStandard();
        guard->SetBlackboard(board);
        // The board stores a shared pointer to this same list, so a test sees the state's changes
        // by reading the field directly.
        detected = std::make_shared<MainList>();
        board->ReplaceOrCreateAdd(*listKey, Holding(detected));
    }
    // The returned detector works in two ways: a test can call its OnTriggerEnter and
    // OnTriggerExit directly, or place a body in the zone and step the engine.
    TriggerDetector* MakeDetector(const std::string& name, engine::Vector3 at = {}) {
        auto* zone = MakeBox(name, at, {2, 2, 2});
        zone->isTrigger = true;
        auto* detector = zone->sceneObject()->AddComponent<TriggerDetector>();
        detector->SetUseArgEvent(true);
        detector->SetUseDefault(false);
        return detector;
    }
    void UseDetectors(std::vector<engine::Ref<BaseTriggerDetector>> detectors) {
        // The entry is replaced, not extended, so a call lists the complete set of detectors. The
        // tests do this before entering the state.
        board->ReplaceOrCreateAdd(*detectorsKey,
                                  Holding(std::make_shared<std::vector<engine::Ref<BaseTriggerDetector>>>(detectors)));
    }
    // Wires the keys and the logging but does not enter the state; the test calls CheckoutEnter
    // itself, so that it can set further options or arrange the scene first.
    TriggerMainDetectionState* MakeState() {
        auto* state = engine::SceneObject::Create("Sensing")->AddComponent<TriggerMainDetectionState>();
        state->TriggerDetectors().Key = detectorsKey;
        state->DetectedList().Key = listKey;
        state->onUniqueEnter.Subscribe([this](const TriggerEventArgs& e) { log.push_back("enter " + MainText(e.CollidedMain)); });
        state->onUniqueExit.Subscribe([this](const TriggerEventArgs& e) { log.push_back("exit " + MainText(e.CollidedMain)); });
        return state;
    }
    // A running main with n colliders that point at it.
    std::vector<engine::Collider*> Parts(MainBehaviour* main, int n) {
        std::vector<engine::Collider*> parts;
        for (int i = 0; i < n; ++i) {
            // The parts sit at a height of 30, far from the zones and floors, so engine steps do
            // not add contacts of their own to those the test sends. Names are numbered from 1:
            // Hero1, Hero2.
            auto* part = MakeSphere(main->name() + std::to_string(i + 1), {0, 30, 0}, 0.2f);
            part->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(main);
            parts.push_back(part);
        }
        return parts;
    }
    // Initializes and then begins the main, because the states record running mains only. A test
    // that wants an idle one uses MakeMain alone.
    TestMain* Running(const std::string& name) {
        TestMain* main = MakeMain(name);
        main->InitializeIfNot();
        main->BeginIfNot();
        return main;
    }
    // Returns the log and leaves it empty, so an expectation covers just the events since the
    // previous call.
    Lines Take() { return std::exchange(log, {}); }

    // These initializers run before SetUp, which already needs listKey to fill the board.
    ListBaseTriggerDetectorCVK* detectorsKey = MakeKey<ListBaseTriggerDetectorCVK>("ListBaseTriggerDetectorCVK");
    SignalingListIMainBehaviourCVK* listKey = MakeKey<SignalingListIMainBehaviourCVK>("SignalingListIMainBehaviourCVK");
    StrippedActor* guard = nullptr;
    VariableBlackboard* board = nullptr;
    std::shared_ptr<MainList> detected;
    Lines log;
};

TEST_F(MainStatesTest, FourPointerEntriesGiveOneEnterAndOneExit) {
    TriggerDetector* a = MakeDetector("A");
    TriggerDetector* b = MakeDetector("B", {10, 0, 0});
    UseDetectors({a, b});
    TriggerMainDetectionState* state = MakeState();
    state->CheckoutEnter(guard);
    TestMain* hero = Running("Hero");
    auto parts = Parts(hero, 2);
    // Two detectors times two colliders makes four entries for one main. The first raises the
    // enter; the other three only add to the count.
    for (TriggerDetector* d : {a, b})
        for (auto* c : parts) d->OnTriggerEnter(*c);
    EXPECT_EQ(Take(), (Lines{"enter " + MainText(hero)}));
    EXPECT_TRUE(detected->Contains(MainRef(hero)));
    a->OnTriggerExit(*parts[0]);
    a->OnTriggerExit(*parts[1]);
    b->OnTriggerExit(*parts[0]);
    // Three of the four entries are gone, so one still holds the main in place. The exit is due
    // when the last one ends, whichever detector it belongs to.
    EXPECT_TRUE(Take().empty());
    b->OnTriggerExit(*parts[1]);
    EXPECT_EQ(Take(), (Lines{"exit " + MainText(hero)}));
    EXPECT_FALSE(detected->Contains(MainRef(hero)));
}

TEST_F(MainStatesTest, NonRunningMainsAndOwnMainsAreNotRecorded) {
    TriggerDetector* a = MakeDetector("A");
    UseDetectors({a});
    TriggerMainDetectionState* state = MakeState();
    auto* ownerKey = engine::DataAsset::Create<RelationKey>();
    state->SetOwnerRelation(ownerKey);
    guard->InitializeIfNot();
    state->CheckoutEnter(guard);

    // MakeMain leaves this one not begun. Its exit must pass without effect too, since there is no
    // entry for it to cancel.
    TestMain* idle = MakeMain("Idle");
    auto idleParts = Parts(idle, 1);
    a->OnTriggerEnter(*idleParts[0]);
    a->OnTriggerExit(*idleParts[0]);
    EXPECT_TRUE(Take().empty()) << "not running: never recorded, and its exit is ignored";

    // A projectile whose owner relation points at the guard.
    auto* arrow = engine::SceneObject::Create("Arrow")->AddComponent<StrippedActor>();
    auto* arrowBoard = arrow->sceneObject()->AddComponent<VariableBlackboard>();
    arrowBoard->InitializeStandard();
    arrow->SetBlackboard(arrowBoard);
    arrow->sceneObject()->AddComponent<RelationObject>()->SetMainObject(arrow);
    guard->sceneObject()->AddComponent<RelationObject>()->SetMainObject(guard);
    arrow->InitializeIfNot();
    // The arrow has to be running, or it would be turned away for being idle and the ownership
    // rule would go untested.
    arrow->BeginIfNot();
    arrow->AddRelation(ownerKey, guard);
    // These checks cover the setup: the relation exists, it leads to the guard, and the guard is
    // the state's own main. Without them, the silence below could just as well come from a broken
    // relation.
    ASSERT_TRUE(arrow->ContainsKey(ownerKey));
    ASSERT_NE(arrow->GetRelation(ownerKey), nullptr);
    EXPECT_EQ(arrow->GetRelation(ownerKey)->OwnerMain(), static_cast<IMainBehaviour*>(guard));
    EXPECT_EQ(state->Main(), static_cast<IMainBehaviour*>(guard));
    auto arrowParts = Parts(arrow, 1);
    a->OnTriggerEnter(*arrowParts[0]);
    EXPECT_TRUE(Take().empty()) << "the state does not detect what its own main owns";
    // A main without the relation is still detected by the same state and detector, so the silence
    // for the arrow was not a general failure to report.
    TestMain* hero = Running("Hero");
    a->OnTriggerEnter(*Parts(hero, 1)[0]);
    EXPECT_EQ(Take(), (Lines{"enter " + MainText(hero)}));
}

TEST_F(MainStatesTest, ADestroyedMainLeavesSilentlyAndTheListKeepsItsContentsAcrossExit) {
    TriggerDetector* a = MakeDetector("A");
    UseDetectors({a});
    TriggerMainDetectionState* state = MakeState();
    state->CheckoutEnter(guard);
    TestMain* doomed = Running("Doomed");
    TestMain* kept = Running("Kept");
    a->OnTriggerEnter(*Parts(doomed, 1)[0]);
    a->OnTriggerEnter(*Parts(kept, 1)[0]);
    // Throws away the two enters, so that the next check sees what the destruction logs.
    Take();
    engine::Object::DestroyImmediate(doomed->sceneObject());
    EXPECT_TRUE(Take().empty());
    // Of the two recorded mains one remains, both in the state's own count and in the shared list,
    // although no exit was raised for the other.
    EXPECT_EQ(state->DetectedCount(), 1u);
    EXPECT_EQ(detected->Count(), 1);
    state->CheckoutExit();
    EXPECT_EQ(detected->Count(), 1) << "exit keeps the detected list";
    EXPECT_TRUE(state->Detects(kept));
}

TEST_F(MainStatesTest, EnteringReArmsTheDetectorsSoWhatIsInsideEnters) {
    TriggerDetector* a = MakeDetector("A");
    UseDetectors({a});
    TestMain* hero = Running("Hero");
    auto* body = MakeSphere("Body", {0, 0, 0}, 0.3f);
    body->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(hero);
    // Being kinematic keeps the body from falling out of the zone while the engine steps.
    body->sceneObject()->AddComponent<engine::Rigidbody>()->isKinematic = true;
    // The body is inside before the state listens, so the detector has had time to deal with it
    // already. Without re-arming on entry, the state would not hear of a body that simply stays
    // where it is.
    RunSteps(2);
    TriggerMainDetectionState* state = MakeState();
    state->CheckoutEnter(guard);
    RunSteps(1);
    EXPECT_EQ(Take(), (Lines{"enter " + MainText(hero)}));
}

TEST_F(MainStatesTest, ZoneCrossingByTheSignOfTheDotProduct) {
    TriggerDetector* north = MakeDetector("North");
    TriggerDetector* south = MakeDetector("South", {0, 0, -10});
    UseDetectors({north, south});
    // A second key of the same type needs its own id; with the shared one, the board entry for the
    // detected list would be replaced by this list.
    auto* inZoneKey = MakeKey<SignalingListIMainBehaviourCVK>("inZone");
    auto inZone = std::make_shared<MainList>();
    board->ReplaceOrCreateAdd(*inZoneKey, Holding(inZone));
    auto* zone = engine::SceneObject::Create("Zone")->AddComponent<ZoneTriggerMainDetectionState>();
    zone->ZoneGates().Key = detectorsKey;
    zone->InZoneMains().Key = inZoneKey;
    zone->onZoneEnter.Subscribe([this](const TriggerEventArgs& e) { log.push_back("in " + MainText(e.CollidedMain)); });
    zone->onZoneExit.Subscribe([this](const TriggerEventArgs& e) { log.push_back("out " + MainText(e.CollidedMain)); });
    zone->CheckoutEnter(guard);
    TestMain* hero = Running("Hero");
    engine::Collider* body = Parts(hero, 1)[0];

    hero->SetMoveDirection({0, 0, 1}); // along North's forward: into the zone
    // The crossing is judged when the main leaves the gate, so no enter is sent first. The
    // direction (0, 0, 1) and North's forward give a dot product of 1, which is positive and means
    // in.
    north->OnTriggerExit(*body);
    EXPECT_EQ(Take(), (Lines{"in " + MainText(hero)}));
    EXPECT_TRUE(inZone->Contains(MainRef(hero)));
    hero->SetMoveDirection({0, 0, -1});
    // The dot product is -1, which means out, but the main came in through North. South's report
    // is ignored and the main stays in the list.
    south->OnTriggerExit(*body);
    EXPECT_TRUE(Take().empty()) << "out only through the gate it came in by";
    // The dot product is exactly 0 here, so just a strictly positive value means in.
    hero->SetMoveDirection({1, 0, 0}); // perpendicular counts as out
    north->OnTriggerExit(*body);
    EXPECT_EQ(Take(), (Lines{"out " + MainText(hero)}));
    EXPECT_FALSE(inZone->Contains(MainRef(hero)));
}

TEST_F(MainStatesTest, SingularStateHearsARealContact) {
    auto* floor = MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* detector = floor->sceneObject()->AddComponent<CollisionDetector>();
    auto* collisionKey = MakeKey<CollisionDetectorCVK>("CollisionDetectorCVK");
    board->ReplaceOrCreateAdd(*collisionKey, Holding(engine::Ref<CollisionDetector>(detector)));
    auto* singular = engine::SceneObject::Create("Singular")->AddComponent<SingularCollisionMainDetectionState>();
    singular->CollisionDetectorField().Key = collisionKey;
    singular->SetWindow(true, 3);
    int enters = 0;
    singular->SubscribeOnUniqueEnter([&](const CollisionEventArgs&) { ++enters; });
    singular->CheckoutEnter(guard);

    TestMain* hero = Running("Hero");
    // The ball's lowest point starts at y = 0.1, so it has a short fall before it lands and the
    // contact begins while the state is already listening.
    auto* body = MakeSphere("Body", {0, 0.6f, 0}, 0.5f);
    body->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(hero);
    body->sceneObject()->AddComponent<CollisionDetectable>();
    body->sceneObject()->AddComponent<engine::Rigidbody>();
    // The limit of 60 steps makes a missing contact end in a failed expectation instead of an
    // endless loop.
    StepUntil([&] { return enters > 0; }, 60);
    EXPECT_EQ(enters, 1) << "the ball's landing, through the detector's own report";
}

TEST_F(MainStatesTest, SingularWindowOfThreeFrames) {
    auto* floor = MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* detector = floor->sceneObject()->AddComponent<CollisionDetector>();
    auto* collisionKey = MakeKey<CollisionDetectorCVK>("CollisionDetectorCVK");
    board->ReplaceOrCreateAdd(*collisionKey, Holding(engine::Ref<CollisionDetector>(detector)));
    auto* singular = engine::SceneObject::Create("Singular")->AddComponent<SingularCollisionMainDetectionState>();
    singular->CollisionDetectorField().Key = collisionKey;
    singular->SetWindow(true, 3);
    int enters = 0;
    singular->SubscribeOnUniqueEnter([&](const CollisionEventArgs&) { ++enters; });
    singular->CheckoutEnter(guard);

    TestMain* hero = Running("Hero");
    // This body has no Rigidbody and hangs at a height of 30, so the contacts come from the calls
    // below and the count depends on them alone.
    auto* body = MakeSphere("Body", {0, 30, 0}, 0.5f);
    body->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(hero);
    body->sceneObject()->AddComponent<CollisionDetectable>();
    engine::Collision contact;
    contact.collider = body;
    detector->OnCollisionEnter(contact);
    // This start falls in the same frame as the first, inside the window that one opened, so it is
    // dropped.
    detector->OnCollisionEnter(contact);
    EXPECT_EQ(enters, 1);
    for (int i = 0; i < 3; ++i) engine::Application::Step(0.02f);
    detector->OnCollisionEnter(contact);
    EXPECT_EQ(enters, 1) << "three late steps: still the same window";
    engine::Application::Step(0.02f);
    detector->OnCollisionEnter(contact);
    EXPECT_EQ(enters, 2) << "the fourth late step opened a new window";

    // Turning the option off takes effect while the state is entered. Both starts then pass in a
    // single frame, taking the count from 2 to 4.
    singular->SetWindow(false, 3);
    detector->OnCollisionEnter(contact);
    detector->OnCollisionEnter(contact);
    EXPECT_EQ(enters, 4) << "without the option every start passes";
}

TEST_F(MainStatesTest, CollisionMainStateCountsContactsPerMain) {
    auto* floor = MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* detector = floor->sceneObject()->AddComponent<CollisionDetector>();
    auto* listOfKey = MakeKey<ListCollisionDetectorCVK>("ListCollisionDetectorCVK");
    // The vector's element type is spelled out because the board variable must hold a list of Ref,
    // and a braced raw pointer would not say so by itself.
    board->ReplaceOrCreateAdd(*listOfKey, Holding(std::make_shared<std::vector<engine::Ref<CollisionDetector>>>(
                                              std::vector<engine::Ref<CollisionDetector>>{detector})));
    auto* state = engine::SceneObject::Create("Contacts")->AddComponent<CollisionMainDetectionState>();
    state->CollisionDetectors().Key = listOfKey;
    Lines seen;
    state->SubscribeOnUniqueEnter([&](const CollisionEventArgs& e) { seen.push_back("enter " + MainText(e.CollidedMain)); });
    state->SubscribeOnUniqueExit([&](const CollisionEventArgs& e) { seen.push_back("exit " + MainText(e.CollidedMain)); });
    state->CheckoutEnter(guard);

    TestMain* hero = Running("Hero");
    std::vector<engine::Collision> contacts;
    for (int i = 0; i < 2; ++i) {
        auto* foot = MakeSphere("Foot" + std::to_string(i), {0, 30, 0}, 0.2f);
        foot->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(hero);
        foot->sceneObject()->AddComponent<CollisionDetectable>();
        engine::Collision c;
        c.collider = foot;
        // The contacts are kept so that the exits can be sent with the same colliders as the
        // enters.
        contacts.push_back(c);
    }
    detector->OnCollisionEnter(contacts[0]);
    detector->OnCollisionEnter(contacts[1]);
    detector->OnCollisionExit(contacts[0]);
    // Unlike the fixture's log, this list is not emptied between checks. Two contacts gave one
    // enter, and ending the first leaves one contact open, so no exit is due yet.
    EXPECT_EQ(seen, (Lines{"enter " + MainText(hero)}));
    detector->OnCollisionExit(contacts[1]);
    EXPECT_EQ(seen, (Lines{"enter " + MainText(hero), "exit " + MainText(hero)}));
}

} // namespace
} // namespace kestrun::test
