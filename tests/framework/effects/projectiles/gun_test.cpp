// The gun's shooting modes and the shooter's can-shoot trigger.

#include <gtest/gtest.h>

#include <algorithm>

#include "combat_world.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/effects/projectiles/laser_gun_actor.h"
#include "framework/effects/projectiles/projectile_states.h"
#include "test_setup.h"

namespace kestrun::effects_test {
namespace {

// Writes "<object> enter" and "<object> exit".
class ModeProbe : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<ModeProbe>& t) { t.Base<MonoStateComponent>(); }

protected:
    void OnAnyEnter() override { Journal().push_back(sceneObject()->name() + " enter"); }
    void OnAnyExit() override { Journal().push_back(sceneObject()->name() + " exit"); }
};

const test::Setup setup([] {
    engine::RegisterType<PooledActor>();
    engine::RegisterType<ModeProbe>();
});

TEST(LaserGun, TheModeVariableSwitchesTheModeStateBesideTheAlwaysStates) {
    engine::SceneObject* object = engine::SceneObject::Create("Gun");
    auto* board = object->AddComponent<VariableBlackboard>();
    board->InitializeStandard();
    auto* gun = object->AddComponent<LaserGunActor>();
    gun->SetBlackboard(board);
    auto* modeKey = MakeKey<GenericKeyCVK>("mode");
    GenericKey* laser = Tag("Laser");
    GenericKey* burst = Tag("Burst");
    auto mode = Holding(engine::Ref<GenericKey>(laser));
    board->ReplaceOrCreateAdd(*modeKey, mode);
    auto probe = [](const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<ModeProbe>();
    };
    // Laser is listed twice on purpose. The first entry wins, so the probe named Twice must not
    // show up in the journal at any point below.
    gun->gunModes_ = {{laser, probe("LaserMode")}, {burst, probe("BurstMode")}, {laser, probe("Twice")}};
    gun->alwaysStates_.emplace_back();
    gun->alwaysStates_.back().SetMonoState(probe("Cooling"));
    gun->shootingModeCVK_ = modeKey;
    // Capturing starts after the modes are assigned, so the duplicate message must come from the
    // initialisation.
    engine::LogCapture log;
    Take();
    gun->InitializeIfNot();
    EXPECT_TRUE(log.ContainsSubstring("the mode key Laser is set up twice; the first mode state is kept"));
    gun->BeginIfNot();
    // The always state enters before the mode state. It also exits first at the stop, so the exit
    // order is not the reverse of the enter order.
    EXPECT_EQ(Take(), (Lines{"Cooling enter", "LaserMode enter"}));
    mode->SetValue(engine::Ref<GenericKey>(burst));
    EXPECT_EQ(Take(), (Lines{"LaserMode exit", "BurstMode enter"}));
    // A key without a mode state still ends the current mode. Until the next known key only the
    // always state runs.
    mode->SetValue(engine::Ref<GenericKey>(Tag("Unknown")));
    EXPECT_EQ(Take(), (Lines{"BurstMode exit"}));
    EXPECT_TRUE(log.ContainsSubstring("no mode state for the mode key Unknown"));
    // The mode state is entered again from having none. Its line is taken together with the two
    // exits of the stop.
    mode->SetValue(engine::Ref<GenericKey>(laser));
    gun->StopIfNot();
    EXPECT_EQ(Take(), (Lines{"LaserMode enter", "Cooling exit", "LaserMode exit"}));
    mode->SetValue(engine::Ref<GenericKey>(burst));
    EXPECT_TRUE(Take().empty()) << "a stopped gun no longer follows the mode";
}

// An empty magazine makes shots countable without a pool or a projectile: with 0 ammo against 1
// per shot, each attempt logs Insufficient Ammo, so counting those lines counts the attempts.
TEST(AutoShoot, AsATriggerEachShotWaitsForTheCanShootFlagAgain) {
    Fighter gun{"Gun"};
    auto* ammoKey = MakeKey<floatCVK>("ammo");
    auto* waitKey = MakeKey<floatCVK>("wait");
    auto* canShootKey = MakeKey<boolCVK>("canShoot");
    auto ammo = gun.Set(ammoKey, 0.0f);
    gun.Set(waitKey, 0.25f);
    auto canShoot = gun.Set(canShootKey, false);
    auto* shooter = gun.object()->AddComponent<AutoShootProjectileState>();
    shooter->ammoCVK_ = ammoKey;
    shooter->perShotWaitDurationCVK_ = waitKey;
    shooter->canShootCVK_ = canShootKey;
    shooter->useAsTrigger_ = true;
    shooter->ammoUsageRatePerShot_ = 1.0f;
    engine::LogCapture log;
    auto Shots = [&] {
        const auto lines = log.Texts(engine::LogLevel::Info);
        return static_cast<int>(std::count(lines.begin(), lines.end(), "Insufficient Ammo"));
    };
    shooter->CheckoutEnter(gun.actor);
    Frames(4);
    EXPECT_FALSE(log.Contains("Insufficient Ammo")) << "the flag holds it";
    // One set flag pays for one attempt. The shooter puts it back to false even though the ammo
    // did not suffice.
    canShoot->SetValue(true);
    Frames(2);
    EXPECT_EQ(Shots(), 1);
    EXPECT_FALSE(canShoot->Value()) << "the shot took the trigger back";
    // The log keeps its older lines, so a count still at 1 means that these frames added no
    // attempt.
    Frames(4);
    EXPECT_EQ(Shots(), 1);
    shooter->CheckoutExit();
}

} // namespace
} // namespace kestrun::effects_test
