/*
 * Keeps one options object in a function-local static, built on first use.
 */
#include "game/rope/hazards/dx_options.h"

#include "framework/foundation/base/reset_hook.h"

namespace game {

namespace {
DXOptions& Storage() {
    static DXOptions options;
    return options;
}
} // namespace

DXOptions& DXOptions::Current() {
    kestrun::AddResetHookOnce<&DXOptions::ResetCurrent>();
    return Storage();
}

// Assigns over the same object, so references obtained from Current() stay valid.
void DXOptions::ResetCurrent() { Storage() = DXOptions{}; }

} // namespace game
