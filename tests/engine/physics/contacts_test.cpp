// Collision and trigger reports, and the rules the framework relies on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collision.h"
#include "physics_scene.h"

namespace engine::test {
namespace {

// Writes "<object>:<event>:<other>" for each report its object gets.
class ContactLog final : public Component {
public:
    // Shared by all the logs of a test, so the order of reports between objects can be compared.
    // Watch sets it; Write uses it without a check, so it must be set before the first report.
    std::vector<std::string>* log = nullptr;
    // The latest enter report, kept for checks after the step. Stay and exit do not touch it.
    Collision last;
    bool destroyOtherOnEnter = false;

    void OnCollisionEnter(const Collision& c) override {
        Write("CollisionEnter", c.gameObject());
        last = c;
        // Comes last because the entry above still needs the other object's name.
        if (destroyOtherOnEnter) Object::DestroyImmediate(c.gameObject());
    }
    void OnCollisionStay(const Collision& c) override { Write("CollisionStay", c.gameObject()); }
    void OnCollisionExit(const Collision& c) override { Write("CollisionExit", c.gameObject()); }
    void OnTriggerEnter(Collider& other) override { Write("TriggerEnter", other.sceneObject()); }
    void OnTriggerStay(Collider& other) override { Write("TriggerStay", other.sceneObject()); }
    void OnTriggerExit(Collider& other) override { Write("TriggerExit", other.sceneObject()); }

private:
    void Write(const char* event, SceneObject* other) {
        // A report without an object is written as "null" instead of being dropped.
        log->push_back(sceneObject()->name() + ":" + event + ":" + (other ? other->name() : "null"));
    }
};

class ContactsTest : public testing::Test {
protected:
    // Adds a log to the object that owns the given component and connects it to the fixture's
    // list, so a test can pass a collider or a body alike.
    ContactLog* Watch(Component* c) {
        auto* w = c->sceneObject()->AddComponent<ContactLog>();
        w->log = &log;
        return w;
    }
    // Counts entries equal to the whole text. Entries pile up over a test unless it clears the
    // log, so later expectations may include earlier reports.
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : log) n += e == entry ? 1 : 0;
        return n;
    }
    std::vector<std::string> log;
};

TEST_F(ContactsTest, CollisionEnterStayExitReachBothObjectsOnceEach) {
    BoxCollider* floor = MakeFloor();
    Rigidbody* ball = MakeBall({0, 1.0f, 0});
    ContactLog* ballLog = Watch(ball);
    Watch(floor);
    // Steps one at a time and stops at the first contact, so the counts and the kept collision
    // describe that very step. The limit of 40 ends the loop if the ball never lands.
    for (int i = 0; i < 40 && Count("Ball:CollisionEnter:Floor") == 0; ++i) RunSteps(1);
    ASSERT_EQ(Count("Ball:CollisionEnter:Floor"), 1);
    EXPECT_EQ(Count("Floor:CollisionEnter:Ball"), 1);
    const Collision& hit = ballLog->last;
    EXPECT_EQ(hit.collider.get(), floor);
    // The floor is a collider without a body, so the report names a collider but no rigidbody.
    EXPECT_EQ(hit.rigidbody.get(), nullptr);
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-4f) << "normals point from the other toward this one";
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.02f);
    EXPECT_GT(hit.relativeVelocity.y, 1.0f) << "the floor's velocity minus the falling ball's";
    EXPECT_GT(hit.impulse.y, 0.0f);

    log.clear();
    RunSteps(3);
    // Three steps of resting contact give three stay reports on each side, one per step, and no
    // new enter.
    EXPECT_EQ(Count("Ball:CollisionStay:Floor"), 3);
    EXPECT_EQ(Count("Floor:CollisionStay:Ball"), 3);
    EXPECT_EQ(Count("Ball:CollisionEnter:Floor"), 0);

    log.clear();
    // Lifting the ball straight to y = 5 separates the pair without any bounce.
    ball->SetPosition({0, 5, 0});
    RunSteps(2);
    // Within a pair, the older collider's object hears first.
    EXPECT_EQ(log, (std::vector<std::string>{"Floor:CollisionExit:Ball", "Ball:CollisionExit:Floor"}));
}

