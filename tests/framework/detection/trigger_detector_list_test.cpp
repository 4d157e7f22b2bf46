// The trigger detector list: event order, focus, the destroy and disable
// paths, filters, and a scene on the physics layer's own trigger reports.

#include <gtest/gtest.h>

#include "detection_scene.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/detection/ownership/collider_handler.h"
#include "framework/detection/ownership/collider_owner_pointer.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/detection/triggers/trigger_detector_list.h"
#include "framework/detection/triggers/trigger_detector_list_filter.h"
#include "framework/foundation/events/scene_object_events.h"

namespace kestrun::test {
namespace {

using Lines = std::vector<std::string>;

// A null object becomes "none", which is how a cleared focus shows up in the log.
std::string NameOf(const engine::SceneObject* o) { return o != nullptr ? o->name() : "none"; }

// Judges by the collider's name and not by the object, so one part of an object can be refused
// while another is accepted.
class RefuseNamed final : public TriggerDetectorListFilter {
public:
    std::string refused;
    bool Evaluate(engine::Collider* collider, engine::Transform*) override { return collider->name() != refused; }
};

// The tests whose names do not start with Scene run no physics steps; where they need an enter or
// exit they call the detector by hand. The list's events go to one log, so their order can be
// compared across event types.
class TriggerListTest : public testing::Test {
protected:
    void SetUp() override {
        zone = MakeBox("Zone", {0, 0, 0}, {4, 1, 4});
        zone->isTrigger = true;
        detector = zone->sceneObject()->AddComponent<TriggerDetector>();
        list = zone->sceneObject()->AddComponent<TriggerDetectorList>();
        list->onFirstEnter.Subscribe([this] { log.push_back("firstEnter"); });
        list->onLastExit.Subscribe([this] { log.push_back("lastExit"); });
        list->onUniqueEnter.Subscribe([this](engine::SceneObject* o) { log.push_back("uniqueEnter " + NameOf(o)); });
        list->onUniqueExit.Subscribe([this](engine::SceneObject* o) { log.push_back("uniqueExit " + NameOf(o)); });
        list->onStop.Subscribe([this] { log.push_back("stop"); });
        list->onColliderEnterAccepted.Subscribe([this](engine::SceneObject* o, engine::Collider* c) {
            log.push_back("colliderEnter " + NameOf(o) + " " + c->name());
        });
        list->onColliderExitAccepted.Subscribe([this](engine::SceneObject* o, engine::Collider* c) {
            log.push_back("colliderExit " + NameOf(o) + " " + c->name());
        });
        list->onFocusedObjectChanged.Subscribe([this](engine::SceneObject* o, bool cleared) {
            log.push_back("focus " + NameOf(o) + (cleared ? " cleared" : ""));
        });
    }
    void Begin(const std::vector<engine::SceneObject*>* ignored = nullptr) {
        // Initialising comes first and builds the tag set, so a test has to fill the allowed tags
        // before it calls Begin.
        list->InitializeIfNot();
        list->BeginIfNot(ignored);
    }
    // A root object with its events, and n colliders on child objects that point at it.
    std::vector<engine::Collider*> MakeObject(const std::string& name, int colliders, engine::Vector3 at = {0, 20, 0}) {
        engine::SceneObject* root = engine::SceneObject::Create(name);
        // By default the object is put at y 20, clear of the zone at the origin, so that just the
        // calls made by hand concern it.
        root->transform()->SetPosition(at);
        // The list records only roots that carry this component; without it an enter is logged as
        // a problem and dropped.
        root->AddComponent<SceneObjectEvents>();
        std::vector<engine::Collider*> made;
        for (int i = 1; i <= colliders; ++i) {
            auto* part = MakeSphere(name + std::to_string(i), at, 0.25f);
            part->transform()->SetParent(root->transform());
            auto* pointer = part->sceneObject()->AddComponent<ColliderOwnerPointer>();
            pointer->SetUseSceneObject(true);
            // The colliders of one object all name the same root, so the list counts them as one
            // object with several colliders.
            pointer->SetInitialOwner(root);
            made.push_back(part);
        }
        return made;
    }
    // Hands the log over and empties it. A bare call throws away the events of the setup, so that
    // the next comparison starts fresh.
    Lines Take() { return std::exchange(log, {}); }

