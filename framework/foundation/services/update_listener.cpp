/*
 * Enters one action with a configured handler or a plain update provider and later takes it out of
 * the same one. wasRegistered_ gates every path, so an unregistration without a registration does
 * nothing. registeredWithUpdateHandler_ records which kind of provider was used and thus which
 * handle UnregisterTry must ask.
 */
#include "framework/foundation/services/update_listener.h"

#include <utility>

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

void UpdateListener::SetDefault(IConfiguredUpdateBehaviour* updateHandler, std::string updateName, GenericKey* key) {
    // Kept apart from the active handle, so changing the defaults while registered does not stop
    // UnregisterTry from reaching the old handler.
    defaultUpdateHandler_ = updateHandler;
    defaultUpdateName_ = std::move(updateName);
    defaultUpdateKey_ = key;
}

void UpdateListener::RegisterTryDefaults() {
    RegisterTry(defaultUpdateHandler_.get(), defaultUpdateName_, defaultUpdateKey_.get());
}

void UpdateListener::RegisterTry(IConfiguredUpdateBehaviour* updateHandler, const std::string& updateName,
                                 GenericKey* key) {
    if (wasRegistered_) return;
    if (updateHandler == nullptr || key == nullptr) {
        engine::Debug::LogError("UpdateListener: registering needs an update handler and an update key.");
        return;
    }
    updateHandler_ = updateHandler;
    // The ID is stored because unregistering must name the same tag, even if the key has changed
    // or gone by then.
    registeredUpdateID_ = key->ID();
    updateHandler->RegisterConfiguredUpdate(registeredUpdateID_, UpdateArgs{updateName}, InvokeAction());
    // Set only after the handler has the action, so a call arriving during registration would be
    // ignored by OnInvoke.
    wasRegistered_ = true;
    registeredWithUpdateHandler_ = true;
}

void UpdateListener::RegisterTry(IUpdateBehaviour* updateBehaviour) {
    if (wasRegistered_) return;
    if (updateBehaviour == nullptr) {
        engine::Debug::LogError("UpdateListener: registering needs an update provider.");
        return;
    }
    behaviour_ = updateBehaviour;
    updateBehaviour->SubscribeOnUpdate(InvokeAction());
    wasRegistered_ = true;
    registeredWithUpdateHandler_ = false;
}

void UpdateListener::UnregisterTry() {
    if (!wasRegistered_) return;
    if (registeredWithUpdateHandler_) {
        if (IConfiguredUpdateBehaviour* handler = updateHandler_.get())
            handler->UnregisterConfiguredUpdate(registeredUpdateID_, InvokeAction());
    } else if (IUpdateBehaviour* behaviour = behaviour_.get()) {
        behaviour->UnsubscribeOnUpdate(InvokeAction());
    }
    wasRegistered_ = false;
}

void UpdateListener::OnInvoke() {
    if (wasRegistered_ && onInvoked) onInvoked();
}

} // namespace kestrun
