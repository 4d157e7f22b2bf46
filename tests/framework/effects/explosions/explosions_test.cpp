// Explosions: launching on a bool, on a float and at a minimum, what the
// launcher hands over (its blackboard, the scale, the placement), the
// growing blast on a real sphere collider and the wait for the particle.

#include <gtest/gtest.h>

#include <cmath>

#include "../projectiles/combat_world.h"
#include "engine/render/particle_system.h"
#include "framework/effects/explosions/explosion_actor_states.h"
#include "framework/effects/explosions/explosion_launchers.h"
#include "test_setup.h"

namespace kestrun::effects_test {
namespace {

const test::Setup setup([] { engine::RegisterType<PooledActor>(); });

class ExplosionTest : public testing::Test {
protected:
    ExplosionTest() {
        // The launchers get only the key, so the pool has to be on the bomb's board before one of
        // them enters.
        bomb.Set(poolKey, engine::InterfaceRef<ISceneObjectPoolKeeper>(bomb.actor->objects));
        // Away from the origin, so that a blast placed on the bomb can be told from one that was
        // not moved at all.
        bomb.object()->transform()->SetPosition({1, 0, 0});
        for (int i = 0; i < 3; ++i) {
            blasts.push_back(std::make_unique<Fighter>("Blast" + std::to_string(i)));
            Fighter& blast = *blasts.back();
            // The Fighter constructor begins its actor. Without this stop Running would start at
            // three instead of zero.
            blast.actor->StopIfNot();
            blast.actor->SetPoolMember(blast.object()->AddComponent<GOPoolMember>());
            // The variables are made up front and the shared pointers to the scales kept, so a
            // test can read what a launch wrote into a blast.
            blast.Set(fromKey, BlackboardReference{});
            scales.push_back(blast.Set(scaleKey, 0.0f));
            instances.push_back(blast.object());
        }
        // The three blasts are the instances behind this template, so no test here may count on
        // more than three launches.
        templ = PoolOf(bomb.actor->objects, "BlastTemplate", instances);
    }
    // Does the wiring that the launching states share. The caller adds the keys of its trigger and
    // only then calls CheckoutEnter.
    template <class State>
    State* Launcher() {
        // On a child of the bomb, away from it: the launch puts the blast on the bomb's actor.
        engine::SceneObject* holder = engine::SceneObject::Create("Fuse");
        holder->transform()->SetParent(bomb.object()->transform(), false);
        // With the bomb at (1, 0, 0) the fuse stands at (1, 2, 0), so a blast found at (1, 0, 0)
        // cannot have been placed by the fuse.
        holder->transform()->SetLocalPosition({0, 2, 0});
        auto* state = holder->AddComponent<State>();
        state->modelSceneObjectPoolCVK_ = poolKey;
        state->explosionActorBlackboardKey_ = fromKey;
        state->explosionTemplate_ = templ;
        state->explosionScaleCVK_ = scaleKey;
        return state;
    }
    // Counts blasts whose actor was begun, not those that are merely active; that difference
    // matters for the launch at the minimum, which activates without beginning.
    int Running() const {
        int running = 0;
        for (const auto& blast : blasts) running += blast->actor->IsRunning() ? 1 : 0;
        return running;
    }