// Pairs nobody hears are not recorded, so a listener that arrives while its
// object rests on the floor hears the contact begin.
TEST_F(ContactsTest, AListenerAddedDuringAContactHearsItBegin) {
    MakeFloor();
    Rigidbody* ball = MakeBall({0, 1.0f, 0});
    RunSteps(60); // resting, unheard
    Watch(ball);
    RunSteps(2);
    // The first step after the log is attached reports the enter and the second the stay, although
    // the two have been touching for a while.
    EXPECT_EQ(log, (std::vector<std::string>{"Ball:CollisionEnter:Floor", "Ball:CollisionStay:Floor"}));
}

TEST_F(ContactsTest, TriggerEnterStayExitArriveInOrder) {
    // The zone reaches from x = -1 to 1. With the ball's radius of 0.5 they overlap while its
    // centre is between -1.5 and 1.5, and the ball starts well outside at -5.
    BoxCollider* zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2});
    zone->isTrigger = true;
    Rigidbody* ball = MakeBall({-5, 0, 0});
    ball->useGravity = false;
    Watch(zone);
    Watch(ball);
    ball->SetVelocity({10, 0, 0});
    RunSteps(60);
    std::vector<std::string> zoneLog;
    // Keeps the zone's own entries and folds equal neighbours into one, since the number of stay
    // reports depends on the speed and the step length. The order of the three kinds remains.
    for (const auto& e : log)
        if (e.rfind("Zone:", 0) == 0 && (zoneLog.empty() || zoneLog.back() != e)) zoneLog.push_back(e);
    EXPECT_EQ(zoneLog, (std::vector<std::string>{"Zone:TriggerEnter:Ball", "Zone:TriggerStay:Ball", "Zone:TriggerExit:Ball"}));
    // Counted in the full log, where nothing was folded, so a second enter or exit would show.
    EXPECT_EQ(Count("Ball:TriggerEnter:Zone"), 1);
    EXPECT_EQ(Count("Ball:TriggerExit:Zone"), 1);
    EXPECT_EQ(Count("Zone:CollisionEnter:Ball"), 0);
    EXPECT_GT(ball->position().x, 5.0f) << "a trigger never pushes";
}

TEST_F(ContactsTest, EnablingATriggerReportsWhatIsAlreadyInside) {
    BoxCollider* zone = MakeBox("Zone", {0, 0, 0}, {4, 4, 4});
    zone->isTrigger = true;
    Rigidbody* ball = MakeBall({0, 0, 0});
    // Without gravity the ball stays at the centre. Each enter below therefore comes from the zone
    // being switched on, not from movement across its edge.
    ball->useGravity = false;
    Watch(zone);
    RunSteps(2);
    EXPECT_EQ(Count("Zone:TriggerEnter:Ball"), 1);

    // Disabling reports no exit; enabling again reports a fresh enter.
    zone->SetEnabled(false);
    RunSteps(2);
    EXPECT_EQ(Count("Zone:TriggerExit:Ball"), 0);
    zone->SetEnabled(true);
    RunSteps(1);
    // The log is not cleared, so this is the first enter plus a new one; after the object is
    // switched off and on again it becomes three.
    EXPECT_EQ(Count("Zone:TriggerEnter:Ball"), 2);

    // The same for the object.
    zone->sceneObject()->SetActive(false);
    RunSteps(1);
    EXPECT_EQ(Count("Zone:TriggerExit:Ball"), 0);
    zone->sceneObject()->SetActive(true);
    RunSteps(1);
    EXPECT_EQ(Count("Zone:TriggerEnter:Ball"), 3);
}

