/*
 * Turns the engine's Awake and Start callbacks into optional self-initialisation and self-begin,
 * and forwards update subscriptions to frameEvents_ under the matching phase. Begin and Stop both
 * change the running flag first, then invoke the authored event, then make the matching Checkout
 * call. Stop may end by giving the object back to its pool, deactivating it, or both.
 */
#include "framework/actors/core/mains/mono_actor.h"

#include "engine/core/scene/scene_object.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

void MonoActor::SubscribeOnUpdate(Action<> action) { frameEvents_.Subscribe(FramePhase::Update, std::move(action)); }
void MonoActor::UnsubscribeOnUpdate(const Action<>& action) { frameEvents_.Unsubscribe(FramePhase::Update, action); }
void MonoActor::SubscribeOnFixedUpdate(Action<> action) {
    frameEvents_.Subscribe(FramePhase::FixedUpdate, std::move(action));
}
void MonoActor::UnsubscribeOnFixedUpdate(const Action<>& action) {
    frameEvents_.Unsubscribe(FramePhase::FixedUpdate, action);
}
void MonoActor::SubscribeOnLateUpdate(Action<> action) {
    frameEvents_.Subscribe(FramePhase::LateUpdate, std::move(action));
}
void MonoActor::UnsubscribeOnLateUpdate(const Action<>& action) {
    frameEvents_.Unsubscribe(FramePhase::LateUpdate, action);
}

void MonoActor::Awake() {
    Actor::Awake();
    if (initializeOnAwake_) InitializeIfNot();
}

void MonoActor::Start() {
    // BeginIfNot rather than Begin, so an actor already begun by other code is not begun a second
    // time.
    if (beginSelf_) BeginIfNot();
}

void MonoActor::Begin() {
    SetRunning(true);
    onBegin.Invoke();
    CheckoutBegin();
}

void MonoActor::Stop() {
    SetRunning(false);
    onStop.Invoke();
    CheckoutStop();
    // The two options are independent and come last, so onStop listeners and CheckoutStop run
    // before the object is handed back or switched off. Without a pool member the return is
    // skipped.
    if (stopMeansReturnPool_)
        if (GOPoolMember* member = PoolMember()) member->ReturnPool();
    if (stopMeansSetActiveFalse_) sceneObject()->SetActive(false);
}

void MonoActor::Describe(engine::TypeBuilder<MonoActor>& t) {
    using engine::FieldAccess;
    t.Base<Actor>()
        .Field<&MonoActor::stopMeansReturnPool_>("_stopMeansReturnPool", FieldAccess::Private)
        .Field<&MonoActor::stopMeansSetActiveFalse_>("_stopMeansSetActiveFalse", FieldAccess::Private)
        .Field<&MonoActor::initializeOnAwake_>("_initializeOnAwake", FieldAccess::Private)
        .Field<&MonoActor::beginSelf_>("_beginSelf", FieldAccess::Private)
        .Field<&MonoActor::onInitialize>("onInitialize")
        .Field<&MonoActor::onBegin>("onBegin")
        .Field<&MonoActor::onStop>("onStop")
        .Field<&MonoActor::onFinish>("onFinish");
}

} // namespace kestrun
