// The graph glue over game events, time, blackboard variables and
// rewarded videos: the convertor's one send per start and its clean stop,
// the listener node, and the tasks' parameters.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_blackboard.h"
#include "engine/graph/graph_owner.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/glue/game_event_tasks.h"
#include "game/level_flow/glue/value_tasks.h"
#include "game/rope/aids/rewarded_video_proxy.h"
#include "studio/events/game_event.h"
#include "../results/result_services_double.h"

namespace game {
namespace {

using engine::Resources;

// Raises real events against tasks and graphs and watches what comes out. The convertor tests run
// an authored graph through a graph owner, with one recorder for the event the graph sends and one
// for the signal its listener node raises. The tests after them mostly execute a single task with
// its parameters set by hand, and the last one runs tasks bound inside an authored graph. The
// resource root, the global blackboards and the rewarded-video proxy are process-wide, so each
// test sets up what it needs before it starts a graph or executes a task.
struct ConvertorGraph : ::testing::Test {
    velmor::GameEvent* won = nullptr;
    kestrun::EventSignalContainer<>* heard = nullptr;
    engine::GraphOwner* owner = nullptr;
    // Texts of the "Won" events the graph has sent since the latest Start, oldest first, with
    // "none" standing for a send without payload.
    std::vector<std::string> received;
    // Running total of raises of the heard signal. Start leaves it alone, so the tests compare it
    // with a sum over the whole test.
    int heardCount = 0;

