#include "framework/foundation/services/update_listener.h"

#include <utility>

#include "engine/core/debug.h"

namespace kestrun {

void UpdateListener::SetDefault(IConfiguredUpdateBehaviour* updateHandler, std::string updateName, GenericKey* key) {
    _defaultUpdateHandler = updateHandler;
    _defaultUpdateName = std::move(updateName);
    _defaultUpdateKey = key;
}

void UpdateListener::RegisterTryDefaults() {
    RegisterTry(_defaultUpdateHandler.get(), _defaultUpdateName, _defaultUpdateKey.get());
}

void UpdateListener::RegisterTry(IConfiguredUpdateBehaviour* updateHandler, const std::string& updateName,
                                 GenericKey* key) {
    if (_wasRegistered) return;
    if (updateHandler == nullptr || key == nullptr) {
        engine::Debug::LogError("UpdateListener: registering needs an update handler and an update key.");
        return;
    }
    _updateHandler = updateHandler;
    _registeredUpdateID = key->ID();
    updateHandler->RegisterConfiguredUpdate(_registeredUpdateID, UpdateArgs{updateName}, InvokeAction());
    _wasRegistered = true;
    _registeredWithUpdateHandler = true;
}

void UpdateListener::RegisterTry(IUpdateBehaviour* updateBehaviour) {
    if (_wasRegistered) return;
    if (updateBehaviour == nullptr) {
        engine::Debug::LogError("UpdateListener: registering needs an update provider.");
        return;
    }
    _behaviour = updateBehaviour;
    updateBehaviour->SubscribeOnUpdate(InvokeAction());
    _wasRegistered = true;
    _registeredWithUpdateHandler = false;
}

void UpdateListener::UnregisterTry() {
    if (!_wasRegistered) return;
    if (_registeredWithUpdateHandler) {
        if (IConfiguredUpdateBehaviour* handler = _updateHandler.get())
            handler->UnregisterConfiguredUpdate(_registeredUpdateID, InvokeAction());
    } else if (IUpdateBehaviour* behaviour = _behaviour.get()) {
        behaviour->UnsubscribeOnUpdate(InvokeAction());
    }
    _wasRegistered = false;
}

void UpdateListener::OnInvoke() {
    if (_wasRegistered && onInvoked) onInvoked();
}

} // namespace kestrun