    engine::BoxCollider* zone = nullptr;
    TriggerDetector* detector = nullptr;
    TriggerDetectorList* list = nullptr;
    Lines log;
};

// Object events and collider events are counted apart. The object enters with A1 and leaves when
// its last collider A2 does, while colliderEnter and colliderExit are raised for both.
TEST_F(TriggerListTest, TwoCollidersOfOneObject) {
    Begin();
    auto a = MakeObject("A", 2);
    detector->OnTriggerEnter(*a[0]);
    EXPECT_EQ(Take(), (Lines{"focus A", "uniqueEnter A", "firstEnter", "colliderEnter A A1"}));
    // A is already recorded, so focus and uniqueEnter stay silent. firstEnter goes by the number
    // of objects, which is still 1, and is therefore raised again.
    detector->OnTriggerEnter(*a[1]);
    EXPECT_EQ(Take(), (Lines{"firstEnter", "colliderEnter A A2"})) << "first enter again while A is alone";
    ASSERT_EQ(list->DetectionDictionary().size(), 1u);
    // The dictionary is keyed by the root object and holds its colliders: one key with 2 entries
    // after both enters.
    EXPECT_EQ(list->DetectionDictionary().Find(a[0]->transform()->parent()->sceneObject())->size(), 2u);
    detector->OnTriggerExit(*a[0]);
    EXPECT_EQ(Take(), (Lines{"colliderExit A A1"}));
    detector->OnTriggerExit(*a[1]);
    EXPECT_EQ(Take(), (Lines{"focus none cleared", "uniqueExit A", "lastExit", "colliderExit A A2"}));
    EXPECT_TRUE(list->DetectedObjects().empty());
    EXPECT_FALSE(list->HasFocusedObject());
}

// The first object to enter keeps the focus when B follows. When A leaves, B gets the focus before
// A's uniqueExit is raised; the cleared flag and lastExit come only once no object is left.
TEST_F(TriggerListTest, FocusHandsOverToTheNextObject) {
    Begin();
    auto a = MakeObject("A", 1);
    auto b = MakeObject("B", 1);
    detector->OnTriggerEnter(*a[0]);
    detector->OnTriggerEnter(*b[0]);
    Take();
    EXPECT_EQ(NameOf(list->FocusedObject()), "A");
    detector->OnTriggerExit(*a[0]);
    EXPECT_EQ(Take(), (Lines{"focus B", "uniqueExit A", "colliderExit A A1"}));
    detector->OnTriggerExit(*b[0]);
    EXPECT_EQ(Take(), (Lines{"focus none cleared", "uniqueExit B", "lastExit", "colliderExit B B1"}));
}

// After an ordinary exit uniqueExit comes before colliderExit; on destroy the collider exits come
// first and uniqueExit last. Destroying A also reports both of its colliders, in the order they
// entered, with no exit call from the detector.
TEST_F(TriggerListTest, DestroyPathOrderDiffersFromTheExitPath) {
    Begin();
    auto a = MakeObject("A", 2);
    auto b = MakeObject("B", 1);
    detector->OnTriggerEnter(*a[0]);
    detector->OnTriggerEnter(*a[1]);
    detector->OnTriggerEnter(*b[0]);
    Take();
    engine::Object::DestroyImmediate(a[0]->transform()->parent()->sceneObject());
    EXPECT_EQ(Take(), (Lines{"focus B", "colliderExit A A1", "colliderExit A A2", "uniqueExit A"}));
    engine::Object::DestroyImmediate(b[0]->transform()->parent()->sceneObject());
    EXPECT_EQ(Take(), (Lines{"focus none cleared", "lastExit", "colliderExit B B1", "uniqueExit B"}));
    EXPECT_TRUE(list->DetectedObjects().empty());
    EXPECT_TRUE(list->DetectionDictionary().empty());
}

// The exit is not checked against the record, so a subscriber cannot rely on an earlier enter.
// Focus stays silent because A never held it.
TEST_F(TriggerListTest, AnExitOfAnUnrecordedObjectStillRaisesItsExits) {
    Begin();
    auto a = MakeObject("A", 1);
    detector->OnTriggerExit(*a[0]);
    EXPECT_EQ(Take(), (Lines{"uniqueExit A", "lastExit", "colliderExit A A1"}));
}

TEST_F(TriggerListTest, IgnoredObjectsFiltersAndTagsRefuseSilently) {
    auto a = MakeObject("A", 1);
    auto b = MakeObject("B", 1);
    auto c = MakeObject("C", 2);
    c[0]->sceneObject()->SetTag("Enemy");
    c[1]->sceneObject()->SetTag("Enemy");
    auto* filter = zone->sceneObject()->AddComponent<RefuseNamed>();
    filter->refused = "C2";
    list->AddExtraFilter(filter);
    // C's colliders are tagged Enemy, so this list keeps them out.
    list->allowedTagList() = {"Untagged"};
    std::vector<engine::SceneObject*> ignored{b[0]->transform()->parent()->sceneObject()};
    Begin(&ignored);
    detector->OnTriggerEnter(*b[0]);
    detector->OnTriggerEnter(*c[0]);
    // The tag check applies to exits as well. An unrecorded object normally still raises its
    // exits, but C, with its refused tag, raises nothing.
    detector->OnTriggerExit(*c[0]);
    EXPECT_TRUE(Take().empty()) << "an ignored object and an unlisted tag";
    list->allowedTagList().clear();
    EXPECT_FALSE(list->EvaluateTags(c[0])) << "the tag set is built at initialisation";

    detector->OnTriggerEnter(*a[0]);
    Take();
    // Stopping empties the record with a single "stop" and no exit events, so a subscriber that
    // pairs enters with exits must listen to onStop too.
    list->StopIfNot();
    EXPECT_EQ(Take(), (Lines{"stop"}));
    EXPECT_TRUE(list->DetectedObjects().empty());
    detector->OnTriggerEnter(*a[0]);
    EXPECT_TRUE(Take().empty()) << "a stopped list does not listen";
}

// Both colliders stand for C, yet C2 is refused and C1 accepted. The 4 events of the second enter
// are the full set of a new object; had C2 left a record, C1 would bring just firstEnter and
// colliderEnter.
TEST_F(TriggerListTest, ExtraFiltersRunInOrder) {
    auto c = MakeObject("C", 2);
    auto* filter = zone->sceneObject()->AddComponent<RefuseNamed>();
    filter->refused = "C2";
    list->AddExtraFilter(filter);
    Begin();
    detector->OnTriggerEnter(*c[1]);
    EXPECT_TRUE(Take().empty());
    detector->OnTriggerEnter(*c[0]);
    EXPECT_EQ(Take().size(), 4u);
}

TEST_F(TriggerListTest, ARootWithoutSceneObjectEventsIsReportedAndNeverRecorded) {
    Begin();
    auto* loose = MakeSphere("Loose", {});
    engine::LogCapture capture;
    detector->OnTriggerEnter(*loose);
    EXPECT_TRUE(capture.Contains("Tag check passed but object doesn't have sceneobject events"));
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(list->DetectedObjects().empty());
}

// Switching the collider off through its handler makes the list raise its exits within the call,
// without an exit from the detector or a physics step. The order is that of an ordinary exit, not
// of a destroy.
TEST_F(TriggerListTest, DisabledCollidersOfAHandlerExit) {
    Begin();
    auto a = MakeObject("A", 1);
    // Set up before the enter, so the handler is already there when the list takes the collider
    // in.
    auto* handler = a[0]->sceneObject()->AddComponent<ColliderHandler>();
    handler->InsertCollidersOnObject();
    detector->OnTriggerEnter(*a[0]);
    Take();
    handler->DisableColliders();
    EXPECT_EQ(Take(), (Lines{"focus none cleared", "uniqueExit A", "lastExit", "colliderExit A A1"}));
    EXPECT_FALSE(a[0]->enabled());
}

// While the list handles the collider, it is off between initialising and beginning, on while the
// list runs, and off again after the stop.
TEST_F(TriggerListTest, TheListSwitchesTheDetectorColliderWithItsLife) {
    list->InitializeIfNot();
    EXPECT_FALSE(zone->enabled());
    list->BeginIfNot(nullptr);
    EXPECT_TRUE(zone->enabled());
    list->StopIfNot();
    EXPECT_FALSE(zone->enabled());

    auto* other = MakeBox("Other", {}, {1, 1, 1});
    other->isTrigger = true;
    other->sceneObject()->AddComponent<TriggerDetector>();
    auto* untouched = other->sceneObject()->AddComponent<TriggerDetectorList>();
    // Has to come before InitializeIfNot, which is the first call that would switch the collider
    // off.
    untouched->SetHandlesCollider(false);
    untouched->InitializeIfNot();
    untouched->BeginIfNot(nullptr);
    untouched->StopIfNot();
    EXPECT_TRUE(other->enabled());
}

// The scene: a crate (a main with its events and a body) whose hull points
// at it falls through the volume.
struct Crate {
    TestMain* main;
    engine::Collider* hull;
};

// The hull points at a main here, not at a bare object as in MakeObject, so the detector's records
// can name the main. Without a body the caller can add one of its own kind.
Crate MakeCrate(engine::Vector3 at, bool withBody = true) {
    TestMain* main = MakeMain("Crate");
    main->transform()->SetPosition(at);
    main->sceneObject()->AddComponent<SceneObjectEvents>();
    auto* hull = MakeSphere("Hull", at, 0.25f);
    hull->transform()->SetParent(main->transform());
    hull->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(main);
    if (withBody) main->sceneObject()->AddComponent<engine::Rigidbody>();
    return {main, hull};
}

// The crate starts at y 2 above the zone and the loop ends below -2, so it has gone in and come
// out again. The enter and exit come from the physics layer, one of each, and the list's order
// matches the calls made by hand.
TEST_F(TriggerListTest, SceneABodyFallsThroughTheVolume) {
    detector->SetUseArgEvent(true);
    std::vector<std::string> records;
    detector->SubscribeOnArgTriggerEnter([&](const TriggerEventArgs& e) { records.push_back("enter " + MainText(e.CollidedMain)); });
    detector->SubscribeOnArgTriggerExit([&](const TriggerEventArgs& e) { records.push_back("exit " + MainText(e.CollidedMain)); });
    Begin();
    Crate crate = MakeCrate({0, 2, 0});
    StepUntil([&] { return crate.main->transform()->position().y < -2.0f; });
    EXPECT_EQ(records, (Lines{"enter " + MainText(crate.main), "exit " + MainText(crate.main)}));
    EXPECT_EQ(Take(), (Lines{"focus Crate", "uniqueEnter Crate", "firstEnter", "colliderEnter Crate Hull",
                             "focus none cleared", "uniqueExit Crate", "lastExit", "colliderExit Crate Hull"}));
}

TEST_F(TriggerListTest, SceneDestroyingTheBodyInsideTheVolume) {
    Begin();
    Crate crate = MakeCrate({0, 2, 0});
    // Stops as soon as the crate is recorded, so the destroy below happens while it is still
    // inside.
    StepUntil([&] { return !list->DetectedObjects().empty(); });
    ASSERT_EQ(list->DetectedObjects().size(), 1u);
    Take();
    engine::Object::Destroy(crate.main->sceneObject());
    // Read after one step, because Destroy, unlike DestroyImmediate, does not promise to be
    // finished when it returns.
    RunSteps(1);
    EXPECT_EQ(Take(), (Lines{"focus none cleared", "lastExit", "colliderExit Crate Hull", "uniqueExit Crate"}));
    // Leaves time for a late exit from the physics layer. The list does not filter exits of
    // unrecorded objects, so such a report would show up in the log.
    RunSteps(30);
    EXPECT_TRUE(Take().empty()) << "nothing is heard of the destroyed body";
    EXPECT_TRUE(list->DetectedObjects().empty());
}

TEST_F(TriggerListTest, SceneAlreadyInsideEntersAtBeginAndReEntersWhenEnabledAgain) {
    Crate crate = MakeCrate({0, 0, 0}, false);
    // A kinematic body keeps the crate in place; trigger pairs need a body on one side.
    crate.main->sceneObject()->AddComponent<engine::Rigidbody>()->isKinematic = true;
    list->InitializeIfNot();
    RunSteps(2);
    EXPECT_TRUE(Take().empty()) << "the detector's collider is off until the list begins";
    list->BeginIfNot(nullptr);
    // Beginning only switches the collider on; the enter for a crate already inside arrives with
    // the next physics step.
    RunSteps(1);
    EXPECT_EQ(Take(), (Lines{"focus Crate", "uniqueEnter Crate", "firstEnter", "colliderEnter Crate Hull"}));

    // Deactivating follows the order of the destroy path, with uniqueExit last, and raises the
    // events within the call, before any step runs.
    crate.main->sceneObject()->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"focus none cleared", "lastExit", "colliderExit Crate Hull", "uniqueExit Crate"}));
    RunSteps(2);
    EXPECT_TRUE(Take().empty()) << "disabling reports no exit of its own";
    // The record was cleared when the crate went inactive, so its return counts as a new object
    // and brings all four enter events.
    crate.main->sceneObject()->SetActive(true);
    RunSteps(1);
    EXPECT_EQ(Take(), (Lines{"focus Crate", "uniqueEnter Crate", "firstEnter", "colliderEnter Crate Hull"}));
}

} // namespace
} // namespace kestrun::test