    ConvertorGraph() {
        Resources::Initialize("tests/game/level_flow/data/glue");
        won = Resources::Load<velmor::GameEvent>("events/Won.asset.json");
        heard = Resources::Load<kestrun::EventSignalContainer<>>("events/Heard.asset.json");
        // Registered in the constructor, before any start, so the count covers all of a test's
        // starts and stops.
        heard->Register(kestrun::Action<>([this] { ++heardCount; }));
        engine::SceneObject* object = engine::SceneObject::Create("Convertor");
        object->AddComponent<engine::GraphBlackboard>();
        owner = object->AddComponent<engine::GraphOwner>();
        owner->SetGraphAsset(dynamic_cast<engine::GraphAsset*>(Resources::Load("graphs/Convertor.graph.json")));
    }
    // Starts the graph and readies the recorder. It returns void because ASSERT_TRUE can only be
    // used in a function that does.
    void Start() {
        owner->StartGraph();
        ASSERT_TRUE(owner->IsRunning());
        received.clear();
        // A restart may hand back the same graph object. Subscribing to it again would record each
        // send twice, so the subscription is made once per graph pointer.
        if (owner->graph() == subscribed) return;
        subscribed = owner->graph();
        owner->graph()->Subscribe(engine::GraphSignal::Event, "Won", &Receive, this);
    }
    engine::Graph* subscribed = nullptr;
    // Static because Subscribe takes a plain function pointer and a context pointer; the fixture
    // travels as the void* and is cast back here. A null payload has to be tested first, since
    // there is no string in it to unbox.
    static void Receive(void* self, const engine::Boxed& payload) {
        static_cast<ConvertorGraph*>(self)->received.push_back(payload.IsNull() ? "none" : payload.Unbox<std::string>());
    }
    // Counts what is attached to the event asset itself. The asset outlives a graph run, so a
    // listener left behind by a stop or a destroy would show up here.
    int Listeners() { return won->instantListeners().listenerCount(); }
};

TEST_F(ConvertorGraph, TheFirstRaiseAfterAStartIsSentOnceWithItsPayload) {
    Start();
    EXPECT_EQ(Listeners(), 2) << "the convertor and the listener node";
    // The first raise is sent on and the convertor drops its listener, so the second one finds
    // just the listener node. That gives one received text but two heard raises.
    won->Raise(engine::Boxed::Of(std::string("first")));
    won->Raise(engine::Boxed::Of(std::string("second")));
    EXPECT_EQ(received, (std::vector<std::string>{"first"}));
    EXPECT_EQ(heardCount, 2) << "the listener node calls its output on every raise";
    EXPECT_EQ(Listeners(), 1) << "the convertor left at its send";

    // One listener was still attached at this point, the node's. The raise after the stop must
    // therefore leave heardCount at 2.
    owner->StopGraph(true);
    EXPECT_EQ(Listeners(), 0);
    won->Raise();
    EXPECT_EQ(heardCount, 2);

    // A new start listens for one more send.
    Start();
    // Start emptied the received list, so "third" alone shows that the convertor attached itself
    // again and that it left again before "fourth".
    won->Raise(engine::Boxed::Of(std::string("third")));
    won->Raise(engine::Boxed::Of(std::string("fourth")));
    EXPECT_EQ(received, (std::vector<std::string>{"third"}));
}

// Covers the case in which the convertor never reaches its own send, so the stop or the destroy
// has to detach it.
TEST_F(ConvertorGraph, AStopOrADestroyBeforeAnyRaiseLeavesNoListener) {
    Start();
    owner->StopGraph(true);
    EXPECT_EQ(Listeners(), 0);
    won->Raise();
    EXPECT_TRUE(received.empty());

    Start();
    // DestroyImmediate takes effect within the call, so the listeners can be counted without
    // stepping a frame. The owner goes with its object and must not be used afterwards.
    engine::Object::DestroyImmediate(owner->sceneObject());
    EXPECT_EQ(Listeners(), 0);
    won->Raise();
    // heardCount is never reset, so zero here covers both raises: the one after the stop and the
    // one after the destroy.
    EXPECT_EQ(heardCount, 0);
}

// The node needs no graph to answer its title. An unset event reads as [NULL], and a set one gives
// the asset's current name.
TEST(GameEventListenerNodeTest, TheTitleNamesTheEvent) {
    GameEventListenerNode node;
    EXPECT_EQ(node.Title(), "On [NULL] Raised");
    auto* event = engine::DataAsset::Create<velmor::GameEvent>();
    event->SetName("LevelSucceed");
    node.gameEvent = event;
    EXPECT_EQ(node.Title(), "On LevelSucceed Raised");
}

// Executes the task outside a graph with both parameters set directly. The listener copies the
// payload out, so it can be unboxed after Execute has returned.
TEST(RaiseGameEventTest, RaisesWithTheObjectAsPayloadAndEnds) {
    auto* event = engine::DataAsset::Create<velmor::GameEvent>();
    engine::SceneObject* sent = engine::SceneObject::Create("Sent");
    engine::Boxed heard;
    event->AddInstantListener([&heard](const engine::Boxed& payload) { heard = payload; });
    RaiseGameEvent task;
    task.GameEvent.SetValue(engine::Ref<velmor::GameEvent>(event));
    task.ObjectToSend.SetValue(engine::GraphObject::Of(engine::Ref<engine::SceneObject>(sent)));
    EXPECT_EQ(task.Execute(), engine::TaskStatus::Success);
    // The payload arrives boxed as a Ref to the scene object, and the unboxing names that same
    // type.
    EXPECT_EQ(heard.Unbox<engine::Ref<engine::SceneObject>>().get(), sent);

    RaiseGameEvent unset;
    // Opened after the successful run, so the one error counted belongs to the task without an
    // event.
    engine::LogCapture log;
    EXPECT_EQ(unset.Execute(), engine::TaskStatus::Failure);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

// The task resolves in two steps: the blackboard key finds a registered board, then the variable
// key finds the variable on it. The board already holds the value 7 during the first run, so the
// missing registration is the sole reason for the empty answer.
TEST(GetBlackboardVariableTest, AnswersTheVariableObjectItselfOrNone) {
    auto* boardKey = engine::DataAsset::Create<kestrun::BlackboardKey>();
    boardKey->SetVariableConfigKeyID("Progression");
    auto* key = engine::DataAsset::Create<kestrun::intCVK>();
    key->SetOwnID("LevelCount");
    auto* board = engine::SceneObject::Create("Progression")->AddComponent<kestrun::VariableBlackboard>();
    board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(7));

    GetBlackboardVariable task;
    task.Blackboard = boardKey;
    task.VariableKey = key;
    {
        engine::LogCapture log;
        // An unregistered board does not fail the task. It reports Success, writes None to its
        // output and logs one error, so a graph that uses the result has to allow for None.
        EXPECT_EQ(task.Execute(), engine::TaskStatus::Success);
        EXPECT_TRUE(task.SetValue.Value().IsNone()) << "no blackboard registered";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
    // The same task object is executed again after the registration, which shows that the board is
    // looked up on each Execute and that the earlier miss is not remembered.
    kestrun::GlobalBlackboardKeeper::Add(boardKey, board);
    task.Execute();
    auto variable = task.SetValue.Value().boxed().Unbox<std::shared_ptr<kestrun::IVariable<>>>();
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable, board->GetBoxed(*key)) << "the variable, not a copy of its value";
    // The write goes through the board and the read through the pointer the task gave out. Reading
    // 8 where 7 was stored shows that both name one variable.
    board->GetBoxed(*key)->SetBoxedValue(engine::Boxed::Of(8));
    EXPECT_EQ(variable->BoxedValue().Unbox<int>(), 8);
}

TEST(GetTimeTest, WritesTheScaledGameTime) {
    // Three frames of 0.1 s move the game clock forward, so the check for a value above zero has
    // something to prove. No frame runs between Execute and the comparison, so both read the same
    // time.
    for (int i = 0; i < 3; ++i) engine::Application::Step(0.1f);
    GetTime task;
    EXPECT_EQ(task.Execute(), engine::TaskStatus::Success);
    EXPECT_FLOAT_EQ(task.TimeValue.Value(), engine::Time::time());
    EXPECT_GT(task.TimeValue.Value(), 0.0f);
}

// Answers when the test says so.
struct VideosDouble : IRewardedVideos {
    std::vector<std::string> placements;
    // The callback of the latest ShowRV. A test ends the video by calling it with true or false,
    // and may copy it to call after the task is gone.
    std::function<void(bool)> pending;
    // Constructing the double installs it as the ad layer and destroying it removes it, so the
    // scope of the local variable is the span in which videos can be shown.
    VideosDouble() { RewardedVideoProxy::Set(this); }
    ~VideosDouble() override { RewardedVideoProxy::Reset(); }
    void ShowRV(std::function<void(bool)> onEnded, const std::string& placement) override {
        placements.push_back(placement);
        // Kept instead of called, which is what holds the task in Running until the test answers.
        pending = std::move(onEnded);
    }
};

// Runs one fresh task per outcome and checks it before and after the answer. The native ad must
// still be untouched while the video is pending, and is closed once in both outcomes.
TEST(RequestRVTest, TheRewardIsGrantedOnlyWhenTheVideoPays) {
    test_support::ServicesDouble ads;
    VideosDouble videos;
    for (bool rewarded : {true, false}) {
        RequestRV task;
        task.RVPlacement.SetValue("RV_Request_Extra_Rope_Endgame");
        // Starts from the opposite of the expected result, so a task that wrote nothing would
        // fail: with rewarded true the parameter begins as false.
        task.RVSucceed.SetValue(!rewarded);
        ads.calls.clear();
        EXPECT_EQ(task.Execute(), engine::TaskStatus::Running);
        EXPECT_EQ(videos.placements.back(), "RV_Request_Extra_Rope_Endgame");
        EXPECT_TRUE(ads.calls.empty());
        videos.pending(rewarded);
        EXPECT_EQ(task.status(), engine::TaskStatus::Success);
        EXPECT_EQ(task.RVSucceed.Value(), rewarded);
        EXPECT_EQ(ads.calls, std::vector<std::string>{"native close"});
    }
}

TEST(RequestRVTest, WithoutAnAdLayerNothingIsGrantedAndAStoppedRequestIgnoresALateAnswer) {
    {
        RequestRV task;
        task.RVSucceed.SetValue(true);
        // No VideosDouble exists yet, so there is nobody to show a video. The task ends at once
        // with Success and overwrites the true set above with false: no ad layer means no reward,
        // not a failed task.
        EXPECT_EQ(task.Execute(), engine::TaskStatus::Success);
        EXPECT_FALSE(task.RVSucceed.Value());
    }
    VideosDouble videos;
    // Declared outside the inner block so that the callback outlives the task it came from.
    std::function<void(bool)> late;
    {
        RequestRV task;
        task.Execute();
        // Stopped while the video is still pending. The answer that follows is true, yet the
        // parameter must stay false.
        task.Stop();
        late = videos.pending;
        late(true);
        EXPECT_FALSE(task.RVSucceed.Value());
    }
    late(true); // the task is gone: nothing is touched
}

} // namespace
} // namespace game

