// The particle time model and its stop notification.

#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"

namespace engine {
namespace {

// Drives a ParticleSystem through Play, Stop and steps of Application::Run, then reads what its
// listeners heard from the shared list told. Listener components append to that list when
// OnParticleSystemStopped is called, so both the order and the number of notifications can be
// checked. The list is a global, so SetUp empties it before a test or entries would carry over.
// Steps are 0.25 s, which floats add up exactly, so a notification can be tied to one step.
std::vector<std::string> told;

struct Listener : Component, IParticleSystemStoppedHandler {
    std::string label;
    void OnParticleSystemStopped() override { told.push_back(label); }
};
struct Broken : Component, IParticleSystemStoppedHandler {
    void OnParticleSystemStopped() override { throw std::runtime_error("broken listener"); }
};
// Destroys the next listener while told: that one must not hear.
struct Remover : Component, IParticleSystemStoppedHandler {
    Component* victim = nullptr;
    void OnParticleSystemStopped() override {
        told.push_back("remover");
        // Runs inside the system's own round of notifications, so that round has to cope with a
        // component vanishing before its turn.
        Object::DestroyImmediate(victim);
    }
};

class ParticleSystemTest : public testing::Test {
protected:
    void SetUp() override {
        told.clear();
        system->startLifetime = 0.0f; // stopping tells at once unless a test gives particles a life
    }
    Listener* AddListener(const std::string& label) {
        auto* listener = effect->AddComponent<Listener>();
        listener->label = label;
        return listener;
    }
    // Both members are initialised in this order, before SetUp runs; system is added to effect, so
    // effect must stay declared first.
    SceneObject* effect = SceneObject::Create("effect");
    ParticleSystem* system = effect->AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, StoppingAPlayingSystemTellsItsObjectInComponentOrder) {
    AddListener("first");
    AddListener("second");
    // Sits on another object and must stay silent: the notification goes to the system's own
    // object, not to the whole scene.
    SceneObject::Create("elsewhere")->AddComponent<Listener>()->label = "elsewhere";
    system->Play();
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(told, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ParticleSystemTest, AStoppedSystemTellsNobody) {
    AddListener("first");
    // Nothing plays yet, so this Stop tells nobody, and neither does the last one below. The
    // single Play accounts for the single entry.
    system->Stop();
    system->Play();
    system->Stop();
    system->Stop();
    EXPECT_EQ(told, std::vector<std::string>{"first"});
}

TEST_F(ParticleSystemTest, AFailingListenerIsLoggedAndTheOthersStillHear) {
    // Added ahead of the working listener so that its exception comes first; if it escaped the
    // round, "after" would never be told.
    effect->AddComponent<Broken>();
    AddListener("after");
    LogCapture log;
    system->Play();
    system->Stop();
    EXPECT_TRUE(log.ContainsSubstring("broken listener"));
    EXPECT_EQ(told, std::vector<std::string>{"after"});
}

TEST_F(ParticleSystemTest, AListenerDestroyedWhileTellingIsSkipped) {
    auto* remover = effect->AddComponent<Remover>();
    remover->victim = AddListener("victim");
    AddListener("last");
    system->Play();
    system->Stop();
    EXPECT_EQ(told, (std::vector<std::string>{"remover", "last"}));
}

TEST_F(ParticleSystemTest, ANonLoopingSystemReportsStoppedOnceItsDurationAndLastParticleAreOver) {
    AddListener("listener");
    system->loop = false;
    system->duration = 1.0f;
    system->startLifetime = 0.5f;
    system->Play();
    // Four steps reach 1.0 s, where emission ends. A particle born just before that lives until
    // 1.5 s, so the fifth step (1.25 s) still tells nobody and the sixth (1.5 s) does.
    Application::Run(4, 0.25f);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying()) << "its last particles still live";
    Application::Run(1, 0.25f);
    EXPECT_TRUE(told.empty());
    Application::Run(1, 0.25f);
    EXPECT_EQ(told, std::vector<std::string>{"listener"});
    EXPECT_TRUE(system->isStopped());
    Application::Run(8, 0.25f);
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesRunOutAndClearingStopsAtOnce) {
    AddListener("listener");
    system->startLifetime = 1.0f;
    system->Play();
    // Stop comes at 0.5 s and particles live 1 s, so the last one ends at 1.5 s: three more steps
    // reach 1.25 s, the fourth reaches it.
    Application::Run(2, 0.25f);
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_TRUE(system->IsAlive());
    Application::Run(3, 0.25f);
    EXPECT_TRUE(told.empty());
    Application::Run(1, 0.25f);
    EXPECT_EQ(told.size(), 1u);

    system->Play();
    Application::Run(40, 0.25f);
    EXPECT_EQ(told.size(), 1u) << "a looping system plays on";
    // No step follows, because clearing leaves no particle to wait for: the second entry must
    // arrive within this call.
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystemsAndCallsAreRecorded) {
    SceneObject* sparks = SceneObject::Create("sparks");
    sparks->transform()->SetParent(effect->transform());
    auto* child = sparks->AddComponent<ParticleSystem>();
    system->Play();
    system->Emit(6);
    system->Emit(0);
    system->Stop(false);
    EXPECT_TRUE(child->isPlaying()) << "stopped without children";
    child->startLifetime = 0.0f;
    system->Play();
    system->Stop();
    EXPECT_FALSE(child->isPlaying());
    EXPECT_EQ(system->emittedCount(), 6);
    using Kind = ParticleSystem::CallKind;
    // Six calls were made on system but five are recorded: Emit(0) leaves no entry, which is why
    // index 2 is already the Stop.
    ASSERT_EQ(system->calls().size(), 5u);
    EXPECT_EQ(system->calls()[1].kind, Kind::Emit);
    EXPECT_EQ(system->calls()[1].count, 6);
    EXPECT_EQ(system->calls()[2].kind, Kind::Stop);
    EXPECT_EQ(child->calls().size(), 2u);
}

} // namespace
} // namespace engine
