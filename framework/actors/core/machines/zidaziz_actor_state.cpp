/*
 * Keeps the enter, exit and finish bookkeeping of states built in code and leaves the work to
 * OnEnter and OnExit. The main stored on enter is kept after exit, so UpdateBehaviour still finds
 * the provider inside OnExit. Finish raises its event at most once per enter and does not exit the
 * state.
 */
#include "framework/actors/core/machines/zidaziz_actor_state.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/type_name.h"
#include "framework/foundation/services/update_behaviour.h"

namespace kestrun {

const std::string& ZidazizActorState::name() const {
    // Made on first request: during base construction typeid would not yet give the derived class.
    if (name_.empty()) name_ = std::string(engine::TypeNames::Of(typeid(*this)));
    return name_;
}

void ZidazizActorState::CheckoutEnter(IMainBehaviour* main) {
    if (isRunning_) {
        engine::Debug::LogError("You cannot enter a state that you have already entered.(ZidazizActorState)");
        return;
    }
    mainBehaviour_ = main;
    isRunning_ = true;
    isFinished_ = false;
    actor_ = dynamic_cast<IActor*>(main);
    OnEnter();
}

void ZidazizActorState::CheckoutExit() {
    isRunning_ = false;
    OnExit();
}

void ZidazizActorState::CheckoutInstant(IMainBehaviour* main) {
    CheckoutEnter(main);
    isRunning_ = false;
    OnExit();
}

IUpdateBehaviour* ZidazizActorState::UpdateBehaviour() const { return dynamic_cast<IUpdateBehaviour*>(mainBehaviour_); }

void ZidazizActorState::Finish() {
    if (isFinished_) return;
    // Set before the event, so a subscriber that calls Finish again does not raise it twice.
    isFinished_ = true;
    onStateFinish.Invoke(this);
}

} // namespace kestrun
