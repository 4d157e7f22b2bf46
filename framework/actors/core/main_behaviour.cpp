/*
 * Holds what mains have in common: forwarding local events to a keeper, the tests that gate the
 * life cycle, and the authored fields. Registering, unregistering and raising all go through
 * HasLocalEventKeeper and do nothing when there is no keeper. Two free functions at the end get
 * from the main interface back to the engine component behind it.
 */
#include "framework/actors/core/main_behaviour.h"

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "framework/foundation/services/configured_update_handler.h"

namespace kestrun {

IConfiguredUpdateBehaviour* MainBehaviour::ConfiguredUpdateHandler() const { return _configuredUpdateHandler.get(); }

void MainBehaviour::SetConfiguredUpdateHandler(IConfiguredUpdateBehaviour* handler) {
    // The field holds the concrete class, so null or a handler of another class leaves it empty.
    _configuredUpdateHandler = dynamic_cast<kestrun::ConfiguredUpdateHandler*>(handler);
}

bool MainBehaviour::HasLocalEventKeeper() {
    if (!_localEventKeeperChecked) {
        // The first call fixes the answer while this flag stays set: a keeper assigned after a
        // call that found none is not noticed. Assign it before the first local event is used.
        _localEventKeeperChecked = true;
        _hasLocalEventKeeper = _localEventKeeper.get() != nullptr;
    }
    // A keeper destroyed since the test reads as none.
    return _hasLocalEventKeeper && _localEventKeeper.get() != nullptr;
}

void MainBehaviour::RegisterLocalEvent(EventSignalContainer<>* signal, Action<> action) {
    if (HasLocalEventKeeper()) _localEventKeeper->Register(signal, std::move(action));
}

void MainBehaviour::UnregisterLocalEvent(EventSignalContainer<>* signal, const Action<>& action) {
    if (HasLocalEventKeeper()) _localEventKeeper->Unregister(signal, action);
}

void MainBehaviour::RaiseLocalEvent(EventSignalContainer<>* signal) {
    if (HasLocalEventKeeper()) _localEventKeeper->Raise(signal);
}

void MainBehaviour::UpdateDataRecursively() {
    // Before initialisation the request is dropped, not kept for later.
    if (IsInitialized()) OnUpdateDataRecursively();
}

void MainBehaviour::OnRegisteredToSceneObjectPool(bool startsActive) {
    (void)startsActive;
    if (CanDebug())
        engine::Debug::Log("Main Behaviour -" + name() + "- registered to a pool,  calling InitializeIfNot() ...", this);
    // Happens whether or not the object starts active, so a pooled main is prepared before it is
    // first taken out.
    InitializeIfNot();
}

bool MainBehaviour::CanInitialize() const {
    // At most one of the three tests holds at a time: not initialised and not running allows
    // initialising, initialised and not running allows beginning, initialised and running allows
    // stopping. Outside play mode all are false.
    return engine::Application::isPlaying() && !IsInitialized() && !IsRunning();
}
bool MainBehaviour::CanBegin() const { return engine::Application::isPlaying() && IsInitialized() && !IsRunning(); }
bool MainBehaviour::CanStop() const { return engine::Application::isPlaying() && IsInitialized() && IsRunning(); }

void MainBehaviour::Describe(engine::TypeBuilder<MainBehaviour>& t) {
    t.Base<engine::Component>()
        .Field<&MainBehaviour::_showMinimal>("_showMinimal", engine::FieldAccess::Private)
        .Field<&MainBehaviour::_localEventKeeper>("_localEventKeeper", engine::FieldAccess::Private)
        .Field<&MainBehaviour::_configuredUpdateHandler>("_configuredUpdateHandler", engine::FieldAccess::Private)
        .Field<&MainBehaviour::_canDebug>("_canDebug", engine::FieldAccess::Private);
}

engine::Component* MainComponent(const IMainBehaviour* main) {
    // Casts across from the interface to the component; null, or a main that is no component,
    // gives null. The const is dropped, so a const main yields a component that can be changed.
    return const_cast<engine::Component*>(dynamic_cast<const engine::Component*>(main));
}

std::string MainName(const IMainBehaviour* main) {
    const auto* component = dynamic_cast<const engine::Component*>(main);
    return component == nullptr ? std::string() : component->name();
}

} // namespace kestrun
