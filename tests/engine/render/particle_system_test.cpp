// The stop notification of particle systems.

#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {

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
        Object::DestroyImmediate(victim);
    }
};

class ParticleSystemTest : public testing::Test {
protected:
    void SetUp() override { told.clear(); }
    Listener* AddListener(const std::string& label) {
        auto* listener = effect->AddComponent<Listener>();
        listener->label = label;
        return listener;
    }
    SceneObject* effect = SceneObject::Create("effect");
    ParticleSystem* system = effect->AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, StoppingAPlayingSystemTellsItsObjectInComponentOrder) {
    AddListener("first");
    AddListener("second");
    SceneObject::Create("elsewhere")->AddComponent<Listener>()->label = "elsewhere";
    system->Play();
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(told, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ParticleSystemTest, AStoppedSystemTellsNobody) {
    AddListener("first");
    system->Stop();
    system->Play();
    system->Stop();
    system->Stop();
    EXPECT_EQ(told, std::vector<std::string>{"first"});
}

TEST_F(ParticleSystemTest, AFailingListenerIsLoggedAndTheOthersStillHear) {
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

} // namespace
} // namespace engine
