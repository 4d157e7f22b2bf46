// The sentry of content/ai_demo: a walker comes into its view, becomes
// known, is steered at, walks behind a wall and is forgotten a second
// later, all by the authored perception chain and real ray casts. The
// sentry steers only while it knows the walker.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/effects/ai/ai_keys.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {
namespace {

class SentryContent : public testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Initialize("content/ai_demo");
        scene = engine::SceneManager::LoadScene("Sentry");
        ASSERT_NE(scene, nullptr);
        for (engine::SceneObject* root : scene->GetRootGameObjects()) {
            if (root->name() == "Sentry") sentry = root->GetComponent<MonoActor>();
            if (root->name() == "Walker") walker = root->GetComponent<MonoActor>();
        }
        ASSERT_NE(sentry, nullptr);
        ASSERT_NE(walker, nullptr);
        Frames(1);
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Texts(engine::LogLevel::Error).front();
    }
    std::shared_ptr<MainList> List(const std::string& id) const {
        auto* key = engine::Resources::Load<SignalingListIMainBehaviourCVK>("keys/" + id + ".asset.json");
        auto variable = key == nullptr ? nullptr : key->Get(sentry->VariableBlackboard());
        return variable == nullptr ? nullptr : variable->Value();
    }
    bool In(const std::string& id) const {
        const auto list = List(id);
        return list != nullptr && list->Contains(MainRef(walker));
    }
    template <class Key>
    auto Value(const std::string& id) const {
        return engine::Resources::Load<Key>("keys/" + id + ".asset.json")->Get(sentry->VariableBlackboard())->Value();
    }
    // Walks the walker to to in steps of at most 0.25 a frame.
    void WalkTo(engine::Vector3 to) {
        engine::Transform* body = walker->transform();
        for (;;) {
            const engine::Vector3 from = body->position();
            const engine::Vector3 step = to - from;
            if (step.Magnitude() <= 0.25f) {
                body->SetPosition(to);
                Frames(1);
                return;
            }
            body->SetPosition(from + engine::Vector3::Normalize(step) * 0.25f);
            Frames(1);
        }
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Application::Step(0.125f);
    }

    engine::LogCapture log;
    engine::Scene* scene = nullptr;
    MonoActor* sentry = nullptr;
    MonoActor* walker = nullptr;
};

TEST_F(SentryContent, PerceivesKnowsSteersLosesBehindTheWallAndForgets) {
    // Near, but 73 degrees to the side: detected, not in view.
    Frames(2);
    EXPECT_TRUE(In("nearby"));
    EXPECT_FALSE(In("inView"));
    EXPECT_FALSE(In("known"));

    // Seen but not yet known: no steering at all.
    WalkTo({-2, 0, 6});
    EXPECT_TRUE(In("inView"));
    EXPECT_TRUE(In("inSight"));
    for (int frame = 0; frame < 9 && !In("known"); ++frame) {
        EXPECT_FALSE(Value<boolCVK>("hasKnownTarget"));
        EXPECT_FALSE(Value<boolCVK>("hasMoveTarget"));
        EXPECT_EQ(Value<Vector3CVK>("movePosition"), engine::Vector3::Zero());
        EXPECT_EQ(Value<Vector3CVK>("moveDirection"), engine::Vector3::Zero());
        Frames(1);
    }
    ASSERT_TRUE(In("known")) << "a second of sight at weight 1";
    Frames(1);
    EXPECT_TRUE(Value<boolCVK>("hasKnownTarget"));

    // Steered at: facing, move direction and move position toward the walker.
    const engine::Vector3 toWalker = engine::Vector3::Normalize(engine::Vector3(-2, 0, 6));
    EXPECT_EQ(Value<QuaternionCVK>("facing") * engine::Vector3::Forward(), toWalker);
    EXPECT_EQ(Value<Vector3CVK>("moveDirection"), toWalker);
    EXPECT_EQ(Value<Vector3CVK>("movePosition"), engine::Vector3(-2, 0, 6));
    EXPECT_TRUE(Value<boolCVK>("hasMoveTarget"));

    // Behind the wall: still in view, out of sight, and forgotten a second
    // (eight frames of 0.125 s) after the ray first met the wall.
    int framesOutOfSight = 0;
    bool forgotten = false;
    for (int frame = 0; frame < 60 && !forgotten; ++frame) {
        const engine::Vector3 at = walker->transform()->position();
        if ((at - engine::Vector3(5, 0, 8)).Magnitude() > 0.25f)
            walker->transform()->SetPosition(at + engine::Vector3::Normalize(engine::Vector3(5, 0, 8) - at) * 0.25f);
        Frames(1);
        if (!In("inSight")) {
            EXPECT_TRUE(In("inView"));
            ++framesOutOfSight;
        }
        forgotten = !In("known");
        if (!forgotten) {
            // Known behind the wall too: still steered at.
            EXPECT_TRUE(Value<boolCVK>("hasKnownTarget"));
            EXPECT_EQ(Value<Vector3CVK>("movePosition"), walker->transform()->position());
        }
    }
    EXPECT_TRUE(forgotten);
    EXPECT_GE(framesOutOfSight, 8);
    EXPECT_LE(framesOutOfSight, 10);

    // Forgotten: the steering stops and the move position stays where the
    // walker was last known.
    Frames(1);
    EXPECT_FALSE(Value<boolCVK>("hasKnownTarget"));
    const engine::Vector3 lastSteered = Value<Vector3CVK>("movePosition");
    const engine::Quaternion lastFacing = Value<QuaternionCVK>("facing");
    WalkTo({5, 0, 8});
    WalkTo({6, 0, 10}); // still behind the wall
    EXPECT_FALSE(In("known"));
    EXPECT_NE(walker->transform()->position(), lastSteered);
    EXPECT_EQ(Value<Vector3CVK>("movePosition"), lastSteered);
    EXPECT_EQ(Value<QuaternionCVK>("facing") * engine::Vector3::Forward(), lastFacing * engine::Vector3::Forward());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Texts(engine::LogLevel::Error).front();
}

} // namespace
} // namespace kestrun
