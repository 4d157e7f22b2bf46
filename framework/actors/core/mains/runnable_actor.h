#pragma once
// An actor whose begin and stop are spread over frames: each runs a step on
// the global per-frame update until the kind reports it done. Misuse is
// always written, with the actor as context. A step bound to a destroyed
// actor is skipped by the updater.
//
//   Begin: beginning --(BeginningUpdate says done)--> running, CheckoutBegin
//   Stop:  stopping  --(StoppingUpdate says done)---> stopped, CheckoutStop

#include "framework/actors/core/mains/actor.h"
#include "framework/foundation/events/action_key.h"

namespace kestrun {

class RunnableActor : public Actor, public IActionKeyInvokable<> {
public:
    void Invoke(ActionKey<>* key) override;
    void Begin() override;
    void Stop() override;

    bool IsBeginning() const { return isBeginning_; }
    bool IsStopping() const { return isStopping_; }
    bool IsReadyForUpdate() const { return IsRunning() && IsInitialized() && !isStopping_; }
    void SetKeys(ActionKey<>* initializeKey, ActionKey<>* beginKey, ActionKey<>* stopKey);

    static void Describe(engine::TypeBuilder<RunnableActor>& t);

protected:
    virtual void OnStartBeginning() {}
    virtual void OnStartStopping() {}
    virtual void BeginningUpdate(bool& isBeginFinished) { isBeginFinished = true; }
    virtual void StoppingUpdate(bool& isStopFinished) { isStopFinished = true; }

private:
    void BeginningStep();
    void StoppingStep();

    bool isBeginning_ = false;
    bool isStopping_ = false;
    engine::Ref<ActionKey<>> initializeKey_;
    engine::Ref<ActionKey<>> beginKey_;
    engine::Ref<ActionKey<>> stopKey_;
};

} // namespace kestrun
