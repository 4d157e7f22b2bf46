// The mind machine over its decision rules, and the steering states, on
// the mind of tests/framework/effects/ai/data/scenes/Mind.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_registry.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/effects/ai/mind_conditions.h"
#include "framework/effects/ai/mind_machine.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "test_setup.h"

namespace kestrun {

// The default rules, counting how often each is asked.
class CountingConditions : public DefaultAIQuestHostilityFearedConditions {
public:
    // The base rule is evaluated as the argument, before Asked runs, so the name is recorded after
    // the decision is made and the answer is handed on unchanged; counting cannot alter which
    // state wins.
    bool DecideIdle() override { return Asked("idle", DefaultAIQuestHostilityFearedConditions::DecideIdle()); }
    bool DecideHostile() override { return Asked("hostile", DefaultAIQuestHostilityFearedConditions::DecideHostile()); }
    bool DecideFeared() override { return Asked("feared", DefaultAIQuestHostilityFearedConditions::DecideFeared()); }
    bool DecideQuest() override { return Asked("quest", DefaultAIQuestHostilityFearedConditions::DecideQuest()); }
    // A function-local static gives one list for the whole process, shared by all instances and
    // kept from test to test, so a test has to clear it before it counts.
    static std::vector<std::string>& Asked() {
        static std::vector<std::string> asked;
        return asked;
    }
    static void Describe(engine::TypeBuilder<CountingConditions>& t) {
        t.Base<DefaultAIQuestHostilityFearedConditions>();
    }

private:
    // Records in call order, so the list shows where the questioning stopped as well as how often
    // a rule was asked.
    static bool Asked(const char* name, bool answer) {
        Asked().push_back(name);
        return answer;
    }
};

namespace {

const test::Setup setup([] { engine::RegisterType<CountingConditions>(); });

class MindTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Initialize("tests/framework/effects/ai/data");
        engine::Scene* scene = engine::SceneManager::LoadScene("Mind");
        ASSERT_NE(scene, nullptr);
        // The mind is taken by position, not by name, so it must stay the first root object of the
        // scene.
        mind = scene->GetRootGameObjects().front()->GetComponent<MonoActor>();
        mind->InitializeIfNot();
        // The text after << is evaluated just when the assertion fails, so front() is not reached
        // on an empty list.
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Texts(engine::LogLevel::Error).front();
    }
    // Searches direct children and goes no deeper. A missing name gives null, which Get
    // dereferences at once, so Get is for names known to be in the scene.
    engine::SceneObject* Child(const std::string& name) const {
        for (int i = 0; i < mind->transform()->childCount(); ++i)
            if (engine::SceneObject* child = mind->transform()->GetChild(i)->sceneObject(); child->name() == name)
                return child;
        return nullptr;
    }
    template <class T = MonoStateComponent>
    T* Get(const std::string& name) const {
        return Child(name)->GetComponent<T>();
    }
    template <class K>
    auto Var(const std::string& id) const {
        return engine::Resources::Load<K>("keys/" + id + ".asset.json")->Get(mind->VariableBlackboard());
    }
    // Initialize comes before CheckoutEnter, and no frame is stepped here, so what a test sees
    // right afterwards is the effect of entering alone.
    AIQuestHostilityFearedFSM* StartMachine(const std::string& name) {
        auto* machine = Get<AIQuestHostilityFearedFSM>(name);
        machine->Initialize(nullptr);
        machine->CheckoutEnter(mind);
        return machine;
    }
    void Intensities(float hostility, float fear, float quest) const {
        Var<floatCVK>("intensityHostility")->SetValue(hostility);
        Var<floatCVK>("intensityFear")->SetValue(fear);
        Var<floatCVK>("intensityQuest")->SetValue(quest);
    }
    // Asks the state components rather than the machine, so it shows that a transition really
    // reached them; "none" means that none of the four is running.
    std::string Running() const {
        for (const char* name : {"Idle", "Quest", "Hostile", "Feared"})
            if (Get(name)->IsRunning()) return name;
        return "none";
    }
    // 0.125 is a power of two, so frame times add up without rounding: eight frames are exactly
    // one second.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Application::Step(0.125f);
    }

    engine::LogCapture log;
    MonoActor* mind = nullptr;
};

TEST_F(MindTest, TheDefaultRulesChooseTheMindStateFirstDecisionWinning) {
    struct Case {
        float hostility, fear, quest;
        const char* state;
    };
    StartMachine("Machine");
    EXPECT_EQ(Running(), "Idle");
    // The rows run on one machine with no reset, so each starts in the state the row before left
    // behind: row two must leave Hostile for Feared, while the 0.3/0.3 row starts from Idle. Equal
    // low values go to Hostile there, yet 0.9 of fear beats 0.6 of hostility in row two, so the
    // outcome depends on strength as well as on the order of asking.
    for (const Case c : std::vector<Case>{{0.6f, 0, 0, "Hostile"},
                                          {0.6f, 0.9f, 0, "Feared"},
                                          {0, 0.9f, 0.9f, "Feared"},
                                          {0, 0, 0.9f, "Quest"},
                                          {0, 0, 0, "Idle"},
                                          {0.3f, 0.3f, 0, "Hostile"},
                                          {0, 0.6f, 0.6f, "Feared"}, // fear is asked before quest
                                          {0, 0.3f, 0, "Feared"},
                                          {0, 0, 0.3f, "Quest"}}) {
        Intensities(c.hostility, c.fear, c.quest);
        Frames(1);
        EXPECT_EQ(Running(), c.state) << "h " << c.hostility << " f " << c.fear << " q " << c.quest;
    }
}

