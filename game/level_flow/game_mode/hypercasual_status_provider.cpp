/*
 * Answers static status questions from variables bound by an injected singleton. The fields are
 * bound in OnInitializeInjected, and each question goes through Injected, so values are read only
 * from an injected instance.
 */
#include "game/level_flow/game_mode/hypercasual_status_provider.h"

namespace game {

using Provider = HypercasualStatusProvider;

void Provider::OnInitializeInjected() {
    InjectionPersistentSingleton::OnInitializeInjected();
    // No blackboard is passed because these fields name global variables.
    isGameModeRunning.Get(nullptr);
    isGameModeStopped.Get(nullptr);
    outcome.Get(nullptr);
}

Provider* Provider::Injected() {
    Provider* provider = instance();
    return provider != nullptr && provider->IsInjected() ? provider : nullptr;
}

bool Provider::IsGameModeRunning() {
    Provider* provider = Injected();
    return provider != nullptr && provider->isGameModeRunning.Value();
}

// This is not the opposite of IsGameModeRunning: before injection both answer false.
bool Provider::IsGameModeStopped() {
    Provider* provider = Injected();
    return provider != nullptr && provider->isGameModeStopped.Value();
}

// Keys are compared by identity, so the outcome must refer to the very key object set in
// winOutcome; a different key with equal content is no win.
bool Provider::IsCurrentOutcomeWin() {
    Provider* provider = Injected();
    // No outcome yet is no win, even with no win key set.
    return provider != nullptr && provider->winOutcome && provider->outcome.Value().get() == provider->winOutcome.get();
}

void Provider::Describe(engine::TypeBuilder<Provider>& t) {
    using engine::FieldAccess;
    t.Base<InjectionPersistentSingleton<Provider>>()
        .Field<&Provider::isGameModeRunning>("_isGameModeRunning", FieldAccess::Private)
        .Field<&Provider::isGameModeStopped>("_isGameModeStopped", FieldAccess::Private)
        .Field<&Provider::outcome>("_outcome", FieldAccess::Private)
        .Field<&Provider::winOutcome>("_winOutcome", FieldAccess::Private);
}

} // namespace game
