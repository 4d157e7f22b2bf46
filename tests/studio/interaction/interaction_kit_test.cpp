// Collectors, the collector manager and the controllers, driven by the
// physics world's trigger and collision reports.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/content/content_loader.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/physics/collision.h"
#include "interaction_scene.h"
#include "studio/interaction/collector_manager.h"
#include "studio/interaction/contact_responses.h"

using namespace interaction_test;
using engine::Collider;
using velmor::CollectorManager;
using velmor::TriggerController;

namespace {

// Records what a controller lets through.
struct Passed {
    std::vector<Collider*> colliders;
    // The callback holds this, so the Passed object must stay where it is, and outlive the
    // contacts, for as long as the controller can raise.
    void Listen(TriggerController* controller) {
        controller->AssignListener([this](Collider* c) { colliders.push_back(c); });
    }
};

CollectorManager* Manager() { return SceneObject::Create("Collectors")->AddComponent<CollectorManager>(); }

// A zone at (10, 0, 0) with an enter collector and a self-hooking controller.
TriggerController* Zone(const std::function<void(TriggerController&)>& configure = {}) {
    SceneObject* zone = ZoneObject({10, 0, 0});
    TriggerController* controller = AddTriggerKit(zone);
    // An empty std::function throws when called, hence the check. The settings go in while the
    // zone is inactive, before the controller wakes.
    if (configure) configure(*controller);
    zone->SetActive(true);
    return controller;
}

// In and out again, count times.
void Visit(SceneObject* ball, int count) {
    // The trip out matters as much as the trip in: a ball that stays inside causes no second
    // enter. Ending at (0, 0, -50) also leaves it clear of the zone for the next visit.
    for (int i = 0; i < count; ++i) {
        MoveInto(ball, {10, 0, 0});
        MoveInto(ball, {0, 0, -50});
    }
}

} // namespace

TEST(TriggerController, HooksItselfToAnAddedEnterCollectorAndRaisesForEachEnter) {
    // The zone starts with no collector. On waking, the controller logs that, adds an enter
    // collector, stores it in triggerCollector and assigns itself, which accounts for the one
    // assigned callback.
    SceneObject* zone = ZoneObject({10, 0, 0});
    auto* controller = zone->AddComponent<TriggerController>();
    controller->selfInteractionControl = true;
    engine::LogCapture log;
    zone->SetActive(true);
    EXPECT_TRUE(log.Contains("Trigger collector is null"));
    auto* collector = zone->GetComponent<velmor::TriggerEnterCollector>();
    ASSERT_NE(collector, nullptr);
    EXPECT_EQ(controller->triggerCollector.get(), collector);
    EXPECT_EQ(collector->assignedCount(), 1);

    Passed passed;
    passed.Listen(controller);
    SceneObject* ball = Ball();
    EXPECT_FALSE(controller->IsTriggered());
    Visit(ball, 2);
    EXPECT_EQ(passed.colliders, (std::vector<Collider*>{ball->GetComponent<Collider>(), ball->GetComponent<Collider>()}));
    EXPECT_TRUE(controller->IsTriggered());
    EXPECT_EQ(controller->TriggerCount(), 2);
}

