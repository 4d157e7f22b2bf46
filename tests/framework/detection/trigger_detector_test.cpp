// Trigger detectors, the inverse notifier and the collision detector, on
// the physics layer's own reports.

#include <gtest/gtest.h>

#include "detection_scene.h"
#include "framework/detection/ownership/collider_owner_pointer.h"
#include "framework/detection/ownership/collision_detectable.h"
#include "framework/detection/triggers/collision_detector.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/detection/triggers/trigger_detector_inverse_notifier.h"
#include "framework/foundation/services/tag_container.h"

namespace kestrun::test {
namespace {

// Records every event of one detector as text.
struct DetectorLog {
    // Plain and record events share this one vector, so its order is the order of delivery across
    // both kinds.
    std::vector<std::string> lines;
    // Filled by the two record events alone. One enter and exit with both switches on therefore
    // gives four lines but two records.
    std::vector<TriggerEventArgs> records;

    // The handlers capture this and are not removed here, so the log must stay at its address for
    // as long as the detector may still raise events.
    void Attach(BaseTriggerDetector* detector) {
        detector->SubscribeOnTriggerEnter([this](engine::Collider* c) { lines.push_back("enter " + c->name()); });
        detector->SubscribeOnTriggerExit([this](engine::Collider* c) { lines.push_back("exit " + c->name()); });
        detector->SubscribeOnArgTriggerEnter([this](const TriggerEventArgs& e) {
            lines.push_back("argEnter " + e.OtherCollider->name());
            records.push_back(e);
        });
        detector->SubscribeOnArgTriggerExit([this](const TriggerEventArgs& e) {
            lines.push_back("argExit " + e.OtherCollider->name());
            records.push_back(e);
        });
    }
};

// Makes a box that reports overlaps and lets bodies pass through it. The falling-body test relies
// on both: its ball has to come out underneath.
engine::BoxCollider* MakeTriggerZone(const std::string& name, engine::Vector3 at, engine::Vector3 size) {
    auto* zone = MakeBox(name, at, size);
    zone->isTrigger = true;
    return zone;
}

// Calls the detector's handlers directly and steps no frame, so a row sees exactly four calls and
// nothing from the physics layer.
TEST(TriggerDetectorTest, DefaultAndRecordSwitchesAndIgnoredColliders) {
    auto* zone = MakeTriggerZone("Zone", {}, {2, 2, 2});
    auto* detector = zone->sceneObject()->AddComponent<TriggerDetector>();
    auto* ball = MakeSphere("Ball", {});
    auto* ignored = MakeSphere("Ignored", {});
    // Set once for the whole table, so the ignored sphere must stay silent under all four switch
    // settings.
    detector->SetIgnoredColliders({ignored});
    DetectorLog log;
    log.Attach(detector);

    struct Row {
        bool useDefault, useArg;
        std::vector<std::string> expected;
    };
    // The third row also fixes the order within one call: the plain event comes first, then the
    // record event.
    const Row rows[] = {
        {true, false, {"enter Ball", "exit Ball"}},
        {false, true, {"argEnter Ball", "argExit Ball"}},
        {true, true, {"enter Ball", "argEnter Ball", "exit Ball", "argExit Ball"}},
        {false, false, {}},
    };
    for (const Row& row : rows) {
        // The log stays subscribed across rows, so the lines of the row before must go first.
        log.lines.clear();
        // Both switches are written for each row because the rows share one detector. Without this
        // the second row would inherit the plain event from the first.
        detector->SetUseDefault(row.useDefault);
        detector->SetUseArgEvent(row.useArg);
        detector->OnTriggerEnter(*ball);
        // The ignored pair sits inside the ball's pair. If it leaked, its lines would land in the
        // middle of the list and the comparison would show where.
        detector->OnTriggerEnter(*ignored);
        detector->OnTriggerExit(*ignored);
        detector->OnTriggerExit(*ball);
        EXPECT_EQ(log.lines, row.expected) << "default " << row.useDefault << ", records " << row.useArg;
    }
}

// Sends the same collider to both kinds of detector and compares their records. The plain one
// resolves the main, the tag source and the scene object. The inverse one reports the pointer and
// the main but leaves the tag source and scene object empty.
TEST(TriggerDetectorTest, RecordsTable) {
    TestMain* enemy = MakeMain("Enemy");
    auto* prop = engine::SceneObject::Create("Prop");
    // Prop has no main, so this container is the tag source that the third row expects in the
    // plain detector's record.
    auto* propTags = prop->AddComponent<TagContainer>();

    auto* loose = MakeSphere("Loose", {});
    auto* owned = MakeSphere("Owned", {});
    auto* ownedPointer = owned->sceneObject()->AddComponent<ColliderOwnerPointer>();
    ownedPointer->SetInitialOwner(enemy);
    auto* onProp = MakeSphere("OnProp", {});
    auto* propPointer = onProp->sceneObject()->AddComponent<ColliderOwnerPointer>();
    // Prop is a bare scene object and not a main, so this pointer is switched to hold an object.
    // The pointer at the enemy needs no such switch.
    propPointer->SetUseSceneObject(true);
    propPointer->SetInitialOwner(prop);

    auto* zone = MakeTriggerZone("Zone", {}, {2, 2, 2});
    auto* plain = zone->sceneObject()->AddComponent<TriggerDetector>();
    auto* inverse = zone->sceneObject()->AddComponent<TriggerDetectorInverse>();
    // The plain-event switch is left as it is, so the logs may gain plain lines too. The checks
    // below read the records alone.
    plain->SetUseArgEvent(true);
    inverse->SetUseArgEvent(true);
    // Started by hand, because no frame is stepped before the handlers are called.
    plain->Start();
    inverse->Start();
    DetectorLog plainLog, inverseLog;
    plainLog.Attach(plain);
    inverseLog.Attach(inverse);

    struct Row {
        const char* name;
        engine::Collider* other;
        IColliderOwner* pointer;
        // plain detector
        bool hasMain;
        // Expected from both detectors, while the has-main flag needs a separate column for each:
        // they disagree in the third row.
        IMainBehaviour* main;
        bool tagSourceIsMain, tagSourceIsContainer;
        engine::SceneObject* sceneObject;
        // inverse detector
        bool inverseHasMain;
    };
    const Row rows[] = {
        {"no pointer", loose, nullptr, false, nullptr, false, false, nullptr, false},
        {"pointer at a main", owned, ownedPointer, true, enemy, true, false, enemy->sceneObject(), true},
        {"pointer at an object without a main", onProp, propPointer, false, nullptr, false, true, prop, true},
    };
    for (const Row& row : rows) {
        // Clearing makes index 0 the record of the current row.
        plainLog.records.clear();
        inverseLog.records.clear();
        plain->OnTriggerEnter(*row.other);
        // The inverse detector is told through NotifyEnter, with a pointer, while the plain one
        // gets the trigger callback with a reference.
        inverse->NotifyEnter(row.other);
        // ASSERT and not EXPECT, since the lines below index the first record and would read past
        // the end of an empty vector.
        ASSERT_EQ(plainLog.records.size(), 1u) << row.name;
        ASSERT_EQ(inverseLog.records.size(), 1u) << row.name;
        const TriggerEventArgs& p = plainLog.records[0];
        EXPECT_EQ(p.Detector, plain) << row.name;
        EXPECT_EQ(p.OtherCollider, row.other) << row.name;
        EXPECT_EQ(p.ColliderOwnerPointer, row.pointer) << row.name;
        EXPECT_EQ(p.HasCollidedMain, row.hasMain) << row.name;
        EXPECT_EQ(p.CollidedMain, row.main) << row.name;
        // The tag source has two slots, checked one by one. For the enemy the main is set and the
        // container null, for Prop it is the other way round, and for the loose sphere both are
        // null.
        EXPECT_EQ(p.OwnerTagContainer.main != nullptr, row.tagSourceIsMain) << row.name;
        EXPECT_EQ(p.OwnerTagContainer.container != nullptr, row.tagSourceIsContainer) << row.name;
        EXPECT_EQ(p.CollidedSceneObject, row.sceneObject) << row.name;

        const TriggerEventArgs& i = inverseLog.records[0];
        EXPECT_EQ(i.Detector, inverse) << row.name;
        EXPECT_EQ(i.ColliderOwnerPointer, row.pointer) << row.name;
        // The inverse flag follows the pointer and not the main. For OnProp it is true while
        // CollidedMain is null, so code that reads an inverse record must test CollidedMain itself
        // before using it.
        EXPECT_EQ(i.HasCollidedMain, row.inverseHasMain) << row.name;
        EXPECT_EQ(i.CollidedMain, row.main) << row.name;
        EXPECT_FALSE(i.OwnerTagContainer) << row.name;
        EXPECT_EQ(i.CollidedSceneObject, nullptr) << row.name;
    }
    EXPECT_EQ(plainLog.records.size(), 1u);
    (void)propTags;
}

// Here the events come from simulated frames and not from direct calls, so this test covers the
// link between the physics reports and the detector.
TEST(TriggerDetectorTest, FallingBodyEntersAndLeavesOnThePhysicsReports) {
    TestMain* owner = MakeMain("Owner");
    auto* zone = MakeTriggerZone("Zone", {0, 0, 0}, {4, 1, 4});
    auto* detector = zone->sceneObject()->AddComponent<TriggerDetector>();
    // Only the record switch is touched, yet plain lines are expected below: the plain event is on
    // from creation.
    detector->SetUseArgEvent(true);
    DetectorLog log;
    log.Attach(detector);
    auto* ball = MakeSphere("Ball", {0, 2, 0}, 0.25f);
    // The body is what makes the ball fall. The zone has none and stays where it is.
    ball->sceneObject()->AddComponent<engine::Rigidbody>();
    ball->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(owner);

    // The ball starts at height 2 above a flat zone centred on height 0. Waiting until it is below
    // -2 leaves room for the exit report as well as the enter report.
    StepUntil([&] { return ball->transform()->position().y < -2.0f; });
    EXPECT_EQ(log.lines, (std::vector<std::string>{"enter Ball", "argEnter Ball", "exit Ball", "argExit Ball"}));
    ASSERT_EQ(log.records.size(), 2u);
    EXPECT_EQ(log.records[0].CollidedMain, static_cast<IMainBehaviour*>(owner));
    // The exit record resolves the owner afresh or keeps it, but either way it must name the same
    // main as the enter record.
    EXPECT_EQ(log.records[1].CollidedMain, static_cast<IMainBehaviour*>(owner));
}

// The notifier turns the report round: the zone's detector hears that the player came in, and the
// player's inverse detector is told about the zone. That is why the log reads "enter Zone" and not
// "enter Player".
TEST(TriggerDetectorInverseNotifierTest, TellsTheMovingObjectAboutTheZone) {
    auto* zone = MakeTriggerZone("Zone", {}, {2, 2, 2});
    zone->sceneObject()->AddComponent<TriggerDetector>();
    auto* notifier = zone->sceneObject()->AddComponent<TriggerDetectorInverseNotifier>();
    notifier->allowedTagList().push_back("Player");

    auto* player = MakeSphere("Player", {});
    player->sceneObject()->SetTag("Player");
    auto* inverse = player->sceneObject()->AddComponent<TriggerDetectorInverse>();
    DetectorLog playerLog;
    playerLog.Attach(inverse);
    // Stranger has an inverse detector but not the tag, and Untracked below has the tag but no
    // inverse detector. Each lacks one of the two things a notification needs.
    auto* stranger = MakeSphere("Stranger", {});
    auto* strangerInverse = stranger->sceneObject()->AddComponent<TriggerDetectorInverse>();
    DetectorLog strangerLog;
    strangerLog.Attach(strangerInverse);
    auto* untracked = MakeSphere("Untracked", {});
    untracked->sceneObject()->SetTag("Player");
    RunSteps(1); // first-frame start of the notifier

    auto* detector = zone->sceneObject()->GetComponent<TriggerDetector>();
    detector->OnTriggerEnter(*player);
    detector->OnTriggerEnter(*stranger);
    // There is no inverse detector to tell here, so the call has to pass without effect.
    detector->OnTriggerEnter(*untracked);
    detector->OnTriggerExit(*player);
    // An exact list, so the frame stepped above must not have added a line although the player
    // already sits inside the zone.
    EXPECT_EQ(playerLog.lines, (std::vector<std::string>{"enter Zone", "exit Zone"}));
    EXPECT_TRUE(strangerLog.lines.empty()) << "an untagged object hears nothing";

    // Destroyed at once and without a frame in between, so the next call already finds the
    // subscription gone. The count stays at the two lines of the first enter and exit.
    engine::Object::DestroyImmediate(notifier);
    detector->OnTriggerEnter(*player);
    EXPECT_EQ(playerLog.lines.size(), 2u) << "a destroyed notifier is no longer subscribed";
}

// An empty list means nobody and not everybody. The sphere is called Player but is given no tag,
// and it does have an inverse detector, so the list is what stops the event.
TEST(TriggerDetectorInverseNotifierTest, AnEmptyTagListLetsNothingThrough) {
    auto* zone = MakeTriggerZone("Zone", {}, {2, 2, 2});
    auto* detector = zone->sceneObject()->AddComponent<TriggerDetector>();
    zone->sceneObject()->AddComponent<TriggerDetectorInverseNotifier>();
    auto* player = MakeSphere("Player", {});
    DetectorLog playerLog;
    playerLog.Attach(player->sceneObject()->AddComponent<TriggerDetectorInverse>());
    // Gives the notifier its start. Without it the silence below could come from a missing
    // subscription.
    RunSteps(1);
    detector->OnTriggerEnter(*player);
    EXPECT_TRUE(playerLog.lines.empty());
}

// The detector has two levels of event. The "any" event fires for all three balls, while the
// resolved event needs a detectable collider whose main is not the detector's own.
TEST(CollisionDetectorTest, ContactsResolveToTheDetectableOwnerExceptOwnMain) {
    TestMain* self = MakeMain("Self");
    TestMain* enemy = MakeMain("Enemy");
    auto* floor = MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* detector = floor->sceneObject()->AddComponent<CollisionDetector>();
    std::vector<std::string> seen;
    detector->SubscribeOnAnyCollisionEnter([&](const engine::Collision& c) { seen.push_back("any " + c.gameObject()->name()); });
    detector->SubscribeOnCollisionEnter([&](const CollisionEventArgs& e) {
        EXPECT_EQ(e.Detector, detector);
        // Inside a handler ASSERT leaves just the handler, not the test; it keeps the next line
        // from using a null collision.
        ASSERT_NE(e.Collision, nullptr);
        seen.push_back("enter " + e.Collision->gameObject()->name() + " of " + MainText(e.CollidedMain));
    });

    // The x positions keep the balls apart so that each touches just the floor, whose top is at
    // height 0. A ball without an owner gets neither pointer nor detectable and so can raise the
    // "any" event alone.
    auto makeFalling = [](const std::string& name, float x, MainBehaviour* owner) {
        auto* ball = MakeSphere(name, {x, 0.6f, 0});
        ball->sceneObject()->AddComponent<engine::Rigidbody>();
        if (owner != nullptr) {
            ball->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(owner);
            ball->sceneObject()->AddComponent<CollisionDetectable>();
        }
        return ball;
    };
    makeFalling("Mine", -3, self);
    makeFalling("Theirs", 0, enemy);
    makeFalling("Bare", 3, nullptr);

    // Set before the first step, so the filter is in place when the first contact comes.
    detector->SetOwnerBehaviour(self);
    RunSteps(20);
    // The order in which the balls' contacts are reported is not under test, so the lines are
    // sorted before they are compared.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"any Bare", "any Mine", "any Theirs",
                                              "enter Theirs of " + MainText(enemy)}));
    EXPECT_EQ(detector->Collider(), floor);
}

// The counterpart of the test above: the same kind of ball, owned by self, now passes because no
// owner behaviour is set to compare it with.
TEST(CollisionDetectorTest, WithoutAnOwnerEveryDetectablePasses) {
    TestMain* self = MakeMain("Self");
    auto* floor = MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* detector = floor->sceneObject()->AddComponent<CollisionDetector>();
    int enters = 0;
    detector->SubscribeOnCollisionEnter([&](const CollisionEventArgs& e) {
        EXPECT_EQ(e.CollidedMain, static_cast<IMainBehaviour*>(self));
        ++enters;
    });
    auto* ball = MakeSphere("Mine", {0, 0.6f, 0});
    ball->sceneObject()->AddComponent<engine::Rigidbody>();
    ball->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(self);
    ball->sceneObject()->AddComponent<CollisionDetectable>();
    RunSteps(20);
    // Twenty steps give one enter, so a ball that stays on the floor is not reported again.
    EXPECT_EQ(enters, 1);
}

} // namespace
} // namespace kestrun::test
