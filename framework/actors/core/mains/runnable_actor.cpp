/*
 * Spreads begin and stop over frames by subscribing a step method to StaticUpdater and removing it
 * once the step reports completion. Begin and Stop only check the state, raise a flag, call a hook
 * and subscribe; the running flag changes later, in BeginningStep or StoppingStep. Invoke maps
 * action keys onto these same calls, so their guards apply there too.
 */
#include "framework/actors/core/mains/runnable_actor.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

void RunnableActor::SetKeys(ActionKey<>* initializeKey, ActionKey<>* beginKey, ActionKey<>* stopKey) {
    initializeKey_ = initializeKey;
    beginKey_ = beginKey;
    stopKey_ = stopKey;
}

void RunnableActor::Begin() {
    if (!IsInitialized()) return engine::Debug::LogError("Tried starting without initialization, NOT ALLOWED!" + name(), this);
    if (IsRunning()) return engine::Debug::Log("Object already IS running! Ignoring command" + name(), this);
    if (isBeginning_) return engine::Debug::Log("Object is already starting! Ignoring command" + name(), this);
    if (isStopping_)
        return engine::Debug::LogError("Object is stopping, starting while not stopped is not allowed" + name(), this);
    isBeginning_ = true;
    OnStartBeginning();
    StaticUpdater::SubscribeUpdate(Action<>(this, &RunnableActor::BeginningStep));
}

void RunnableActor::BeginningStep() {
    // Starts false on each step, so an override that leaves it alone is polled again on the next
    // update. If it reports done on its third call, two steps return early and the third sets the
    // running flag.
    bool finished = false;
    BeginningUpdate(finished);
    if (!finished) return;
    // The flags are settled and the step is removed before CheckoutBegin, so a Stop called from
    // there passes the guards.
    isBeginning_ = false;
    SetRunning(true);
    StaticUpdater::UnsubscribeUpdate(Action<>(this, &RunnableActor::BeginningStep));
    if (CanDebug()) engine::Debug::Log("Begin Action Applied -> " + name(), this);
    CheckoutBegin();
}

void RunnableActor::Stop() {
    if (!IsInitialized()) return engine::Debug::LogError("Tried stopping without initialization, NOT ALLOWED!" + name(), this);
    if (!IsRunning()) return engine::Debug::Log("Object already IS NOT running! Ignoring command" + name(), this);
    if (isStopping_) return engine::Debug::Log("Object already IS stopping! Ignoring command" + name(), this);
    if (isBeginning_)
        return engine::Debug::LogError("Object is starting, stopping while not stopped is not allowed" + name(), this);
    isStopping_ = true;
    OnStartStopping();
    StaticUpdater::SubscribeUpdate(Action<>(this, &RunnableActor::StoppingStep));
}

void RunnableActor::StoppingStep() {
    bool finished = false;
    // IsRunning stays true until this reports done; meanwhile IsReadyForUpdate is already false
    // because isStopping_ is set.
    StoppingUpdate(finished);
    if (!finished) return;
    StaticUpdater::UnsubscribeUpdate(Action<>(this, &RunnableActor::StoppingStep));
    isStopping_ = false;
    SetRunning(false);
    if (CanDebug()) engine::Debug::Log("Stop Action Applied -> " + name(), this);
    CheckoutStop();
}

void RunnableActor::Invoke(ActionKey<>* key) {
    // Without this, a null key would match the first unset slot, whose get() is also null.
    if (key == nullptr) return;
    // Tested in the order initialise, stop, begin: a key assigned to both stop and begin calls
    // Stop.
    if (key == initializeKey_.get())
        InitializeIfNot();
    else if (key == stopKey_.get())
        Stop();
    else if (key == beginKey_.get())
        Begin();
}

void RunnableActor::Describe(engine::TypeBuilder<RunnableActor>& t) {
    using engine::FieldAccess;
    t.Base<Actor>()
        .Field<&RunnableActor::initializeKey_>("_initializeKey", FieldAccess::Private)
        .Field<&RunnableActor::beginKey_>("_beginKey", FieldAccess::Private)
        .Field<&RunnableActor::stopKey_>("_stopKey", FieldAccess::Private);
}

} // namespace kestrun