TEST(TriggerController, FiltersThroughPhysicsByCountAndByTheBodysObject) {
    struct Case {
        const char* name;
        std::function<void(TriggerController&)> configure;
        const char* bodyTag; // the collider sits on an untagged child of the body
        int visits;
        int passes;
    };
    const std::vector<Case> cases = {
        {"infinite", {}, "Untagged", 3, 3},
        {"once", [](auto& c) { c.triggerOnce = true; }, "Untagged", 3, 1},
        {"two at most", [](auto& c) { c.triggerInfiniteTimes = false; }, "Untagged", 3, 2},
        {"player body", [](auto& c) { c.onlyPlayer = true; }, "Player", 2, 2},
        {"player only wins over same tag", [](auto& c) { c.onlyPlayer = true; c.onlySameTag = true; }, "Player", 1,
         1},
        {"not the player", [](auto& c) { c.onlyPlayer = true; }, "Enemy", 2, 0},
    };
    for (const Case& c : cases) {
        TriggerController* controller = Zone(c.configure);
        // A tag that no case gives to a body, so a same-tag rule on its own would refuse every
        // body here. The case that sets both rules passes only because the player rule wins.
        controller->sceneObject()->SetTag("Rope");
        Passed passed;
        passed.Listen(controller);
        SceneObject* body = Ball({0, 0, -50}, "Body");
        body->SetTag(c.bodyTag);
        // Takes the collider off the tagged body. A filter that read the collider's own object
        // would find the untagged Part, and the player body case would then give 0 passes, not 2.
        engine::Object::DestroyImmediate(body->GetComponent<Collider>());
        SceneObject* part = SceneObject::Create("Part");
        part->transform()->SetParent(body->transform(), false);
        part->AddComponent<engine::SphereCollider>()->radius = 0.25f;
        Visit(body, c.visits);
        EXPECT_EQ(static_cast<int>(passed.colliders.size()), c.passes) << c.name;
        // Every case builds its zone at (10, 0, 0), so the old one must go before the next body
        // visits. Its listener also points to the Passed object, which ends with this pass of the
        // loop.
        engine::Object::DestroyImmediate(controller->sceneObject());
        engine::Object::DestroyImmediate(body);
    }
}

TEST(Collectors, EachKindForwardsItsOwnReport) {
    // Counts of calls after one enter, three more frames inside (a stay each)
    // and the leave.
    struct Case {
        const char* name;
        std::function<void(SceneObject*)> add;
        int calls;
    };
    const std::vector<Case> triggers = {
        {"trigger enter", [](SceneObject* z) { z->AddComponent<velmor::TriggerEnterCollector>(); }, 1},
        {"trigger stay", [](SceneObject* z) { z->AddComponent<velmor::TriggerStayCollector>(); }, 3},
        {"trigger exit", [](SceneObject* z) { z->AddComponent<velmor::TriggerExitCollector>(); }, 1},
    };
    for (const Case& c : triggers) {
        SceneObject* zone = ZoneObject({10, 0, 0});
        c.add(zone);
        auto* collector = zone->GetComponent<velmor::TriggerCollector>();
        zone->SetActive(true);
        int calls = 0;
        collector->Assign([&](Collider*) { ++calls; });
        SceneObject* ball = Ball();
        MoveInto(ball, {10, 0, 0});
        // The step that brings the ball in reports an enter and no stay, so three further steps
        // give exactly 3 stays.
        Step(3);
        MoveInto(ball, {0, 0, -50});
        Step();
        EXPECT_EQ(calls, c.calls) << c.name;
        engine::Object::DestroyImmediate(zone);
        engine::Object::DestroyImmediate(ball);
    }
}

TEST(CollisionController, PassesTheRecordOfABallLandingOnTheFloor) {
    SceneObject* floor = FloorObject();
    floor->AddComponent<velmor::CollisionEnterCollector>();
    auto* exits = floor->AddComponent<velmor::CollisionExitCollector>();
    auto* controller = floor->AddComponent<velmor::CollisionController>();
    controller->selfInteractionControl = true;
    // The floor carries an enter and an exit collector, and the controller is told which one to
    // hook. Leaves are counted by a callback assigned straight to the exit collector, past the
    // controller and its filter.
    controller->triggerCollector = floor->GetComponent<velmor::CollisionEnterCollector>();
    controller->onlyPlayer = true;
    floor->SetActive(true);

    std::vector<engine::Collision> records;
    controller->AssignListener([&](engine::Collision c) { records.push_back(c); });
    int leaves = 0;
    exits->Assign([&](engine::Collision) { ++leaves; });

    SceneObject* ball = Ball({0, 0.5f, 0});
    ball->SetTag("Player");
    ball->GetComponent<engine::Rigidbody>()->useGravity = true;
    // Forty steps of 0.02 s are 0.8 s, enough to fall and to rest on the floor. A single record
    // shows that resting contact raises no further enter.
    Step(40);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].gameObject(), ball);
    EXPECT_EQ(records[0].rigidbody.get(), ball->GetComponent<engine::Rigidbody>());
    EXPECT_GT(records[0].contactCount(), 0);
    EXPECT_TRUE(controller->IsTriggered());
    MoveInto(ball, {0, 20, 0});
    EXPECT_EQ(leaves, 1);
}