namespace game {
namespace {

// The tasks in an authored graph: parameters bound by name to graph variables.
TEST(GlueGraphTest, TheVariableAndTheVideoResultReachTheGraph) {
    engine::Resources::Initialize("tests/game/level_flow/data/glue");
    auto* board = engine::SceneObject::Create("Progression")->AddComponent<kestrun::VariableBlackboard>();
    auto* key = engine::Resources::Load<kestrun::intCVK>("keys/LevelCount.asset.json");
    board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(7));
    // The board has to be registered before the graph starts, because a lookup that finds none
    // logs an error and this test expects an empty error log.
    kestrun::GlobalBlackboardKeeper::Add(engine::Resources::Load<kestrun::BlackboardKey>("boards/Progression.asset.json"),
                                         board);
    test_support::ServicesDouble ads;
    VideosDouble videos;
    engine::SceneObject* object = engine::SceneObject::Create("Rewards");
    auto* graphBoard = object->AddComponent<engine::GraphBlackboard>();
    auto* owner = object->AddComponent<engine::GraphOwner>();
    owner->SetGraphAsset(dynamic_cast<engine::GraphAsset*>(engine::Resources::Load("graphs/Rewards.graph.json")));
    // Opened before StartGraph so that errors logged while the parameters bind are counted too.
    engine::LogCapture log;
    owner->StartGraph();
    ASSERT_TRUE(owner->IsRunning());
    int closed = 0;
    // Subscribe wants a plain function pointer, so the lambda captures nothing and reaches the
    // counter through the context pointer.
    owner->graph()->Subscribe(engine::GraphSignal::Event, "RVClosed",
                              [](void* count, const engine::Boxed&) { ++*static_cast<int*>(count); }, &closed);
    // The start alone, without a frame step, must have brought the graph to its video request. The
    // check also guards the next line, as calling an empty std::function throws.
    ASSERT_TRUE(videos.pending);
    videos.pending(true);
    // The answer carries the graph on within the same call, so the event has arrived without
    // another step.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(graphBoard->FindVariable<bool>("rewarded")->Read());
    // The graph variable holds a generic object. The variable from the blackboard is boxed inside
    // it as a shared pointer and has to be unboxed as exactly that type.
    auto variable = graphBoard->FindVariable<engine::GraphObject>("levelCount")
                        ->Read()
                        .boxed()
                        .Unbox<std::shared_ptr<kestrun::IVariable<>>>();
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->BoxedValue().Unbox<int>(), 7);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "every parameter binds";
}

} // namespace
} // namespace game
