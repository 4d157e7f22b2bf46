#include "framework/actors/core/zidaziz_actor_state.h"

#include "engine/core/debug.h"
#include "engine/core/type_name.h"
#include "framework/foundation/services/update_behaviour.h"

namespace kestrun {

const std::string& ZidazizActorState::name() const {
    if (name_.empty()) name_ = std::string(engine::TypeNames::Of(typeid(*this)));
    return name_;
}

void ZidazizActorState::CheckoutEnter(IMainBehaviour* main) {
    if (_isRunning) {
        engine::Debug::LogError("You cannot enter a state that you have already entered.(ZidazizActorState)");
        return;
    }
    _mainBehaviour = main;
    _isRunning = true;
    _isFinished = false;
    _actor = dynamic_cast<IActor*>(main);
    OnEnter();
}

void ZidazizActorState::CheckoutExit() {
    _isRunning = false;
    OnExit();
}

void ZidazizActorState::CheckoutInstant(IMainBehaviour* main) {
    CheckoutEnter(main);
    _isRunning = false;
    OnExit();
}

IUpdateBehaviour* ZidazizActorState::UpdateBehaviour() const { return dynamic_cast<IUpdateBehaviour*>(_mainBehaviour); }

void ZidazizActorState::Finish() {
    if (_isFinished) return;
    _isFinished = true;
    onStateFinish.Invoke(this);
}

} // namespace kestrun