TEST(TriggerController, LogsEachContactWhenAsked) {
    Zone([](TriggerController& c) { c.SetLog(true); });
    // Starts after the zone has woken, so the list compared below holds nothing but the one line
    // for this contact.
    engine::LogCapture log;
    MoveInto(Ball(), {10, 0, 0});
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              std::vector<std::string>{"Trigger from Zone , trigger to Ball (SceneObject) will be checked"});
}

TEST(InteractionResponse, WithoutAControllerLogsAndRemovesItself) {
    SceneObject* object = SceneObject::Create("Bare");
    engine::LogCapture log;
    // The object is active, so the response wakes inside AddComponent and logs at once. The
    // removal is deferred, which is why a step comes before the null check.
    object->AddComponent<velmor::T_Destroy>();
    EXPECT_TRUE(log.Contains("No collector found!"));
    Step();
    EXPECT_EQ(object->GetComponent<velmor::T_Destroy>(), nullptr);
}

TEST(InteractionResponse, ADestroyedResponseLeavesItsController) {
    SceneObject* zone = ZoneObject({10, 0, 0});
    TriggerController* controller = AddTriggerKit(zone);
    auto* vibrate = zone->AddComponent<velmor::T_Vibrate>();
    zone->SetActive(true);
    EXPECT_EQ(controller->onInteractionEvent.listenerCount(), 1);
    // DestroyImmediate takes effect within the call, so the response must have withdrawn its
    // listener by the time the count is read; otherwise the event would keep a callback into a
    // dead object.
    engine::Object::DestroyImmediate(vibrate);
    EXPECT_EQ(controller->onInteractionEvent.listenerCount(), 0);
}

// The collector life: the last callback leaving hands the object to the
// manager, which destroys it destroyTime (0.1 s) later.
TEST(CollectorManager, RemovesACollectorTheTenthOfASecondAfterItsLastCallbackLeaves) {
    CollectorManager* manager = Manager();
    TriggerController* controller = Zone();
    SceneObject* zone = controller->sceneObject();
    // get() gives null once the object is destroyed, whereas the raw zone pointer would dangle and
    // could not be tested.
    const engine::Ref<SceneObject> alive(zone);
    auto* collector = zone->GetComponent<velmor::TriggerCollector>();
    // The zone's own controller goes: its collector is left without callbacks.
    engine::Object::Destroy(controller);
    // Destroy waits for the step; only then does the controller unassign its callback, bringing
    // the count from 1 to 0 and starting the countdown.
    Step();
    EXPECT_EQ(collector->assignedCount(), 0);
    EXPECT_TRUE(collector->goingToBeDestroyed());
    EXPECT_TRUE(manager->IsScheduled(zone));
    EXPECT_EQ(manager->destroyKeys().size(), 1u);
    // Three steps are 0.06 s, short of 0.1; three more make 0.12, past the deadline. The manager
    // drops its key along with the object.
    Step(3);
    EXPECT_NE(alive.get(), nullptr);
    Step(3);
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_TRUE(manager->destroyKeys().empty());
}

TEST(CollectorManager, ANewCallbackInTimeCancelsAndTheNextLeaveSchedulesAgain) {
    CollectorManager* manager = Manager();
    SceneObject* zone = ZoneObject({10, 0, 0});
    auto* collector = zone->AddComponent<velmor::TriggerEnterCollector>();
    const engine::Ref<SceneObject> alive(zone);
    zone->SetActive(true);
    engine::ListenerHandle first = collector->Assign([](Collider*) {});
    // This was the only callback, so the removal is scheduled inside UnAssign, with no step in
    // between.
    collector->UnAssign(first);
    ASSERT_TRUE(manager->IsScheduled(zone));
    Step(2);
    engine::ListenerHandle second = collector->Assign([](Collider*) {});
    EXPECT_FALSE(collector->goingToBeDestroyed());
    EXPECT_FALSE(manager->IsScheduled(zone));
    // Ten steps are 0.2 s, well past the cancelled deadline, so an entry left behind would have
    // destroyed the zone by now.
    Step(10);
    ASSERT_NE(alive.get(), nullptr);

    // Read just before the leave: the deadline counts from the second leave, and nothing of the
    // first countdown carries over.
    const float leftAt = engine::Time::time();
    collector->UnAssign(second);
    ASSERT_TRUE(manager->IsScheduled(zone));
    EXPECT_FLOAT_EQ(manager->destroyDictionary().Find(alive.key())->deadline,
                    leftAt + 0.1f);
    StepSeconds(0.2f);
    EXPECT_EQ(alive.get(), nullptr);
}