TEST_F(MindTest, ADecisionForTheCurrentStateChangesNothingAndAsksNoFurther) {
    StartMachine("CountingMachine");
    // Drops what was recorded while entering the machine and by earlier tests, so the list holds
    // the questions of the coming frames alone.
    CountingConditions::Asked().clear();
    Frames(3);
    // Three frames give three entries: the yes to idle ends the questioning in each frame, so no
    // other rule is asked.
    EXPECT_EQ(CountingConditions::Asked(), (std::vector<std::string>{"idle", "idle", "idle"}));
    Intensities(0.6f, 0, 0);
    Frames(3);
    EXPECT_EQ(Running(), "Hostile");
    // Once hostile: idle is asked first, then hostile holds and ends the test.
    EXPECT_EQ(std::vector<std::string>(CountingConditions::Asked().end() - 2, CountingConditions::Asked().end()),
              (std::vector<std::string>{"idle", "hostile"}));
    const std::vector<std::string> lines = log.Texts(engine::LogLevel::Info);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "hostile"), 1); // entered once, never re-entered
}

TEST_F(MindTest, TheSimplisticRulesTurnHostileAtTheHighThreshold) {
    auto* machine = StartMachine("SimplisticMachine");
    Intensities(0.8f, 0, 0);
    Frames(1);
    EXPECT_EQ(Running(), "Hostile");
    // 0.8 turned the mind hostile and 0.79 sends it back, which pins the threshold between them
    // and shows that 0.8 itself counts as reached.
    Intensities(0.79f, 0, 0);
    Frames(1);
    EXPECT_EQ(Running(), "Idle");
    machine->CheckoutExit();
    EXPECT_EQ(Running(), "none");
    // Set before entering, so that the decision made during CheckoutEnter already sees it; no
    // frame is stepped before the checks below.
    Intensities(0.9f, 0, 0);
    log.Clear();
    machine->CheckoutEnter(mind); // starts in idle on every enter, then decides at once
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"idle", "hostile"}));
    EXPECT_EQ(Running(), "Hostile");
}

TEST_F(MindTest, KeepingRangeChasesBeyondFiveStopsWithinFourAndHoldsBetween) {
    struct Case {
        float distance;
        engine::Vector3 movePosition;
    };
    Var<Vector3CVK>("targetPoint")->SetValue({0, 0, 10});
    auto* state = Get("KeepRange");
    state->CheckoutEnter(mind);
    EXPECT_TRUE(Var<boolCVK>("hasMoveTarget")->Value());
    engine::Transform* body = Child("Body")->transform();
    // With the target at z 10, distance 6 puts the body at z 4 and the move position on the
    // target. At 4.5 nothing is rewritten. At 3 the body stands at z 7 and its own position
    // becomes the move position, which stops it. The second 4.5 then keeps 7 where the first kept
    // 10, so the result between the limits depends on the rows before it.
    for (const Case c : std::vector<Case>{{6, {0, 0, 10}}, {4.5f, {0, 0, 10}}, {3, {0, 0, 7}}, {4.5f, {0, 0, 7}}}) {
        body->SetPosition({0, 0, 10 - c.distance});
        Frames(1);
        EXPECT_EQ(Var<Vector3CVK>("movePosition")->Value(), c.movePosition) << c.distance;
    }
    state->CheckoutExit();
    EXPECT_TRUE(Var<boolCVK>("hasMoveTarget")->Value()); // stays set
}

TEST_F(MindTest, FacingTheTargetPointWritesTheDirectionsAndPlacesTheLookTarget) {
    Var<Vector3CVK>("targetPoint")->SetValue({3, 5, 4});
    Get("FaceTarget")->CheckoutEnter(mind);
    Frames(1);
    // The height of the target is dropped before normalizing: (3, 0, 4) has length 5, which gives
    // (0.6, 0, 0.8).
    const engine::Vector3 direction{0.6f, 0, 0.8f};
    EXPECT_EQ(Var<Vector3CVK>("worldMove")->Value(), direction);
    EXPECT_EQ(Var<Vector3CVK>("lookDirection2")->Value(), direction);
    EXPECT_EQ(Var<QuaternionCVK>("facing")->Value() * engine::Vector3::Forward(), direction);
    // Four units along the flat direction, 4 * 0.6 = 2.4 and 4 * 0.8 = 3.2, at height 1.4; the
    // target's own height of 5 plays no part.
    EXPECT_EQ(Var<Vector3CVK>("lookPosition")->Value(), engine::Vector3(2.4f, 1.4f, 3.2f));
    EXPECT_EQ(Child("LookTarget")->transform()->position(), engine::Vector3(0, 1.5f, 8));
    // Unlike the directions, the move position keeps the target's height.
    EXPECT_EQ(Var<Vector3CVK>("movePosition")->Value(), engine::Vector3(3, 5, 4));
}

