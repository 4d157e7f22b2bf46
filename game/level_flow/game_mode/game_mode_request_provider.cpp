/*
 * Turns static calls into signal raises on the singleton. Each request hands Raise a pointer to
 * its signal member, and Raise gets the instance first and then reads that member from it.
 */
#include "game/level_flow/game_mode/game_mode_request_provider.h"

namespace game {

using Provider = GameModeRequestProvider;

// The member pointer lets a request name its signal before an instance is at hand. With no
// instance or an unset signal the request does nothing, and the caller is not told.
void Provider::Raise(engine::Ref<Signal> Provider::*signal) {
    Provider* provider = instance();
    if (provider == nullptr) return;
    if (Signal* s = (provider->*signal).get()) s->Raise();
}

void Provider::RequestGameModePrepare() { Raise(&Provider::gameModePrepare); }
void Provider::RequestGameModeStart() { Raise(&Provider::gameModeStart); }
void Provider::RequestGameModeStop() { Raise(&Provider::gameModeStop); }
void Provider::RequestGameModeContinue() { Raise(&Provider::gameModeContinue); }
void Provider::RequestGameModeEnd() { Raise(&Provider::gameModeEnd); }
void Provider::RequestGameModeFinalize() { Raise(&Provider::gameModeFinalize); }

void Provider::Describe(engine::TypeBuilder<Provider>& t) {
    using engine::FieldAccess;
    t.Base<PersistentSingleton<Provider>>()
        .Field<&Provider::gameModePrepare>("_gameModePrepare", FieldAccess::Private)
        .Field<&Provider::gameModeStart>("_gameModeStart", FieldAccess::Private)
        .Field<&Provider::gameModeStop>("_gameModeStop", FieldAccess::Private)
        .Field<&Provider::gameModeContinue>("_gameModeContinue", FieldAccess::Private)
        .Field<&Provider::gameModeEnd>("_gameModeEnd", FieldAccess::Private)
        .Field<&Provider::gameModeFinalize>("_gameModeFinalize", FieldAccess::Private);
}

} // namespace game
