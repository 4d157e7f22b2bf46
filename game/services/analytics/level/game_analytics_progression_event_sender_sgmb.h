#pragma once
// A game-mode listener of the level analytics family that sends nothing:
// when the game mode initialises it resolves its outcome and level fields
// (globally); its other phases only pass to the base.

#include "engine/core/objects/object.h"
#include "framework/actors/flow/game_mode_listener.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

class GameAnalyticsProgressionEventSenderSGMB : public kestrun::ZidazizGameModeBehaviour {
public:
    void OnGameModeInitialize(bool wasInitialized) override;

    static void Describe(engine::TypeBuilder<GameAnalyticsProgressionEventSenderSGMB>& t);

private:
    kestrun::VarField<kestrun::intCVK> currentLevelIndex_{kestrun::VariableFieldOptions::Global};
    kestrun::VarField<kestrun::GenericKeyCVK> outcomeKey_{kestrun::VariableFieldOptions::Global};
    engine::Ref<kestrun::GenericKey> winKey_;
    engine::Ref<kestrun::GenericKey> loseKey_;
    int startedLevelCount_ = 0;
};

} // namespace game
