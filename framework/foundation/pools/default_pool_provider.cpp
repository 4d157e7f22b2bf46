#include "framework/foundation/pools/default_pool_provider.h"

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"

namespace kestrun {

void DefaultPoolProvider::ResolveFields() {
    if (soPool_) soPool_->GetGlobal();
    if (goPool_) goPool_->GetGlobal();
}

void DefaultPoolProvider::OnInitializeInjected() {
    InjectionPersistentSingleton<DefaultPoolProvider>::OnInitializeInjected();
    ResolveFields();
    if (ApplicationInjected()) ResolveFields();
    isReady_ = true;
}

template <class T>
T* DefaultPoolProvider::Answer(std::shared_ptr<IGlobalPoolField<T>> DefaultPoolProvider::*field) {
    if (!engine::Application::isPlaying()) return nullptr;
    DefaultPoolProvider* provider = instance();
    if (provider == nullptr) return nullptr; // quitting, and there is none
    if (!provider->isReady_) {
        engine::Debug::LogError("Instance not ready!, returning null", provider);
        return nullptr;
    }
    if (!provider->ApplicationInjected()) {
        engine::Debug::LogError("Application not injected, returning null", provider);
        return nullptr;
    }
    const auto& source = provider->*field;
    return source ? source->Value() : nullptr;
}

IScriptableObjectPool* DefaultPoolProvider::GetSOPool() { return Answer(&DefaultPoolProvider::soPool_); }
ISceneObjectPoolKeeper* DefaultPoolProvider::GetGOPool() { return Answer(&DefaultPoolProvider::goPool_); }

} // namespace kestrun
