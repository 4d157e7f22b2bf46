/*
 * Spreads an actor's begin and stop over as many updates as they need. Begin and Stop check the
 * state, raise a flag and subscribe a step to StaticUpdater. The step runs on each update until
 * its update method reports finished; it then unsubscribes, changes the running state and calls
 * the checkout method. The actor must be initialized first, and a begin or stop asked for while
 * either is under way is turned away with a log line.
 */
#include "framework/actors/core/runnable_actor.h"

#include "engine/core/debug.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

void RunnableActor::SetKeys(ActionKey<>* initializeKey, ActionKey<>* beginKey, ActionKey<>* stopKey) {
    _initializeKey = initializeKey;
    _beginKey = beginKey;
    _stopKey = stopKey;
}

void RunnableActor::Begin() {
    if (!IsInitialized()) return engine::Debug::LogError("Tried starting without initialization, NOT ALLOWED!" + name(), this);
    if (IsRunning()) return engine::Debug::Log("Object already IS running! Ignoring command" + name(), this);
    if (_isBeginning) return engine::Debug::Log("Object is already starting! Ignoring command" + name(), this);
    if (_isStopping)
        return engine::Debug::LogError("Object is stopping, starting while not stopped is not allowed" + name(), this);
    _isBeginning = true;
    OnStartBeginning();
    StaticUpdater::SubscribeUpdate(Action<>(this, &RunnableActor::BeginningStep));
}

void RunnableActor::BeginningStep() {
    // Starts false on each update: if BeginningUpdate reports finished on the third, the first two
    // return early and stay subscribed.
    bool finished = false;
    BeginningUpdate(finished);
    if (!finished) return;
    _isBeginning = false;
    SetRunning(true);
    StaticUpdater::UnsubscribeUpdate(Action<>(this, &RunnableActor::BeginningStep));
    if (CanDebug()) engine::Debug::Log("Begin Action Applied -> " + name(), this);
    // Comes last, when the actor already counts as running and no longer as beginning, so a Stop
    // made from here passes the guards.
    CheckoutBegin();
}

void RunnableActor::Stop() {
    if (!IsInitialized()) return engine::Debug::LogError("Tried stopping without initialization, NOT ALLOWED!" + name(), this);
    if (!IsRunning()) return engine::Debug::Log("Object already IS NOT running! Ignoring command" + name(), this);
    if (_isStopping) return engine::Debug::Log("Object already IS stopping! Ignoring command" + name(), this);
    if (_isBeginning)
        return engine::Debug::LogError("Object is starting, stopping while not stopped is not allowed" + name(), this);
    _isStopping = true;
    OnStartStopping();
    StaticUpdater::SubscribeUpdate(Action<>(this, &RunnableActor::StoppingStep));
}

void RunnableActor::StoppingStep() {
    bool finished = false;
    StoppingUpdate(finished);
    if (!finished) return;
    StaticUpdater::UnsubscribeUpdate(Action<>(this, &RunnableActor::StoppingStep));
    _isStopping = false;
    SetRunning(false);
    if (CanDebug()) engine::Debug::Log("Stop Action Applied -> " + name(), this);
    CheckoutStop();
}

void RunnableActor::Invoke(ActionKey<>* key) {
    // Without this test a null key would match a key member that was never set.
    if (key == nullptr) return;
    // The first match wins: a key set as both stop and begin only stops.
    if (key == _initializeKey.get())
        InitializeIfNot();
    else if (key == _stopKey.get())
        Stop();
    else if (key == _beginKey.get())
        Begin();
}

void RunnableActor::Describe(engine::TypeBuilder<RunnableActor>& t) {
    using engine::FieldAccess;
    t.Base<Actor>()
        .Field<&RunnableActor::_initializeKey>("_initializeKey", FieldAccess::Private)
        .Field<&RunnableActor::_beginKey>("_beginKey", FieldAccess::Private)
        .Field<&RunnableActor::_stopKey>("_stopKey", FieldAccess::Private);
}

} // namespace kestrun
