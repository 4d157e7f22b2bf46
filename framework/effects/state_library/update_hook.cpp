#include "framework/effects/state_library/update_hook.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

namespace {

// A subscription to no provider would never run its step, and nothing would
// say so: debug builds log it as an error (the frame loop goes on). While the
// application quits the global updater is gone and subscriptions are dropped.
bool NoProvider(const void* provider, const char* kind) {
    if (provider != nullptr) return false;
#ifndef NDEBUG
    if (!StaticUpdater::IsQuitting())
        engine::Debug::LogError(std::string("UpdateHook: a ") + kind +
                                " subscription to no update provider; its step never runs");
#else
    (void)kind;
#endif
    return true;
}

} // namespace

void UpdateHook::Subscribe(IUpdateBehaviour* provider, Action<> action) {
    Release();
    if (NoProvider(provider, "per-frame")) return;
    provider->SubscribeOnUpdate(action);
    update_ = provider;
    action_ = std::move(action);
    kind_ = Kind::Update;
}

void UpdateHook::SubscribeFixed(IFixedUpdateBehaviour* provider, Action<> action) {
    Release();
    if (NoProvider(provider, "physics-step")) return;
    provider->SubscribeOnFixedUpdate(action);
    fixed_ = provider;
    action_ = std::move(action);
    kind_ = Kind::Fixed;
}

void UpdateHook::SubscribeLate(ILateUpdateBehaviour* provider, Action<> action) {
    Release();
    if (NoProvider(provider, "late")) return;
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
