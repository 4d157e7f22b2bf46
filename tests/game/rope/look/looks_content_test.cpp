// The authored looks of content/looks: the tube look picks its material by
// the environment colour, the chain look's links come from their template,
// and the letter template hangs its letter on its own small rope.

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_renderer.h"
#include "engine/rope/rope_solver.h"
#include "game/rope/look/colored_environment.h"
#include "game/rope/look/rope_chain_renderer.h"
#include "game/rope/look/rope_letters.h"
#include "game/rope/look/rope_material.h"
#include "game/rope/look/rope_visual_configuration.h"

namespace game {
namespace {

// Used both as the frame length and as the fixed step, so each Step runs the ropes forward by one
// physics step.
constexpr float kFrame = 0.02f;

void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Application::Step(kFrame);
}

// Makes a fresh rope under its own solver and returns the rope, not the solver. The parent is set
// before the Rope component is added, so the rope already has a solver above it at that moment.
engine::SceneObject* NewRopeObject() {
    engine::SceneObject* solver = engine::SceneObject::Create("Solver");
    solver->AddComponent<engine::RopeSolver>();
    engine::SceneObject* rope = engine::SceneObject::Create("solver");
    rope->transform()->SetParent(solver->transform(), false);
    rope->AddComponent<engine::Rope>();
    return rope;
}

class LooksContent : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Initialize("content");
        engine::Application::SetPlaying(true);
        engine::Time::SetFixedDeltaTime(kFrame);
    }
};

TEST_F(LooksContent, TheTubeLookTakesTheEnvironmentsMaterialOrItsOwn) {
    // Opened before the first load, so that messages from loading the assets count against the
    // empty log expected at the end.
    engine::LogCapture log;
    auto* tube = engine::Resources::Load<RopeVisualConfigurationAsset>("looks/RopeTube");
    ASSERT_NE(tube, nullptr);
    struct Case {
        velmor::BasicColor environment;
        const char* material;
    };
    // Blue and Green lead to materials of their own, while Purple ends in RopeBrown, the look's
    // own material.
    for (const Case& c : {Case{velmor::BasicColor::Blue, "RopeBlue"}, Case{velmor::BasicColor::Green, "RopeGreen"},
                          Case{velmor::BasicColor::Purple, "RopeBrown"}}) {
        // The colour has to be set before ApplyVisuality, which picks the material when it runs;
        // each case therefore also gets a new rope.
        ColoredEnvironment::SetActiveEnvironmentColor(c.environment);
        engine::SceneObject* rope = NewRopeObject();
        tube->ApplyVisuality(rope);
        const engine::Material* chosen = rope->GetComponent<RopeMaterial>()->material();
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->name(), c.material);
        EXPECT_EQ(rope->GetComponent<engine::RopeExtrudedRenderer>()->color, chosen->color);
    }
    auto* store = engine::Resources::Load<RopeVisualConfigurationAsset>("looks/StoreRope");
    // The asset is loaded through the base type, so this checks that the content really creates
    // the store variant, without which the fallback below would prove nothing about it.
    ASSERT_NE(dynamic_cast<RopeMarketRelatedVisualConfigurationAsset*>(store), nullptr);
    engine::SceneObject* rope = NewRopeObject();
    store->ApplyVisuality(rope); // no store yet: its own look
    EXPECT_EQ(rope->GetComponent<RopeMaterial>()->material()->name(), "RopeBrown");
    // The streamed text is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Texts().front();
}

TEST_F(LooksContent, TheChainLookClonesItsLinkTemplate) {
    auto* chain = engine::Resources::Load<RopeVisualConfigurationAsset>("looks/RopeChain");
    ASSERT_NE(chain, nullptr);
    ASSERT_TRUE(chain->chainRenderer);
    engine::SceneObject* rope = NewRopeObject();
    chain->ApplyVisuality(rope);
    auto* renderer = rope->GetComponent<RopeChainRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(renderer->linkTemplates.size(), 1u);
    // The list having one entry is not enough: the entry must also have resolved to an object
    // before the next line reads its renderer.
    ASSERT_NE(renderer->linkTemplates[0].get(), nullptr);
    EXPECT_EQ(renderer->linkTemplates[0]->GetComponent<engine::MeshRenderer>()->material()->name(), "ChainLink");
    EXPECT_FLOAT_EQ(renderer->twist, 90.0f);
}

TEST_F(LooksContent, TheLetterTemplateHangsItsLetterBelowItsHolder) {
    engine::LogCapture log;
    auto* activate = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    engine::SceneObject* o = engine::SceneObject::Create("LetterB");
    o->transform()->SetPosition({0, 3, 0});
    auto* letter = o->AddComponent<TevRopeText>();
    letter->ConfigurationTemplate = engine::Resources::LoadTemplate("looks/templates/Letter");
    ASSERT_NE(letter->ConfigurationTemplate.get(), nullptr);
    letter->Text = "b";
    letter->PositionOffset = 0.5f;
    letter->ActivateEvent = activate;
    // One frame runs before the raise so that the component is started and listening; an event
    // raised earlier could go unheard.
    Step(1);
    activate->Raise();
    Step(1);
    RopeLetterConfiguration* spawned = letter->configuration();
    ASSERT_NE(spawned, nullptr);
    std::vector<std::string> shown;
    for (engine::Transform* m : spawned->TextModelParent->children())
        if (m->sceneObject()->activeSelf()) shown.push_back(m->sceneObject()->name());
    // The lower-case text "b" picks B_model, and every other letter model under the parent must be
    // switched off.
    EXPECT_EQ(shown, (std::vector<std::string>{"B_model"}));

    // 30 frames are 0.6 s, enough for the letter to be placed, shown and handed over to physics,
    // which the kinematic flag turning false confirms.
    Step(30); // placed beside its holder, then let go
    EXPECT_FALSE(spawned->LetterRigidbody->isKinematic);
    EXPECT_TRUE(spawned->TextModelParent->sceneObject()->activeSelf());
    // It swings on its rope: never farther from the holder than the rope allows, and down below it.
    float lowest = 1e9f;
    float farthest = 0.0f;
    // 150 frames are 3 s of swinging. Both extremes are gathered over every frame, so a brief
    // overstretch is caught even if the letter later settles.
    for (int i = 0; i < 150; ++i) {
        Step(1);
        const engine::Vector3 holder = spawned->Pin->transform()->position();
        const engine::Vector3 body = spawned->LetterRigidbody->transform()->position();
        // This has to come before the minimum and maximum: a NaN compares false, so std::min and
        // std::max would keep the old value here and a broken simulation would go unnoticed.
        ASSERT_TRUE(std::isfinite(body.x) && std::isfinite(body.y));
        lowest = std::min(lowest, body.y - holder.y);
        farthest = std::max(farthest, engine::Vector3::Distance(body, holder));
    }
    // The letter starts above its holder, so reaching 0.9 below it shows that it really fell. The
    // bound of 1.15 then shows that the rope held it while it did.
    EXPECT_LT(lowest, -0.9f);
    EXPECT_LT(farthest, 1.15f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Texts().front();
}

} // namespace
} // namespace game
