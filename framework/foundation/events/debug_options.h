#pragma once
// Process-wide debug switches, written by the developer console.

namespace kestrun {

class DebugOptions {
public:
    // Panel assets log every raise while this is on; read at each raise.
    static bool CanPanelSignalsDebug() { return canPanelSignalsDebug_; }
    static void SetCanPanelSignalsDebug(bool on) { canPanelSignalsDebug_ = on; }

    // Back to the start values (between tests).
    static void Reset() { canPanelSignalsDebug_ = false; }

private:
    static inline bool canPanelSignalsDebug_ = false;
};

} // namespace kestrun