TEST_F(ContactsTest, DisablingACollidingColliderReportsNoExit) {
    BoxCollider* floor = MakeFloor();
    Rigidbody* ball = MakeBall({0, 0.5f, 0});
    Watch(floor);
    Watch(ball);
    RunSteps(2);
    ASSERT_EQ(Count("Ball:CollisionEnter:Floor"), 1);
    // Turns off the ball's collider but leaves its body alive, so the contact ends without the two
    // ever moving apart.
    ball->sceneObject()->GetComponent<SphereCollider>()->SetEnabled(false);
    RunSteps(2);
    EXPECT_EQ(Count("Ball:CollisionExit:Floor"), 0);
    EXPECT_EQ(Count("Floor:CollisionExit:Ball"), 0);
}

TEST_F(ContactsTest, DestroyingAnObjectInsideACallbackIsSafe) {
    BoxCollider* floor = MakeFloor();
    // Both balls start at a height equal to their radius, already touching the floor, so both
    // contacts begin within the same steps.
    Rigidbody* a = MakeBall({-2, 0.5f, 0});
    Rigidbody* b = MakeBall({2, 0.5f, 0});
    // MakeBall gives its objects the same name; without new ones the entries of the two could not
    // be told apart.
    a->sceneObject()->SetName("A");
    b->sceneObject()->SetName("B");
    // The floor is the oldest collider, so in each pair it hears first and destroys the ball
    // before that ball's own report is due.
    Watch(floor)->destroyOtherOnEnter = true;
    Watch(a);
    Watch(b);
    RunSteps(2);
    // The floor destroyed both balls in its first callbacks: no report reaches a dead object.
    EXPECT_EQ(Count("Floor:CollisionEnter:A"), 1);
    EXPECT_EQ(Count("Floor:CollisionEnter:B"), 1);
    EXPECT_EQ(Count("A:CollisionEnter:Floor"), 0);
    EXPECT_EQ(Count("B:CollisionEnter:Floor"), 0);
    EXPECT_EQ(Count("Floor:CollisionExit:A"), 0);
}

TEST_F(ContactsTest, IgnoreCollisionAndTheLayerMatrixStopContacts) {
    BoxCollider* floor = MakeFloor();
    Rigidbody* ignored = MakeBall({-3, 0.6f, 0});
    // The last argument is the layer. This ball is on layer 9, while the floor and the other two
    // are on layer 0.
    Rigidbody* layered = MakeBall({3, 0.6f, 0}, 0.5f, 9);
    Rigidbody* control = MakeBall({0, 0.6f, 0});
    // Concerns this one pair of colliders, while the call below concerns all pairs between the two
    // layers.
    Physics::IgnoreCollision(ignored->sceneObject()->GetComponent<Collider>(), floor);
    Physics::IgnoreLayerCollision(0, 9);
    // Set as (0, 9) and read as (9, 0): the order of the layers does not matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 0));
    Watch(floor);
    RunSteps(30);
    EXPECT_LT(ignored->position().y, -1.0f);
    EXPECT_LT(layered->position().y, -1.0f);
    // Shows that the floor still works. A ball of radius 0.5 that rests on a surface at y = 0 has
    // its centre at 0.5.
    EXPECT_NEAR(control->position().y, 0.5f, 0.02f);
    EXPECT_EQ(Count("Floor:CollisionEnter:Ball"), 1) << "only the control ball";

    // Undoing it makes the pair collide again.
    Physics::IgnoreLayerCollision(0, 9, false);
    layered->SetPosition({3, 0.6f, 0});
    // The ball has been falling for 30 steps and would carry that speed into its new position.
    layered->SetVelocity(Vector3::Zero());
    RunSteps(30);
    EXPECT_NEAR(layered->position().y, 0.5f, 0.02f);
}

} // namespace
} // namespace engine::test