    ISceneObjectPoolKeeperCVK* poolKey = MakeKey<ISceneObjectPoolKeeperCVK>("pool");
    IVariableBlackboardCVK* fromKey = MakeKey<IVariableBlackboardCVK>("from");
    floatCVK* scaleKey = MakeKey<floatCVK>("scale");
    Fighter bomb{"Bomb"};
    std::vector<std::unique_ptr<Fighter>> blasts;
    std::vector<std::shared_ptr<CustomVariable<float>>> scales;
    std::vector<engine::SceneObject*> instances;
    engine::SceneObject* templ = nullptr;
};

TEST_F(ExplosionTest, EveryChangeToTrueLaunchesOneBlastOnTheActorWithTheLauncherBoardAndScale) {
    auto* dieKey = MakeKey<boolCVK>("die");
    // Starts at false, so that entering the state launches nothing and the first true is a real
    // change.
    auto die = bomb.Set(dieKey, false);
    auto* definerKey = MakeKey<TransformCVK>("definer");
    engine::SceneObject* definer = engine::SceneObject::Create("Definer");
    // The scale handed over is the length of this vector: the root of 4 + 4 + 4, about 3.46, which
    // the test writes as 2 times the root of 3.
    definer->transform()->SetLocalScale({2, 2, 2});
    bomb.Set(definerKey, engine::Ref<engine::Transform>(definer->transform()));
    auto* state = Launcher<OnBoolExplosionState>();
    state->shouldDieCVK_ = dieKey;
    state->scaleDefinerTransformOptCVK_ = definerKey;
    state->CheckoutEnter(bomb.actor);
    EXPECT_EQ(Running(), 0);
    die->SetValue(true);
    // Going back to false launches nothing, so the count is still one after two writes.
    die->SetValue(false);
    EXPECT_EQ(Running(), 1);
    die->SetValue(true);
    EXPECT_EQ(Running(), 2);
    Fighter& first = *blasts[0];
    EXPECT_TRUE(first.object()->activeSelf());
    // The blast gets a reference to the bomb's board itself, so it can read the launcher's values
    // through it.
    EXPECT_EQ(fromKey->Get(first.board)->Value().get(), bomb.board);
    EXPECT_NEAR(scales[0]->Value(), 2.0f * std::sqrt(3.0f), 1e-4f);
    EXPECT_EQ(first.object()->transform()->position(), engine::Vector3(1, 0, 0))
        << "the movement transform's placement wins over the fuse's";
    state->CheckoutExit();
    // Passing through false first makes the next true a change again; writing true over true would
    // prove nothing about the exit.
    die->SetValue(false);
    die->SetValue(true);
    EXPECT_EQ(Running(), 2) << "no launch after exit";
}

TEST_F(ExplosionTest, AFloatLaunchesAtEachChangeAtOrAboveTheDesiredValueAndLeavesTheScaleWithoutADefiner) {
    auto* currentKey = MakeKey<floatCVK>("current");
    auto* desiredKey = MakeKey<floatCVK>("desired");
    auto current = bomb.Set(currentKey, 0.0f);
    bomb.Set(desiredKey, 5.0f);
    auto* state = Launcher<OnFloatExplosionState>();
    state->currentValueCVK_ = currentKey;
    state->desiredValueCVK_ = desiredKey;
    state->CheckoutEnter(bomb.actor);
    // With 5 desired, 3 and 4.9 stay below it, 5 counts because equal is enough, and 7 launches
    // again: two blasts.
    for (float value : {3.0f, 4.9f, 5.0f, 7.0f}) current->SetValue(value);
    EXPECT_EQ(Running(), 2);
    // No definer is set here, so the scale keeps the zero it was given in the constructor.
    EXPECT_FLOAT_EQ(scales[0]->Value(), 0.0f);
    state->CheckoutExit();
}

TEST_F(ExplosionTest, AtTheMinimumTheBlastIsPlacedButNotBegunAndTheActorCanBeStopped) {
    auto* currentKey = MakeKey<floatCVK>("current");
    auto* minKey = MakeKey<floatCVK>("min");
    auto* maxKey = MakeKey<floatCVK>("max");
    auto current = bomb.Set(currentKey, 10.0f);
    bomb.Set(minKey, 0.0f);
    bomb.Set(maxKey, 10.0f);
    // Added to the bomb itself and wired by hand, because this state names its pool and its values
    // through other fields than the launchers that Launcher builds.
    auto* state = bomb.object()->AddComponent<ExplodeOnFloatAtMinimumState>();
    state->current_.Key = currentKey;
    state->min_.Key = minKey;
    state->max_.Key = maxKey;
    state->pool_.Key = poolKey;
    state->explosionTemplate_ = templ;
    state->alsoStopActor_ = true;
    state->CheckoutEnter(bomb.actor);
    // One above the minimum of 0, so it must not launch yet. The next write reaches the minimum
    // exactly.
    current->SetValue(1.0f);
    EXPECT_FALSE(blasts[0]->object()->activeSelf() && blasts[0]->actor->IsRunning());
    current->SetValue(0.0f);
    EXPECT_TRUE(blasts[0]->object()->activeSelf()) << "the pool's retrieval activates it";
    EXPECT_FALSE(blasts[0]->actor->IsRunning()) << "nothing begins it";
    EXPECT_EQ(blasts[0]->object()->transform()->position(), engine::Vector3(1, 0, 0));
    // The effect of alsoStopActor_: the launch stops the bomb's own actor.
    EXPECT_FALSE(bomb.actor->IsRunning());
}

TEST_F(ExplosionTest, AMissingTemplateIsAContentErrorAndLaunchesNothing) {
    engine::LogCapture log;
    auto* state = Launcher<OnEnterExplosionState>();
    // Undoes what Launcher filled in. This state launches on entering, so no trigger is needed to
    // reach the error, and the "Fuse" in the message is the object the state sits on.
    state->explosionTemplate_ = nullptr;
    state->CheckoutEnter(bomb.actor);
    EXPECT_EQ(Running(), 0);
    EXPECT_TRUE(log.ContainsSubstring("OnEnterExplosionState on Fuse: no explosion template"));
}

TEST(ExplosionBlast, TheRadiusJumpsToTheCurveStartGrowsForTheTimerAndThenStopsTheActor) {
    Fighter blast{"Blast"};
    auto* radiusKey = MakeKey<floatCVK>("radius");
    auto radius = blast.Set(radiusKey, 0.0f);
    auto* sphere = blast.object()->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    // Starts disabled so that the later checks can see the state switch it on at entry and off at
    // the end.
    sphere->SetEnabled(false);
    auto* state = blast.object()->AddComponent<ExplosionRadiusMoveState>();
    state->collider_ = sphere;
    state->explosionCurve_ = KeyedCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    state->explosionTimer_ = Timer(1.0f, false);
    state->explosionRange_ = {2.0f, 6.0f};
    state->radiusCVK_ = radiusKey;
    // The state is run by the actor and not entered by hand, so that stopping the actor also exits
    // it.
    blast.actor->runningStates().emplace_back();
    blast.actor->runningStates().back().SetMonoState(state);
    // The actor was already running when the state was added. Only a stop and a new begin make it
    // enter the state.
    blast.actor->StopIfNot();
    blast.actor->BeginIfNot();
    EXPECT_FLOAT_EQ(sphere->radius, 0.1f);
    EXPECT_TRUE(sphere->enabled());
    Frames(1, 0.25f);
    // The range runs from 2 to 6, so the radius is 2 plus 4 times the curve's value. The curve is
    // asked for that value, so the test does not depend on its shape between the keys.
    const float expected = 2.0f + 4.0f * state->explosionCurve_.Evaluate(0.25f);
    EXPECT_FLOAT_EQ(radius->Value(), expected);
    EXPECT_FLOAT_EQ(sphere->radius, expected);
    EXPECT_GE(expected, 2.0f) << "from 0.1 straight to the range's start and beyond";
    // Four frames of 0.25 make up the timer's one second. The curve ends at 1, which gives 2 + 4 *
    // 1 = 6.
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(radius->Value(), 6.0f);
    EXPECT_FALSE(blast.actor->IsRunning()) << "the timer's end stops the actor";
    EXPECT_FALSE(sphere->enabled());
}

TEST(ExplosionBlast, TheBeginningCopiesTheLauncherValuesAndTheStopWaitsForItsParticle) {
    auto* fromKey = MakeKey<IVariableBlackboardCVK>("from");
    auto* energyKey = MakeKey<floatCVK>("energy");
    Fighter launcher{"Launcher"};
    launcher.Set(energyKey, 42.0f);
    Fighter blast{"Blast"};
    blast.Set(fromKey, BlackboardReference(launcher.board));
    // The same key is on both boards with different values, so 42 here can only have come from the
    // launcher's.
    auto energy = blast.Set(energyKey, 0.0f);
    auto* particle = blast.object()->AddComponent<engine::ParticleSystem>();
    particle->loop = false;
    particle->duration = 0.25f;
    // Emission for 0.25 s and a lifetime of 0.25 s mean that the last particle is gone after at
    // most half a second.
    particle->startLifetime = 0.25f;
    auto* beginning = blast.object()->AddComponent<NonCharacterExplosionBeginning>();
    beginning->explodingActorBlackboardCVK_ = fromKey;
    beginning->releasedEnergyPoolCVK_ = energyKey;
    beginning->mainParticle_ = particle;
    // Copying the value, starting the particle and finishing all happen inside this call; no frame
    // is stepped before the checks.
    beginning->CheckoutEnter(blast.actor);
    EXPECT_FLOAT_EQ(energy->Value(), 42.0f);
    EXPECT_TRUE(beginning->IsFinished());
    EXPECT_TRUE(particle->isPlaying());

    auto* member = blast.object()->AddComponent<GOPoolMember>();
    auto* stopping = blast.object()->AddComponent<ExplosionStoppingState>();
    stopping->waitedParticle_ = particle;
    stopping->memberBehaviour_ = member;
    stopping->CheckoutEnter(blast.actor);
    // After 0.125 s the particle is still alive and the state waits. Six more frames bring the
    // total to 0.875 s, well past the half second.
    Frames(1, 0.125f);
    EXPECT_FALSE(stopping->IsFinished());
    Frames(6, 0.125f);
    EXPECT_TRUE(stopping->IsFinished());
}

} // namespace
} // namespace kestrun::effects_test
