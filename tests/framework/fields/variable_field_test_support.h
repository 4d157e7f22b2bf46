#pragma once
// A world for the switch-configured field tests: an own blackboard, a
// registered global one, two heroes held in "hero" variables (LocalHero in
// the own blackboard, GlobalHero in the global one) and an ally. The three
// actors are linked in a ring under "ally":
//
//   LocalHero -> Ally -> GlobalHero -> LocalHero
//
// Every blackboard holds its own "speed" variable, so a test names the
// blackboard that answered by the variable it got.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "fields_test_support.h"
#include "framework/blackboards/core/actor_variable.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/fields/switch_fields/effect_state.h"
#include "framework/variables/core/numeric_variables.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun::test_support {

class SwitchFieldWorldTest : public ::testing::Test {
protected:
    floatCVK* speed = MakeKey<floatCVK>("speed");
    ActorVariableKey* hero = MakeKey<ActorVariableKey>("hero");
    BlackboardKey* gameKey = MakeBlackboardKey("game");
    BlackboardKey* unregisteredKey = MakeBlackboardKey("nowhere");
    RelationWorld world;
    RelationKey* ally = world.Key("ally");

    // The speed variable of each blackboard, by the name the tests use.
    std::shared_ptr<FloatVariable> ownSpeed = Speed(1.0f);
    std::shared_ptr<FloatVariable> localHeroSpeed = Speed(2.0f);
    std::shared_ptr<FloatVariable> globalHeroSpeed = Speed(3.0f);
    std::shared_ptr<FloatVariable> globalSpeed = Speed(4.0f);
    std::shared_ptr<FloatVariable> allySpeed = Speed(5.0f);
    // What a test stores before resolving, to see whether it is kept.
    std::shared_ptr<FloatVariable> earlier = Speed(9.0f);

    ListedBlackboard* allyBoard = MakeBoard("AllyBoard", [&](ListedBlackboard& b) { b.Add(*speed, allySpeed); });
    FakeActor* allyActor = world.Actor("Ally", allyBoard);
    ListedBlackboard* localHeroBoard =
        MakeBoard("LocalHeroBoard", [&](ListedBlackboard& b) { b.Add(*speed, localHeroSpeed); });
    FakeActor* localHero = world.Actor("LocalHero", localHeroBoard);
    ListedBlackboard* globalHeroBoard =
        MakeBoard("GlobalHeroBoard", [&](ListedBlackboard& b) { b.Add(*speed, globalHeroSpeed); });
    FakeActor* globalHero = world.Actor("GlobalHero", globalHeroBoard);
    ListedBlackboard* own = MakeBoard("Own", [&](ListedBlackboard& b) {
        b.Add(*speed, ownSpeed);
        b.Add(*hero, Holding(ActorValue(localHero)));
    });
    ListedBlackboard* global = MakeBoard("Global", [&](ListedBlackboard& b) {
        b.Add(*speed, globalSpeed);
        b.Add(*hero, Holding(ActorValue(globalHero)));
    });
    // A blackboard without speed.
    ListedBlackboard* empty = MakeBoard("Empty");

    void SetUp() override {
        GlobalBlackboardKeeper::Add(gameKey, global);
        RelationWorld::Link(*localHero, ally, *allyActor);
        RelationWorld::Link(*allyActor, ally, *globalHero);
        RelationWorld::Link(*globalHero, ally, *localHero);
    }

    // The name of the blackboard whose speed variable this is.
    std::string Which(const IVariable<>* variable) const {
        if (variable == nullptr) return "null";
        if (variable == ownSpeed.get()) return "Own";
        if (variable == localHeroSpeed.get()) return "LocalHero";
        if (variable == globalHeroSpeed.get()) return "GlobalHero";
        if (variable == globalSpeed.get()) return "Global";
        if (variable == allySpeed.get()) return "Ally";
        if (variable == earlier.get()) return "Earlier";
        return "other";
    }
    template <class P>
    std::string Which(const std::shared_ptr<P>& variable) const {
        return Which(dynamic_cast<const IVariable<>*>(variable.get()));
    }

    static std::shared_ptr<FloatVariable> Speed(float value) {
        auto variable = std::make_shared<FloatVariable>();
        variable->SetValue(value);
        return variable;
    }
    static BlackboardKey* MakeBlackboardKey(const std::string& id) {
        auto* key = engine::DataAsset::Create<BlackboardKey>();
        key->SetVariableConfigKeyID(id);
        key->SetName(id);
        return key;
    }
};

// An effect state with its three participants.
struct FakeEffect : IEffectState {
    IMainBehaviour* source = nullptr;
    IMainBehaviour* target = nullptr;
    IMainBehaviour* main = nullptr;

    IMainBehaviour* Source() const override { return source; }
    IMainBehaviour* Target() const override { return target; }
    IMainBehaviour* Main() const override { return main; }
};

// The error lines a call logged.
inline size_t ErrorCount(const engine::LogCapture& log) { return log.Count(engine::LogLevel::Error); }

} // namespace kestrun::test_support
