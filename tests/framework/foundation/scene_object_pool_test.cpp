/*
 * Tests pooling from three sides: a single pool, the usage average that sizes it, and the keeper
 * that maps templates to pools. An object is cloned or registered, retrieved, returned and finally
 * unregistered, and listeners on the clone write these steps to a list the fixture owns. Engine
 * destroys are deferred, so a test steps a short frame before checking that something is gone, and
 * checks it through a weak reference. Several tests change listeners, destroy clones or remove the
 * pool in the middle of a step, since a pool must survive that.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/pools/k_pool_helpers.h"
#include "framework/foundation/pools/scene_object_pool.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"

using engine::SceneObject;
using kestrun::GOPoolMember;
using kestrun::SceneObjectPool;

namespace {

// Frames are clamped to a third of a second: advance in small ones.
void AdvanceTime(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest whole number of 0.1 s frames, so 1.1 gives
    // 11 even if the product falls slightly short. Zero seconds steps no frame.
    for (int frames = static_cast<int>(seconds * 10.0f + 0.5f); frames > 0; --frames) engine::Application::Step(0.1f);
}

// Clones are made inside the pool, so a test cannot hand its list to each listener. They reach it
// through this pointer, and a null pointer turns recording off.
std::vector<std::string>* gSteps = nullptr;

// Listens to all five pool steps at once, so one list shows their order relative to each other.
// Registration is noted differently when the object starts active.
class StepListener : public engine::Component,
                     public kestrun::ISceneObjectPoolInstantiateListener,
                     public kestrun::ISceneObjectPoolRegisterListener,
                     public kestrun::ISceneObjectPoolRetrieveListener,
                     public kestrun::ISceneObjectPoolReturnedListener,
                     public kestrun::ISceneObjectPoolUnregisterListener {
public:
    void OnInstantiatedBySceneObjectPool() override { Note("instantiated"); }
    void OnRegisteredToSceneObjectPool(bool startsActive) override { Note(startsActive ? "registered active" : "registered"); }
    void OnRetrievedFromSceneObjectPool() override { Note("retrieved"); }
    void OnReturnedToSceneObjectPool() override { Note("returned"); }
    void OnUnregisterFromSceneObjectPool() override { Note("unregistered"); }
    static void Describe(engine::TypeBuilder<StepListener>& t) { t.Base<engine::Component>(); }

private:
    void Note(const char* step) {
        if (gSteps) gSteps->push_back(step);
    }
};

// Records what the membership's operators are told.
class RecordingOperator : public kestrun::GOPMembershipOperator {
public:
    std::vector<std::string> steps;
    void OnReturn(SceneObject*) override { steps.push_back("return"); }
    void OnUnregister(SceneObject*) override { steps.push_back("unregister"); }
};

class PoolTest : public testing::Test {
protected:
    void SetUp() override {
        engine::RegisterType<GOPoolMember>();
        engine::RegisterType<StepListener>();
        // The list belongs to the fixture. TearDown clears the pointer so that a listener called
        // after the fixture is gone does not write to a dead vector.
        gSteps = &steps;
        templ = SceneObject::CreateTemplate("Spark");
        // The clones inherit this member from the template, and tests use it to return them.
        templ->AddComponent<GOPoolMember>();
        parent = SceneObject::Create("parent");
    }
    void TearDown() override { gSteps = nullptr; }

    void Advance(float seconds) { engine::Application::Step(seconds); }

    std::vector<std::string> steps;
    SceneObject* templ = nullptr;
    SceneObject* parent = nullptr;
    SceneObjectPool pool;
};

TEST_F(PoolTest, ClonesAreNumberedFromZeroAsTheInactiveSideEmpties) {
    // With an initial count of 0, each Retrieve finds the idle side empty and has to make a clone.
    // Numbers are given in the order of creation.
    pool.Initialize(parent->transform(), templ, {}, 0);
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) names.push_back(pool.Retrieve()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Spark [Pooled_0]", "Spark [Pooled_1]", "Spark [Pooled_2]"}));
    EXPECT_EQ(pool.ActiveCount(), 3);
    EXPECT_EQ(pool.InactiveCount(), 0);
}

TEST_F(PoolTest, AnInitialCountPastTheMostIsLoggedAndClamped) {
    engine::LogCapture log;
    // The count is lowered to kMaxInitialClones and the pool is still filled, so the call succeeds
    // with fewer clones than asked for.
    pool.Initialize(parent->transform(), templ, {}, 2'000'000'000);
    EXPECT_EQ(pool.InactiveCount(), SceneObjectPool::kMaxInitialClones);
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("initial count 2000000000 is above 100000"), std::string::npos);
}

TEST_F(PoolTest, FreshCloneIsInactiveRetrieveActivatesReturnPoolPutsItBack) {
    pool.Initialize(parent->transform(), templ, {}, 1);
    SceneObject* clone = pool.Retrieve();
    EXPECT_TRUE(clone->activeSelf());
    // Detaching the clone first makes the parent check below meaningful: the return has to put it
    // back under the pool's parent.
    clone->transform()->SetParent(nullptr, true);
    clone->GetComponent<GOPoolMember>()->ReturnPool();
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_EQ(clone->transform()->parent(), parent->transform());
    EXPECT_TRUE(pool.IsInactiveInPool(clone));
    // The returned clone is the one idle object, so the pool must reuse it and not make another.
    EXPECT_EQ(pool.Retrieve(), clone);
}

TEST_F(PoolTest, ListenersHearEveryStepInOrder) {
    // The listener has to be on the template before Initialize, or the clone would miss its first
    // two steps.
    templ->AddComponent<StepListener>();
    pool.Initialize(parent->transform(), templ, {}, 1);
    SceneObject* clone = pool.Retrieve();
    pool.Return(clone);
    // Idle objects are unregistered before they go. A clone starts out idle, which is why its
    // registration is noted without "active".
    pool.DeleteAllInactive();
    EXPECT_EQ(steps, (std::vector<std::string>{"instantiated", "registered", "retrieved", "returned", "unregistered"}));
}

TEST_F(PoolTest, DoubleReturnIsLoggedAndChangesNothing) {
    pool.Initialize(parent->transform(), templ, {}, 0);
    SceneObject* clone = pool.Retrieve();
    pool.Return(clone);
    engine::LogCapture log;
    // The second return is refused, as the clone is no longer on the active side. Accepting it
    // would list the clone twice and later hand it to two users.
    pool.Return(clone);
    EXPECT_TRUE(log.Contains("Somethings really fishy, Spark [Pooled_0] wasn't considered as active by this pool"));
    EXPECT_EQ(pool.InactiveCount(), 1);
}

TEST_F(PoolTest, ReturnPoolTwiceInOneChainReturnsOnce) {
    pool.Initialize(parent->transform(), templ, {}, 0);
    SceneObject* clone = pool.Retrieve();
    auto* member = clone->GetComponent<GOPoolMember>();
    int returns = 0;
    // The subscriber calls ReturnPool again from inside the return. The member's returning flag
    // stops the inner call, so there is no recursion and no double return error.
    member->PoolMembership()->onReturnPool.Subscribe([&](SceneObject*) {
        ++returns;
        member->ReturnPool();
    });
    engine::LogCapture log;
    member->ReturnPool();
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // The flag has to be cleared afterwards, or the object could not be returned a second time
    // after its next retrieval.
    EXPECT_FALSE(member->IsReturning());
}

TEST_F(PoolTest, ReturnPoolOfAnObjectNoPoolHandsOutDestroysItWhenAsked) {
    for (bool destroy : {true, false}) {
        SceneObject* loose = SceneObject::Create("loose");
        engine::Ref<SceneObject> looseRef(loose);
        auto* member = loose->AddComponent<GOPoolMember>();
        // The third argument decides whether an object that no pool hands out is destroyed on
        // return.
        member->Configure(true, true, destroy, false);
        member->ReturnPool();
        Advance(0.02f);
        // The destroy happens at the end of a frame, so the reference is null exactly in the round
        // that asked for it.
        EXPECT_EQ(looseRef == nullptr, destroy);
    }
}

TEST_F(PoolTest, DestroyedIdleEntriesAreDroppedAndNeverHandedOut) {
    pool.Initialize(parent->transform(), templ, {}, 0);
    SceneObject* clone = pool.Retrieve();
    pool.Return(clone);
    clone->GetComponent<GOPoolMember>()->ReturnPool(); // already back: destroyed
    Advance(0.02f);
    // The pool still lists the destroyed clone as idle. Retrieve has to drop that entry and make a
    // new clone, which leaves one active and none idle.
    SceneObject* next = pool.Retrieve();
    ASSERT_NE(next, nullptr);
    // A pointer to a destroyed object can still be non-null. Wrapping it in a Ref compares equal
    // to null in that case, so this checks that the object is alive.
    EXPECT_NE(engine::Ref<SceneObject>(next), nullptr);
    EXPECT_EQ(pool.InactiveCount(), 0);
    EXPECT_EQ(pool.ActiveCount(), 1);
}

TEST_F(PoolTest, DestroyingAHandedOutObjectReturnsTwiceToOperatorsThenUnregisters) {
    SceneObject* made = SceneObject::Create("made");
    // The shared pointer below owns the operator. The raw pointer is kept just to read the steps
    // and stays valid as long as op does.
    auto* recorder = new RecordingOperator();
    std::shared_ptr<kestrun::GOPMembershipOperator> op(recorder);
    // A bare member whose ReturnPool does nothing, so the steps recorded here come from its
    // OnDestroy alone.
    struct Member : engine::Component, kestrun::ISceneObjectPoolMember {
        std::unique_ptr<kestrun::SceneObjectPoolMembership> membership;
        kestrun::SceneObjectPoolMembership* PoolMembership() override { return membership.get(); }
        int DefaultInitialCount() const override { return 0; }
        void ReturnPool() override {}
        void OnDestroy(bool) override {
            // Unregistering is refused while the membership is active, so the return has to come
            // first.
            if (membership->IsActive()) membership->ReturnForDestroy();
            membership->CheckoutUnregister();
        }
    };
    auto* member = made->AddComponent<Member>();
    member->membership = std::make_unique<kestrun::SceneObjectPoolMembership>(
        made, true, std::vector<std::shared_ptr<kestrun::GOPMembershipOperator>>{op});
    // An object passed in ready-made joins the pool on the active side, as if it had already been
    // handed out.
    pool.Initialize(parent->transform(), templ, {made}, 0);
    EXPECT_EQ(pool.ActiveCount(), 1);
    engine::Object::Destroy(made);
    Advance(0.02f);
    // The single ReturnForDestroy call reaches the operator twice, so an operator has to cope with
    // a repeated return before the unregister.
    EXPECT_EQ(recorder->steps, (std::vector<std::string>{"return", "return", "unregister"}));
    EXPECT_EQ(pool.ActiveCount(), 0);
}

TEST_F(PoolTest, StartsActiveObjectIsActivatedAtRegistrationAndCanBeReturned) {
    SceneObject* made = SceneObject::Create("made");
    made->SetActive(false);
    // The fourth argument marks the object as starting active. Registration then switches it on,
    // although it was inactive before.
    made->AddComponent<GOPoolMember>()->Configure(true, true, true, true);
    pool.Initialize(parent->transform(), templ, {made}, 0);
    EXPECT_TRUE(made->activeSelf());
    EXPECT_TRUE(pool.IsActiveInPool(made));
    pool.Return(made);
    EXPECT_TRUE(pool.IsInactiveInPool(made));
}

TEST_F(PoolTest, UnregisteringAnActiveMembershipIsRefused) {
    pool.Initialize(parent->transform(), templ, {}, 0);
    SceneObject* clone = pool.Retrieve();
    engine::LogCapture log;
    clone->GetComponent<GOPoolMember>()->PoolMembership()->CheckoutUnregister();
    EXPECT_TRUE(log.Contains("Something is very very fishy, you are unregistering pool object that is in-use!"));
    // The refused call leaves the registration untouched, so the clone can still be returned in
    // the normal way.
    EXPECT_TRUE(clone->GetComponent<GOPoolMember>()->PoolMembership()->IsRegistered());
}

// Adds a step listener after its own on the first return it hears.
class GrowingListener : public engine::Component, public kestrun::ISceneObjectPoolReturnedListener {
public:
    void OnReturnedToSceneObjectPool() override {
        // Adds a component while the pool is going through this object's listeners. The flag
        // limits it to one addition, so later returns do not pile up more listeners.
        if (!grown_) sceneObject()->AddComponent<StepListener>();
        grown_ = true;
    }
    static void Describe(engine::TypeBuilder<GrowingListener>& t) { t.Base<engine::Component>(); }

private:
    bool grown_ = false;
};

// Empties its pool on the first return it hears.
class RemovingListener : public engine::Component, public kestrun::ISceneObjectPoolReturnedListener {
public:
    SceneObjectPool* pool = nullptr;
    void OnReturnedToSceneObjectPool() override {
        // The pointer is cleared before Remove runs, so a return heard while the pool is being
        // emptied cannot start a second removal.
        if (pool != nullptr) std::exchange(pool, nullptr)->Remove();
    }
    static void Describe(engine::TypeBuilder<RemovingListener>& t) { t.Base<engine::Component>(); }
};

TEST_F(PoolTest, ListenersAddedOrRemovedBetweenStepsAreHeardOrNot) {
    pool.Initialize(parent->transform(), templ, {}, 1);
    SceneObject* clone = pool.Retrieve();
    pool.Return(clone); // the walks have met no listener
    // The clone has already gone through a full round without listeners. A pool that remembered
    // that result would miss this one.
    auto* listener = clone->AddComponent<StepListener>();
    EXPECT_EQ(pool.Retrieve(), clone);
    pool.Return(clone);
    // The listener is gone at once, so a pool that kept a pointer to it would call a dead object
    // in the next step. The last round therefore adds nothing to the list.
    engine::Object::DestroyImmediate(listener);
    EXPECT_EQ(pool.Retrieve(), clone);
    pool.Return(clone);
    EXPECT_EQ(steps, (std::vector<std::string>{"retrieved", "returned"}));
}

TEST_F(PoolTest, AListenerAddedDuringAStepIsToldInTheSameStep) {
    engine::RegisterType<GrowingListener>();
    templ->AddComponent<GrowingListener>();
    pool.Initialize(parent->transform(), templ, {}, 1);
    // The first round's retrieve comes before the listener exists, so the list opens with the
    // return during which it was added. The second round adds "retrieved" and "returned".
    for (int round = 0; round < 2; ++round) pool.Return(pool.Retrieve());
    EXPECT_EQ(steps, (std::vector<std::string>{"returned", "retrieved", "returned"}));
}

TEST_F(PoolTest, AListenerThatRemovesThePoolLetsTheStepFinish) {
    engine::RegisterType<RemovingListener>();
    templ->AddComponent<RemovingListener>();
    // The recording listener is added after the remover, so it is told of the return when the pool
    // has already been emptied.
    templ->AddComponent<StepListener>();
    pool.Initialize(parent->transform(), templ, {}, 1);
    SceneObject* clone = pool.Retrieve();
    engine::Ref<SceneObject> cloneRef(clone);
    // The pointer is set on the clone, not on the template, so the other steps run before the
    // remover is armed.
    clone->GetComponent<RemovingListener>()->pool = &pool;
    // The pool removes itself in the middle of this call. Return must not rely on its own entries
    // for the clone after calling a listener.
    pool.Return(clone);
    Advance(0.02f);
    EXPECT_EQ(cloneRef, nullptr);
    EXPECT_EQ(pool.ActiveCount() + pool.InactiveCount(), 0);
    // The listener after the remover still hears the return (the clone's destroy is deferred).
    EXPECT_EQ(steps, (std::vector<std::string>{"instantiated", "registered", "retrieved", "returned"}));
}

TEST_F(PoolTest, ManyReturnsOutOfOrderKeepEverySideAndTheIdleOrder) {
    pool.Initialize(parent->transform(), templ, {}, 0);
    std::vector<SceneObject*> out;
    for (int i = 0; i < 40; ++i) out.push_back(pool.Retrieve());
    std::vector<SceneObject*> returned;
    // Odd positions are returned in rising order (1, 3, ... 39), then even ones in falling order
    // (38, 36, ... 0). Most returns thus take an object from the middle of the active side.
    for (size_t i = 1; i < out.size(); i += 2) returned.push_back(out[i]);
    for (size_t i = out.size(); i >= 2; i -= 2) returned.push_back(out[i - 2]);
    for (size_t i = 0; i < returned.size(); ++i) {
        // After return i, the objects up to and including i must be idle and the later ones still
        // active. Checking the whole list each time catches an entry that was moved wrongly when a
        // neighbour left.
        pool.Return(returned[i]);
        for (size_t j = 0; j < returned.size(); ++j)
            ASSERT_EQ(pool.IsActiveInPool(returned[j]), j > i) << "after " << i << " returns, object " << j;
    }
    EXPECT_EQ(pool.ActiveCount(), 0);
    EXPECT_EQ(pool.InactiveCount(), 40);
    std::vector<SceneObject*> again;
    for (int i = 0; i < 40; ++i) again.push_back(pool.Retrieve());
    EXPECT_EQ(again, returned); // oldest idle first
    std::vector<engine::Ref<SceneObject>> refs(again.begin(), again.end());
    // The 40 clones are handed out at this point, so Remove has to destroy active objects as well
    // as idle ones.
    pool.Remove();
    Advance(0.02f);
    for (const auto& ref : refs) EXPECT_EQ(ref, nullptr);
}

TEST(UsageCalculator, SamplesWithinASecondAreDroppedOthersWeightedByTheirTime) {
    kestrun::UsageCalculator usage;
    // The average is published once the samples cover more than this many seconds.
    usage.AverageCalculateInterval = 2.0f;
    usage.SetInitial();
    AdvanceTime(0.5f);
    usage.EvaluateUsage(100.0f); // dropped: within a second
    AdvanceTime(1.0f);
    // The dropped sample did not restart the clock, so this one is weighted with 0.5 + 1.0 = 1.5
    // s. That is short of the 2 s interval, and the average stays 0.
    usage.EvaluateUsage(-2.0f); // 1.5 s after the start
    EXPECT_EQ(usage.AverageUsageCount(), 0.0f);
    AdvanceTime(1.1f);
    usage.EvaluateUsage(4.0f); // 1.1 s later: total 2.6 s > 2
    // (-3 + 4.4) / 2.6 is about 0.54. A plain mean of the two samples would be 1.
    EXPECT_NEAR(usage.AverageUsageCount(), (-2.0f * 1.5f + 4.0f * 1.1f) / 2.6f, 1e-3f);
}

class KeeperTest : public PoolTest {
protected:
    // The member initializer runs before SetUp, so the keeper exists before the template and the
    // parent do.
    kestrun::PointerModelSceneObjectPool* keeper =
        SceneObject::Create("Keeper")->AddComponent<kestrun::PointerModelSceneObjectPool>();
};

TEST_F(KeeperTest, UnknownTemplateWithoutDefaultPoolIsLoggedAndNull) {
    engine::LogCapture log;
    // This keeper has no factory, so an unknown template yields null and callers have to check for
    // it.
    EXPECT_EQ(keeper->Retrieve(templ), nullptr);
    EXPECT_TRUE(log.Contains(
        "Pool doesn't exist for,Spark, could not create a default pool for it as well, returning null!"));
}

TEST_F(KeeperTest, DefaultHandledKeeperMakesAPoolUnderItsOwnParent) {
    auto* handled = SceneObject::Create("Handled")->AddComponent<kestrun::PMDefaultHandledSceneObjectPool>();
    handled->DefaultFactory = std::make_shared<kestrun::DefaultSceneObjectPoolFactory>();
    // The first Retrieve for an unseen template has the factory make the pool, with a parent named
    // after the template and placed under the keeper.
    SceneObject* clone = handled->Retrieve(templ);
    ASSERT_NE(clone, nullptr);
    engine::Transform* poolParent = handled->PoolFor(templ)->PoolObjectParent();
    EXPECT_EQ(poolParent->sceneObject()->name(), "Spark[PoolParent]");
    EXPECT_EQ(poolParent->parent(), handled->transform());
}

TEST_F(KeeperTest, MainInstanceIsMadeOnDemandWithoutFactory) {
    // Dropping any earlier main instance makes the next call create one.
    kestrun::PointerModelSceneObjectPool::ResetMainInstance();
    kestrun::ISceneObjectPoolKeeper* main = kestrun::PointerModelSceneObjectPool::MainInstance();
    // The interface is not a component itself, so the object behind it is reached with a
    // cross-cast.
    EXPECT_EQ(dynamic_cast<engine::Component*>(main)->sceneObject()->name(), "[Runtime Initialized Pool]");
    EXPECT_EQ(kestrun::PointerModelSceneObjectPool::MainInstance(), main);
    engine::LogCapture log;
    EXPECT_EQ(main->Retrieve(templ), nullptr);
}

TEST_F(KeeperTest, TryAddAndTryRemovePool) {
    keeper->TryRemovePool(templ); // nothing to remove
    keeper->TryAddPool(parent->transform(), templ, {}, 2);
    keeper->TryAddPool(parent->transform(), templ, {}, 5); // ignored
    // Two idle clones, not five: the pool from the first call was kept as it was.
    EXPECT_EQ(static_cast<SceneObjectPool*>(keeper->PoolFor(templ))->InactiveCount(), 2);
    engine::Ref<SceneObject> clone(keeper->Retrieve(templ));
    keeper->TryRemovePool(templ);
    EXPECT_FALSE(keeper->ContainsPool(templ));
    Advance(0.02f);
    // The clone was still handed out when its pool was removed, and it is destroyed along with it.
    EXPECT_EQ(clone, nullptr);
}

TEST_F(KeeperTest, AddPoolForAKnownTemplateIsLogged) {
    keeper->TryAddPool(parent->transform(), templ, {}, 0);
    engine::LogCapture log;
    // AddPool reports a template that is already known, whereas TryAddPool passes over it quietly.
    keeper->AddPool(templ, std::make_shared<SceneObjectPool>());
    EXPECT_TRUE(log.Contains("Already contains pool for Spark"));
}

TEST_F(KeeperTest, OverridePoolsRemovesUnlistedAndRecreatesOrphanedPools) {
    SceneObject* other = SceneObject::CreateTemplate("Other");
    other->AddComponent<GOPoolMember>();
    SceneObject* oldParent = SceneObject::Create("old parent");
    keeper->TryAddPool(parent->transform(), templ, {}, 1);
    keeper->TryAddPool(oldParent->transform(), other, {}, 1);
    engine::Object::Destroy(oldParent);
    // The old parent goes at the end of this frame. OverridePools has to see it gone to treat the
    // pool as orphaned.
    Advance(0.02f);

    kestrun::PoolInfo listedOther;
    listedOther.Template = other;
    listedOther.InitialCount = 2;
    // The list names just one template, so the pool for the other is removed. The listed pool has
    // lost its parent and is built anew, this time with 2 clones.
    keeper->OverridePools({listedOther});
    EXPECT_FALSE(keeper->ContainsPool(templ));
    ASSERT_TRUE(keeper->ContainsPool(other));
    engine::Transform* newParent = keeper->PoolFor(other)->PoolObjectParent();
    // No parent was listed, so the keeper makes one named after itself and leaves it at the top of
    // the scene.
    EXPECT_EQ(newParent->sceneObject()->name(), "Keeper[PoolParent]");
    EXPECT_EQ(newParent->parent(), nullptr);
    EXPECT_EQ(static_cast<SceneObjectPool*>(keeper->PoolFor(other))->InactiveCount(), 2);
}

TEST_F(KeeperTest, OptimizeDeletesTheIdleSurplusTheAverageShows) {
    struct Case {
        int initial;
        float retrieveAt; // one clone handed out then
        float average;
        int idleLeft;
    };
    // (1 - 1.5 * 3) over 8 s, then (1 - 3) over 8 s: -2.75, so two go.
    // A retrieve at 0 counts no sample; (1 - 1) over 16 s: 0, none go.
    for (const Case c : {Case{4, 8.0f, -2.75f, 1}, Case{2, 0.0f, 0.0f, 1}}) {
        // A new keeper per case avoids the pool the previous case made for the same template.
        auto* k = SceneObject::Create("Keeper")->AddComponent<kestrun::PointerModelSceneObjectPool>();
        k->TryAddPool(parent->transform(), templ, {}, c.initial);
        auto* pool = static_cast<SceneObjectPool*>(k->PoolFor(templ));
        // For the second case this steps no frame, so its Retrieve falls within the first second
        // and its sample is dropped.
        AdvanceTime(c.retrieveAt);
        pool->Retrieve();
        AdvanceTime(16.0f - c.retrieveAt);
        // In the first case the average is (-3.5 * 8 - 2 * 8) / 16 = -2.75. The fraction is cut
        // off, not rounded up, so 2 of the 3 idle clones go and 1 stays.
        k->OptimizeByAverageUsage();
        EXPECT_NEAR(pool->AverageInactiveCountPerRetrieve(), c.average, 1e-3f) << c.initial;
        EXPECT_EQ(pool->InactiveCount(), c.idleLeft) << c.initial;
    }
}

TEST_F(KeeperTest, CreateObjectPlacesTheCloneUnderTheParent) {
    keeper->TryAddPool(parent->transform(), templ, {}, 0);
    SceneObject* holder = SceneObject::Create("holder");
    // The vector is applied as a position local to the holder, and the clone leaves the pool's
    // parent for it.
    SceneObject* clone = kestrun::KPoolHelpers::CreateObject(keeper, templ, holder->transform(),
                                                             engine::Vector3{1.0f, 2.0f, 3.0f});
    EXPECT_EQ(clone->transform()->parent(), holder->transform());
    EXPECT_EQ(clone->transform()->localPosition(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
}

} // namespace
