/*
 * Supplies the text of panel payloads and the log lines of the three panel assets. Each Raise
 * writes its line if the debug option is on, then hands the same payload to the base class.
 */
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/events/debug_options.h"
#include "framework/foundation/events/payload_signals.h"

namespace kestrun {

namespace {

// A null key gives an empty text here, where PanelArgText gives "Arg".
std::string KeyText(const engine::Ref<UIPanelKey>& key) {
    const UIPanelKey* panel = key.get();
    return panel == nullptr ? std::string() : panel->ToString();
}

const char* Flag(bool value) { return value ? "True" : "False"; }

} // namespace

std::string PanelArgText(const UIPanelKey* key) { return key == nullptr ? std::string("Arg") : key->name(); }

// The cast goes across from the interface to the engine::Object part of the same instance. A null
// main, or one that is no Object, gives an empty text.
std::string MainText(const IMainBehaviour* main) {
    const auto* object = dynamic_cast<const engine::Object*>(main);
    return object == nullptr ? std::string() : object->ToString();
}

void PanelRequestSignalContainer::Raise(const PanelRequestArg& arg) {
    if (DebugOptions::CanPanelSignalsDebug()) {
        engine::Debug::Log("PANEL REQUEST : " + name() + " - Panel Key = " + KeyText(arg.PanelKey) +
                               " - WaitForOtherPanelDisappear = " + Flag(arg.WaitForOtherPanelDisappear) +
                               " - OtherClosesImmediately = " + Flag(arg.OtherClosesImmediately),
                           this);
    }
    // Stands outside the condition, so the option affects the log alone. The qualified name
    // bypasses virtual dispatch, which would call this override again without end.
    EventSignalContainer::Raise(arg);
}

void PanelCommandSignalContainer::Raise(const PanelCommandArg& arg) {
    if (DebugOptions::CanPanelSignalsDebug())
        engine::Debug::Log("PANEL COMMAND : " + name() + " - Panel Key = " + KeyText(arg.PanelKey), this);
    EventSignalContainer::Raise(arg);
}

void PanelEventSignalContainer::Raise(const PanelEventArg& arg) {
    if (DebugOptions::CanPanelSignalsDebug()) {
        engine::Debug::Log("PANEL EVENT : " + name() + " - Panel Key = " + KeyText(arg.PanelKey) +
                               " - Actor = " + MainText(arg.Actor),
                           this);
    }
    EventSignalContainer::Raise(arg);
}

} // namespace kestrun
