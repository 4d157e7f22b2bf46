// Life and death: the flags of the dead and living states, switching a
// body off and on, the animated death that ends with its window, and the
// group finaliser as a party of a join barrier.

#include <gtest/gtest.h>

#include "../../animation/animation_test_support.h"
#include "../projectiles/combat_world.h"
#include "engine/render/mesh_renderer.h"
#include "framework/actors/core/groups/actor_group.h"
#include "framework/detection/ownership/collider_handler.h"
#include "framework/effects/life/dying_states.h"
#include "framework/effects/life/finalize_actors_in_actor_group.h"
#include "framework/effects/life/life_states.h"
#include "test_setup.h"

namespace kestrun::effects_test {
namespace {

const test::Setup setup([] { engine::RegisterType<PooledActor>(); });

// The second is counted from the enter: 4 frames of 0.125 s, the exit, then 4 more. The afterlife
// flag must still turn true, so the countdown has to outlive the state's exit.
TEST(LifeStates, TheAfterlifeFollowsOneSecondAfterDeathEvenWhenTheStateHasBeenExited) {
    Fighter hero{"Hero"};
    auto* deadKey = MakeKey<boolCVK>("dead");
    auto* afterKey = MakeKey<boolCVK>("afterlife");
    auto dead = hero.Set(deadKey, false);
    auto after = hero.Set(afterKey, false);
    auto* state = hero.object()->AddComponent<GeneralDeadState>();
    state->isDead_.Key = deadKey;
    state->isAfterlife_.Key = afterKey;
    state->CheckoutEnter(hero.actor);
    EXPECT_TRUE(dead->Value());
    Frames(4); // 0.5 s
    // Exiting halfway, at 0.5 s, is the point of the test: a countdown tied to the entered state
    // would be dropped here and the last check would fail.
    state->CheckoutExit();
    EXPECT_FALSE(after->Value());
    EXPECT_TRUE(dead->Value()) << "exit leaves the dead flag";
    Frames(4);
    EXPECT_TRUE(after->Value());
}

TEST(LifeStates, LivingStartsClearTheFlagsAndSetTheBodyAsTheyAreNamed) {
    Fighter hero{"Hero"};
    auto* afterKey = MakeKey<boolCVK>("afterlife");
    auto* dieKey = MakeKey<boolCVK>("die");
    auto* bodyKey = MakeKey<RigidbodyCVK>("body");
    // Both flags start true so that clearing them shows as a change.
    auto after = hero.Set(afterKey, true);
    auto die = hero.Set(dieKey, true);
    auto* body = hero.object()->AddComponent<engine::Rigidbody>();
    hero.Set(bodyKey, engine::Ref<engine::Rigidbody>(body));
    // Takes the base type, so one setup serves both the dead and the alive variant.
    auto configure = [&](GeneralLivingStartFromAfterlife* state) {
        state->isAfterlife_.Key = afterKey;
        state->shouldDie_.Key = dieKey;
        state->rigidbody_.Key = bodyKey;
    };
    auto* dead = hero.object()->AddComponent<GeneralLivingStartFromAfterlifeDead>();
    configure(dead);
    dead->CheckoutEnter(hero.actor);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(after->Value());
    EXPECT_FALSE(die->Value());
    // Runs on the body the dead variant has just made kinematic, so the false below is a real
    // change and not the value the body started with.
    auto* alive = hero.object()->AddComponent<GeneralLivingStartFromAfterlifeAlive>();
    configure(alive);
    alive->CheckoutEnter(hero.actor);
    EXPECT_FALSE(body->isKinematic);

    // Needs no keys, as only the stop of the actor is checked. It comes last because the actor no
    // longer runs afterwards.
    auto* stopper = hero.object()->AddComponent<GeneralLivingStartAfterlife>();
    stopper->CheckoutEnter(hero.actor);
    EXPECT_FALSE(hero.actor->IsRunning());
}

// A fighter with one character collider, one renderer and a busy flag, wired to an instant dying
// state. The optional keys stay unset here, and a test that needs them sets them before entering
// the state.
class BodySwitchTest : public testing::Test {
protected:
    BodySwitchTest() {
        character = hero.Part("Capsule");
        hero.Set(colliderKey, engine::Ref<engine::Collider>(character));
        renderer = hero.object()->AddComponent<engine::MeshRenderer>();
        hero.Set(rendererKey, engine::Ref<engine::Renderer>(renderer));
        busy = hero.Set(busyKey, false);
        // Records each change of the flag. The subscription comes after the initial false is set,
        // so the list holds only what the states do later.
        busy->onVariableValueChanged().Subscribe([this](bool value) { seen.push_back(value); });
        state = hero.object()->AddComponent<InstantDyingType1>();
        state->characterColliderCVK_ = colliderKey;
        state->rendererCVK_ = rendererKey;
        state->isBusyDyingCVK_ = busyKey;
    }

