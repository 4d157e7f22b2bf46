/*
 * Holds what the kinds of main share: forwarding of local events to an optional keeper, the
 * configured update handler, and tests that combine the life-cycle flags with play mode. It reads
 * those flags but does not change them; that is left to the subclasses. Two free functions go from
 * the main interface back to the engine component behind it.
 */
#include "framework/actors/core/mains/main_behaviour.h"

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/services/configured_update_handler.h"

namespace kestrun {

IConfiguredUpdateBehaviour* MainBehaviour::ConfiguredUpdateHandler() const { return configuredUpdateHandler_.get(); }

void MainBehaviour::SetConfiguredUpdateHandler(IConfiguredUpdateBehaviour* handler) {
    // Null, or a handler of another type, fails the cast and so clears the handler held before.
    configuredUpdateHandler_ = dynamic_cast<kestrun::ConfiguredUpdateHandler*>(handler);
}

bool MainBehaviour::HasLocalEventKeeper() {
    if (!localEventKeeperChecked_) {
        localEventKeeperChecked_ = true;
        hasLocalEventKeeper_ = localEventKeeper_.get() != nullptr;
    }
    // A keeper destroyed since the test reads as none.
    return hasLocalEventKeeper_ && localEventKeeper_.get() != nullptr;
}

void MainBehaviour::RegisterLocalEvent(EventSignalContainer<>* signal, Action<> action) {
    // With no keeper the call is dropped silently and the action is not stored for later.
    if (HasLocalEventKeeper()) localEventKeeper_->Register(signal, std::move(action));
}

void MainBehaviour::UnregisterLocalEvent(EventSignalContainer<>* signal, const Action<>& action) {
    if (HasLocalEventKeeper()) localEventKeeper_->Unregister(signal, action);
}

void MainBehaviour::RaiseLocalEvent(EventSignalContainer<>* signal) {
    if (HasLocalEventKeeper()) localEventKeeper_->Raise(signal);
}

void MainBehaviour::UpdateDataRecursively() {
    if (IsInitialized()) OnUpdateDataRecursively();
}

void MainBehaviour::OnRegisteredToSceneObjectPool(bool startsActive) {
    (void)startsActive;
    if (CanDebug())
        engine::Debug::Log("Main Behaviour -" + name() + "- registered to a pool,  calling InitializeIfNot() ...", this);
    InitializeIfNot();
}

// At most one of the three tests is true at a time. For example, initialised and not running gives
// CanBegin only; outside play mode all three are false.
bool MainBehaviour::CanInitialize() const {
    return engine::Application::isPlaying() && !IsInitialized() && !IsRunning();
}
bool MainBehaviour::CanBegin() const { return engine::Application::isPlaying() && IsInitialized() && !IsRunning(); }
bool MainBehaviour::CanStop() const { return engine::Application::isPlaying() && IsInitialized() && IsRunning(); }

void MainBehaviour::Describe(engine::TypeBuilder<MainBehaviour>& t) {
    t.Base<engine::Component>()
        .Field<&MainBehaviour::showMinimal_>("_showMinimal", engine::FieldAccess::Private)
        .Field<&MainBehaviour::localEventKeeper_>("_localEventKeeper", engine::FieldAccess::Private)
        .Field<&MainBehaviour::configuredUpdateHandler_>("_configuredUpdateHandler", engine::FieldAccess::Private)
        .Field<&MainBehaviour::canDebug_>("_canDebug", engine::FieldAccess::Private);
}

engine::Component* MainComponent(const IMainBehaviour* main) {
    // The interface does not derive from Component, so only a dynamic_cast can cross between them.
    // The const is dropped, so callers get a mutable component even from a const main.
    return const_cast<engine::Component*>(dynamic_cast<const engine::Component*>(main));
}

std::string MainName(const IMainBehaviour* main) {
    const auto* component = dynamic_cast<const engine::Component*>(main);
    return component == nullptr ? std::string() : component->name();
}

} // namespace kestrun