TEST_F(MindTest, TheAbilityWishHoldsWithinTheCurrentAbilitysReach) {
    Get("Attack")->CheckoutEnter(mind);
    // The reach is inclusive: exactly 2 still wishes and 2.01 does not. Standing on the target, at
    // distance 0, counts as within reach.
    for (const auto& [distance, wish] : std::vector<std::pair<float, bool>>{{2, true}, {2.01f, false}, {0, true}}) {
        Var<Vector3CVK>("targetPoint")->SetValue({0, 0, distance});
        Frames(1);
        EXPECT_EQ(Var<boolCVK>("wish")->Value(), wish) << distance;
    }
    Var<intCVK>("abilityIndex")->SetValue(1); // reach 5
    // 4 lies beyond the reach of 2 used above but within 5, so the wish can come true just if the
    // changed index is read again while the state runs.
    Var<Vector3CVK>("targetPoint")->SetValue({0, 0, 4});
    Frames(1);
    EXPECT_TRUE(Var<boolCVK>("wish")->Value());
}

// Each bad index is told once per entry, a second bad index too.
TEST_F(MindTest, AnAbilityIndexWithoutAReachIsAContentErrorAndNoWish) {
    Get("Attack")->CheckoutEnter(mind);
    // The first index past the end of a list of two entries; -1 further down covers the other
    // side.
    Var<intCVK>("abilityIndex")->SetValue(2);
    Frames(3);
    EXPECT_FALSE(Var<boolCVK>("wish")->Value());
    Var<intCVK>("abilityIndex")->SetValue(-1);
    Frames(2);
    // Going back to an index already reported adds no third message, so the state has to remember
    // more than the last bad index.
    Var<intCVK>("abilityIndex")->SetValue(2);
    Frames(2);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "Attack: ability index 2 has no entry in _abilityUsageDistances (2 entries); no ability is wished",
                  "Attack: ability index -1 has no entry in _abilityUsageDistances (2 entries); no ability is wished"}));
}

TEST_F(MindTest, CharacterInputSteersTowardThePlayerUntilItDies) {
    engine::SceneObject* player = nullptr;
    for (engine::SceneObject* root : mind->sceneObject()->scene()->GetRootGameObjects())
        if (root->name() == "Player") player = root;
    ASSERT_NE(player, nullptr);
    auto* playerKey = engine::Resources::Load<ActorCVK>("keys/player.asset.json");
    auto held = playerKey->CreateVariable();
    held->SetValue(ActorValue(player->GetComponent<MonoActor>()));
    // The player has to be on the mind's blackboard before the state is entered, since
    // hasMoveTarget is checked right after entering, without a frame between.
    mind->VariableBlackboard()->ReplaceOrCreateAdd(*playerKey, held);
    Get("Input")->CheckoutEnter(mind);
    EXPECT_TRUE(Var<boolCVK>("hasMoveTarget")->Value());
    Frames(1);
    EXPECT_EQ(Var<Vector3CVK>("movePosition")->Value(), engine::Vector3(3, 0, 4));
    EXPECT_EQ(Var<QuaternionCVK>("facing")->Value() * engine::Vector3::Forward(), engine::Vector3(0.6f, 0, 0.8f));
    EXPECT_EQ(Child("LookTarget")->transform()->position(), engine::Vector3(0, 1.5f, 8));
    EXPECT_FALSE(Var<boolCVK>("wish")->Value()); // 5 away, reach 2
    player->transform()->SetPosition({0, 0, 1.5f});
    Frames(1);
    EXPECT_TRUE(Var<boolCVK>("wish")->Value());
    Var<boolCVK>("playerDying")->SetValue(true);
    // Moved in the same frame as the dying flag, so that steering which still ran would show as a
    // move position of z 9 instead of the earlier 1.5.
    player->transform()->SetPosition({0, 0, 9});
    Frames(1);
    EXPECT_FALSE(Var<boolCVK>("wish")->Value());
    EXPECT_EQ(Var<Vector3CVK>("movePosition")->Value(), engine::Vector3(0, 0, 1.5f)); // nothing else moves
}

TEST_F(MindTest, NoMoveMindZeroesTheCalculatedVelocityAtEnter) {
    Var<Vector3CVK>("velocity")->SetValue({1, 2, 3});
    // No frame follows, so the zero must be written by entering itself.
    Get("NoMove")->CheckoutEnter(mind);
    EXPECT_EQ(Var<Vector3CVK>("velocity")->Value(), engine::Vector3::Zero());
}

} // namespace
} // namespace kestrun