TEST(CollectorManager, CollectorsStayWithoutAManagerOrWhenToldTo) {
    struct Case {
        const char* name;
        bool withManager;
        bool destroyOnZeroListener;
    };
    // The order matters: a manager made for one case stays in the scene, so the case without one
    // comes first.
    for (const Case& c : {Case{"no manager", false, true}, Case{"kept", true, false}}) {
        if (c.withManager) Manager();
        SceneObject* zone = ZoneObject({10, 0, 0});
        auto* collector = zone->AddComponent<velmor::TriggerExitCollector>();
        const engine::Ref<SceneObject> alive(zone);
        collector->SetDestroyOnZeroListener(c.destroyOnZeroListener);
        zone->SetActive(true);
        // Takes the count from 0 to 1 and back, the point at which a removal would otherwise be
        // scheduled.
        collector->UnAssign(collector->Assign([](Collider*) {}));
        EXPECT_FALSE(collector->goingToBeDestroyed()) << c.name;
        StepSeconds(0.5f);
        EXPECT_NE(alive.get(), nullptr) << c.name;
    }
}

TEST(CollectorManager, UnassigningACallbackThatIsNotHeldChangesNothing) {
    CollectorManager* manager = Manager();
    SceneObject* zone = ZoneObject({10, 0, 0});
    auto* collector = zone->AddComponent<velmor::TriggerEnterCollector>();
    zone->SetActive(true);
    int calls = 0;
    collector->Assign([&](Collider*) { ++calls; });
    collector->UnAssign(engine::ListenerHandle{12345});
    TriggerController* stranger = Zone();
    // The stranger's callback is held by its own collector, not by this one. Lowering the count
    // for an unknown callback would bring it to 0 and schedule a zone that still has a listener.
    collector->UnAssign(stranger, &TriggerController::OnInteraction);
    EXPECT_EQ(collector->assignedCount(), 1);
    EXPECT_FALSE(manager->IsScheduled(zone));
    MoveInto(Ball(), {10, 0, 0});
    EXPECT_EQ(calls, 1);
}

TEST(CollectorManager, DropsObjectsDestroyedElsewhereAndResetsOnUpdate) {
    CollectorManager* manager = Manager();
    SceneObject* a = ZoneObject({10, 0, 0});
    auto* first = a->AddComponent<velmor::TriggerEnterCollector>();
    SceneObject* b = ZoneObject({20, 0, 0});
    auto* second = b->AddComponent<velmor::TriggerEnterCollector>();
    a->SetActive(true);
    b->SetActive(true);
    manager->AssignTimedDestroyable(first);
    manager->AssignTimedDestroyable(second);
    manager->AssignTimedDestroyable(second); // already scheduled: the deadline stays
    EXPECT_EQ(manager->destroyKeys().size(), 2u);
    // Happens without the manager being told; its next step finds the object gone and drops the
    // key.
    engine::Object::DestroyImmediate(a);
    Step();
    EXPECT_EQ(manager->destroyKeys().size(), 1u);

    manager->UpdateTimedDestroyable(second);
    const float renewed = manager->destroyDictionary().Find(engine::Ref<SceneObject>(b).key())->deadline;
    EXPECT_FLOAT_EQ(renewed, engine::Time::time() + 0.1f);
    // Taken off the schedule, b outlives the renewed 0.1 s deadline, which the 0.3 s below clearly
    // pass.
    manager->RemoveTimedDestroyable(second);
    StepSeconds(0.3f);
    EXPECT_NE(engine::Ref<SceneObject>(b).get(), nullptr);
}

