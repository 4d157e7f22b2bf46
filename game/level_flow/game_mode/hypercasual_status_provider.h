#pragma once
// Static questions about the running game mode, for code that holds no
// reference to the game-mode blackboard:
//
//   if (HypercasualStatusProvider::IsGameModeRunning()) ShowHud();
//   if (HypercasualStatusProvider::IsCurrentOutcomeWin()) PlayConfetti();
//
// An injection persistent singleton (created on first question): its fields
// name global variables, which only exist once the application is
// injected, so every answer is false before then.

#include "engine/core/objects/object.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/foundation/services/injection_persistent_singleton.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

class HypercasualStatusProvider : public kestrun::InjectionPersistentSingleton<HypercasualStatusProvider> {
public:
    kestrun::VarField<kestrun::boolCVK> isGameModeRunning;
    kestrun::VarField<kestrun::boolCVK> isGameModeStopped;
    kestrun::VarField<kestrun::GenericKeyCVK> outcome;
    engine::Ref<kestrun::GenericKey> winOutcome;

    static bool IsGameModeRunning();
    static bool IsGameModeStopped();
    static bool IsCurrentOutcomeWin();

    static void Describe(engine::TypeBuilder<HypercasualStatusProvider>& t);

protected:
    void OnInitializeInjected() override;

private:
    // The instance when it is injected, else none.
    static HypercasualStatusProvider* Injected();
};

} // namespace game
