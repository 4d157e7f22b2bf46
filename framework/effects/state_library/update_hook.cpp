#include "framework/effects/state_library/update_hook.h"

namespace kestrun {

void UpdateHook::Subscribe(IUpdateBehaviour* provider, Action<> action) {
    Release();
    if (provider == nullptr) return;
    provider->SubscribeOnUpdate(action);
    update_ = provider;
    action_ = std::move(action);
    kind_ = Kind::Update;
}

void UpdateHook::SubscribeFixed(IFixedUpdateBehaviour* provider, Action<> action) {
    Release();
    if (provider == nullptr) return;
    provider->SubscribeOnFixedUpdate(action);
    fixed_ = provider;
    action_ = std::move(action);
    kind_ = Kind::Fixed;
}

void UpdateHook::SubscribeLate(ILateUpdateBehaviour* provider, Action<> action) {
    Release();
    if (provider == nullptr) return;
    provider->SubscribeOnLateUpdate(action);
    late_ = provider;
    action_ = std::move(action);
    kind_ = Kind::Late;
}

void UpdateHook::Release() {
    switch (kind_) {
        case Kind::Update:
            if (IUpdateBehaviour* provider = update_.get()) provider->UnsubscribeOnUpdate(action_);
            break;
        case Kind::Fixed:
            if (IFixedUpdateBehaviour* provider = fixed_.get()) provider->UnsubscribeOnFixedUpdate(action_);
            break;
        case Kind::Late:
            if (ILateUpdateBehaviour* provider = late_.get()) provider->UnsubscribeOnLateUpdate(action_);
            break;
        case Kind::None: break;
    }
    update_ = nullptr;
    fixed_ = nullptr;
    late_ = nullptr;
    kind_ = Kind::None;
}

} // namespace kestrun