TEST(CollectorManager, HandlesToDestroyedObjectsAreMisses) {
    CollectorManager* manager = Manager();
    SceneObject* zone = ZoneObject({10, 0, 0});
    auto* collector = zone->AddComponent<velmor::TriggerEnterCollector>();
    zone->SetActive(true);
    const engine::Ref<SceneObject> object(zone);
    const engine::InterfaceRef<velmor::ITimedDestroyable> destroyable(collector);
    manager->AssignTimedDestroyable(destroyable);
    ASSERT_TRUE(manager->IsScheduled(object));
    // The key stays until the manager's next step, so for a while it names a dead object.
    // IsScheduled reports false for it, and the three calls that follow leave that one key in
    // place.
    engine::Object::DestroyImmediate(zone);
    EXPECT_FALSE(manager->IsScheduled(object));
    manager->AssignTimedDestroyable(destroyable);
    manager->UpdateTimedDestroyable(destroyable);
    manager->RemoveTimedDestroyable(destroyable);
    EXPECT_EQ(manager->destroyKeys().size(), 1u);
    Step();
    EXPECT_TRUE(manager->destroyKeys().empty());
}

TEST(PhysicsInteractionFilter, TakesTheFirstOtherGroupNameInTheScene) {
    SceneObject::Create("A")->AddComponent<velmor::PhysicsInteractionGroup>()->GroupName = "Group-A";
    SceneObject::Create("B")->AddComponent<velmor::PhysicsInteractionGroup>()->GroupName = "Group-B";
    auto* filter = SceneObject::Create("F")->AddComponent<velmor::PhysicsInteractionFilter>();
    filter->spesificGroup = "Group-A";
    // The name already set is passed over: from Group-A the search yields Group-B, and from
    // Group-B it yields Group-A, rather than settling on the first component in both cases.
    filter->GetSpesificGroupNameInScene();
    EXPECT_EQ(filter->spesificGroup, "Group-B");
    filter->spesificGroup = "Group-B";
    filter->GetSpesificGroupNameInScene();
    EXPECT_EQ(filter->spesificGroup, "Group-A");
}

// The kit as authored content: type and field names as a template file gives them.
TEST(InteractionKitContent, ATemplateZoneTeleportsOnceAsAuthored) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("kestrun-interaction-" + std::to_string(::getpid()));
    fs::create_directories(root);
    // The stream is a temporary and closes at the end of this statement, so the whole text is
    // written before the loader opens the file. The controller refers to the collector by id 2,
    // which spares it adding one of its own.
    std::ofstream(root / "teleporter.template.json") << R"({"root": {"name": "Teleporter",
        "transform": {"position": {"x": 10, "y": 0, "z": 0}},
        "components": [
          {"type": "BoxCollider", "fields": {"isTrigger": true, "size": {"x": 2, "y": 2, "z": 2}}},
          {"id": 2, "type": "TriggerEnterCollector", "fields": {"destroyTime": 0.5}},
          {"type": "TriggerController", "fields": {"selfInteractionControl": true, "triggerCollector": {"ref": 2},
                                                   "triggerOnce": true}},
          {"type": "T_SetPosition", "fields": {"TeleportPosition": {"x": 5, "y": 9, "z": 7},
                                               "AxisCombination": "XZ"}}]}})";
    engine::LogCapture log;
    SceneObject* authored = engine::LoadTemplateFile(root.string(), "teleporter.template.json", {});
    fs::remove_all(root);
    ASSERT_NE(authored, nullptr);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());

    SceneObject* zone = SceneObject::Instantiate(*authored);
    auto* collector = zone->GetComponent<velmor::TriggerEnterCollector>();
    EXPECT_EQ(collector->DestroyTime(), 0.5f);
    EXPECT_EQ(collector->assignedCount(), 1);
    EXPECT_FALSE(log.Contains("Trigger collector is null"));
    SceneObject* ball = Ball();
    MoveInto(ball, {10, 0, 0});
    // XZ takes 5 and 7 from the authored position and keeps the ball's own y of 0, not 9.
    EXPECT_EQ(ball->transform()->position(), (Vector3{5, 0, 7}));
    // With triggerOnce spent, the second entry goes unanswered and the ball stays where it was
    // put.
    MoveInto(ball, {10, 0, 0});
    EXPECT_EQ(ball->transform()->position(), (Vector3{10, 0, 0}));
}