    // The keys are declared before the constructor body uses them to fill the blackboard, and the
    // states under test are given the same key objects.
    ColliderCVK* colliderKey = MakeKey<ColliderCVK>("collider");
    RendererCVK* rendererKey = MakeKey<RendererCVK>("renderer");
    boolCVK* busyKey = MakeKey<boolCVK>("busy");
    Fighter hero{"Hero"};
    engine::Collider* character = nullptr;
    engine::Renderer* renderer = nullptr;
    std::shared_ptr<CustomVariable<bool>> busy;
    std::vector<bool> seen;
    InstantDyingType1* state = nullptr;
};

TEST_F(BodySwitchTest, WithoutOptionalKeysOnlyTheCharacterColliderAndMainRendererGoOff) {
    // Belongs to the same fighter but is named by no key, so it has to stay on.
    engine::Collider* other = hero.Part("Shield");
    state->CheckoutEnter(hero.actor);
    EXPECT_FALSE(character->enabled());
    EXPECT_FALSE(renderer->enabled());
    EXPECT_TRUE(other->enabled());
    // The final false equals the starting value, so only the recorded pair shows that the flag was
    // raised at all.
    EXPECT_EQ(seen, (std::vector<bool>{true, false})) << "a death begins and ends within the enter";
    EXPECT_FALSE(busy->Value());
}

// Three colliders tell the paths apart: one listed with a handler, one known only to that handler,
// and one listed without a handler. The handler's own list replaces the listed collider, which
// therefore stays on.
TEST_F(BodySwitchTest, AListedColliderWithAHandlerGoesOffThroughItsHandlerAndUsedActorsGoOffToo) {
    auto* listKey = MakeKey<ListColliderCVK>("colliders");
    state->allCollidersOptCVK_ = listKey;
    engine::Collider* handled = hero.Part("Handled");
    engine::Collider* sibling = hero.Part("Sibling");
    auto* handler = handled->sceneObject()->AddComponent<ColliderHandler>();
    handler->SetColliders({engine::Ref<engine::Collider>(sibling)});
    engine::Collider* plain = hero.Part("Plain");
    hero.Set(listKey, std::make_shared<std::vector<engine::Ref<engine::Collider>>>(
                          std::vector<engine::Ref<engine::Collider>>{handled, plain}));
    Fighter mount{"Mount"};
    engine::Collider* mountCollider = mount.Part("Saddle");
    // The mount stores its collider under the same key as the hero, but on its own blackboard. The
    // state can thus find the character collider of each used actor with the one key it already
    // has.
    mount.Set(colliderKey, engine::Ref<engine::Collider>(mountCollider));
    auto* mountKey = MakeKey<ActorCVK>("mount");
    hero.Set(mountKey, ActorValue(mount.actor));
    state->usedActors_.emplace_back(mountKey);
    state->CheckoutEnter(hero.actor);
    EXPECT_FALSE(sibling->enabled()) << "the handler's list";
    EXPECT_TRUE(handled->enabled()) << "only through its handler";
    EXPECT_FALSE(plain->enabled());
    EXPECT_FALSE(mountCollider->enabled()) << "the used actor's character collider";
}

TEST_F(BodySwitchTest, RevivingSwitchesTheBodyBackOn) {
    state->CheckoutEnter(hero.actor);
    // The dying state takes a single renderer, the reviving state a list, so the same renderer is
    // put on the blackboard again inside a list.
    auto* renderersKey = MakeKey<ListRendererCVK>("renderers");
    hero.Set(renderersKey, std::make_shared<std::vector<engine::Ref<engine::Renderer>>>(
                               std::vector<engine::Ref<engine::Renderer>>{renderer}));
    auto* dieKey = MakeKey<boolCVK>("die");
    auto die = hero.Set(dieKey, true);
    auto* revive = hero.object()->AddComponent<InstantRevivingType1>();
    revive->controllerCollider_.Key = colliderKey;
    revive->characterRenderers_.Key = renderersKey;
    revive->shouldDie_.Key = dieKey;
    revive->isBusyReviving_.Key = busyKey;
    // Drops the true and false left by the death, so the check below sees the revival's own pair.
    seen.clear();
    revive->CheckoutEnter(hero.actor);
    EXPECT_TRUE(character->enabled());
    EXPECT_TRUE(renderer->enabled());
    EXPECT_FALSE(die->Value());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

class AnimatedDeathTest : public testing::Test {
protected:
    AnimatedDeathTest() {
        auto* kinoraKey = test_support::MakeKey<KinoraComponentCVK>("kinora");
        hero.board->SetValueOrCreateNewAndSet(*kinoraKey, engine::Boxed::Of(KinoraComponentRef(hero.player)));
        player = hero.object->AddComponent<KinoraLayerPlayerState>();
        player->KinoraField().Key = kinoraKey;
        // The player state is entered before the dying state, which plays through it. Its key and
        // the component on the blackboard have to be in place by then.
        player->CheckoutEnter(hero.actor);
        hero.board->ReplaceOrCreateAdd(*playerKey, Holding(engine::Ref<KinoraLayerPlayerState>(player)));
        busy = Holding(false);
        hero.board->ReplaceOrCreateAdd(*busyKey, busy);
        state = hero.object->AddComponent<AnimatedDyingType1>();
        state->layerPlayerState_.Key = playerKey;
        state->playData_.Key = playKey;
        state->isBusyDying_.Key = busyKey;
        state->deathFinishedEventKey_ = deathEnd;
    }
    // Puts the play data on the blackboard, so it has to be called before the dying state is
    // entered. With a window, the death's end event opens at 0.5 and closes at 0.75 of the 1 s
    // clip.
    void Play(bool withWindow) {
        KinoraPlayDataSetup* setup = test_support::MakeSetup(test_support::Transition(clip));
        if (withWindow) test_support::AddWindow(setup, deathEnd, 0.5f, 0.75f);
        hero.board->ReplaceOrCreateAdd(*playKey, Holding(KinoraPlayDataRef(setup->GetPooledInstance())));
    }

    // Members are built in the order they are declared, so the scene is set up before the
    // character is created.
    engine::Scene* scene = test_support::ActiveScene("death");
    test_support::Character hero{"Hero"};
    engine::AnimationClip* clip = test_support::Clip("death", 1.0f);
    GenericKey* deathEnd = test_support::WindowKey("DeathEnd");
    KinoraLayerPlayerStateCVK* playerKey = test_support::MakeKey<KinoraLayerPlayerStateCVK>("player");
    KinoraPlayDataCVK* playKey = test_support::MakeKey<KinoraPlayDataCVK>("play");
    boolCVK* busyKey = test_support::MakeKey<boolCVK>("busy");
    std::shared_ptr<CustomVariable<bool>> busy;
    KinoraLayerPlayerState* player = nullptr;
    AnimatedDyingType1* state = nullptr;
};

TEST_F(AnimatedDeathTest, TheDeathEndsWhenItsWindowOpens) {
    Play(true);
    state->CheckoutEnter(hero.actor);
    EXPECT_TRUE(busy->Value());
    // Compares addresses: the player runs the very instance from the blackboard, not a copy.
    EXPECT_EQ(player->CurrentPlayData().get(), state->playData_.Value().get());
    // Three frames stop short of the window's opening and two more pass it, so the end is pinned
    // to the opening and not to the end of the clip.
    test_support::Frames(3);
    EXPECT_FALSE(state->IsFinished());
    test_support::Frames(2); // past 0.5 of 1 s
    EXPECT_TRUE(state->IsFinished());
    EXPECT_FALSE(busy->Value());
}

TEST_F(AnimatedDeathTest, WithoutAWindowTheDeathNeverEndsAndStaysBusyUntilExit) {
    Play(false);
    state->CheckoutEnter(hero.actor);
    // Far more frames than the windowed death needed, yet nothing ends it: the window alone
    // finishes this state, and the exit is what clears the busy flag.
    test_support::Frames(16);
    EXPECT_FALSE(state->IsFinished());
    EXPECT_TRUE(busy->Value());
    state->CheckoutExit();
    EXPECT_FALSE(busy->Value());
}

// Runs once with an empty group and once with one member, as a barrier must also complete when
// there is nobody to stop.
TEST(GroupFinaliser, TheBarrierCompletesOneFrameAfterItBeganAndTheGroupIsStopped) {
    for (bool empty : {true, false}) {
        auto* group = engine::SceneObject::Create("Group")->AddComponent<ActorGroup>();
        // Created in both rounds. In the empty round it is left out of the group and has to keep
        // running, which is why IsRunning is compared with empty.
        Fighter member{"Member"};
        if (!empty) group->AddActor(member.actor);
        auto* delegation = engine::DataAsset::Create<EventDelegationContainer<>>();
        auto* finaliser = engine::SceneObject::Create("Finaliser")->AddComponent<FinalizeActorsInActorGroup>();
        finaliser->actorGroup_ = group;
        finaliser->delegation_ = delegation;
        // Without this frame the finaliser would not yet be a party of the barrier when Start is
        // called.
        Frames(1); // its first frame: it joins the barrier
        ASSERT_TRUE(delegation->Start());
        EXPECT_TRUE(delegation->IsDelegating()) << empty;
        EXPECT_EQ(member.actor->IsRunning(), empty) << "the group's actors stop at once";
        // The members stop within Start, but the barrier stays open until the next frame, even for
        // an empty group.
        Frames(1);
        EXPECT_FALSE(delegation->IsDelegating()) << empty;
    }
}

} // namespace
} // namespace kestrun::effects_test
