#pragma once
// The developer's level jump: ends the running level, points the
// progression at level i and finalizes the game mode, so the load machine
// brings level i next; then it restarts the main UI's panel group on its
// main panel.
//
//   loader->options.Level = 12;
//   loader->options.SetLevel();        // same as loader->LoadLevel(12)
//
// Refused, with a log, before the game mode was prepared: there is no
// level to leave yet.

#include <functional>
#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/foundation/events/ui_panel_key.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/progression/level_list_config.h"

namespace game {

class DebugLevelLoader : public engine::Component {
public:
    using Signal = kestrun::EventSignalContainer<>;

    // What the developer console shows and edits.
    struct Options {
        int Level = 0;
        std::string PlayerName;
        std::function<void(int)> onOptionSetLevel;
        void SetLevel() {
            if (onOptionSetLevel) onOptionSetLevel(Level);
        }
        static void Describe(engine::TypeBuilder<Options>& t);
    };

    engine::Ref<LevelListConfig> levelListConfig;
    engine::Ref<Signal> finalizeGameMode, stopGameMode, endGameMode, preparedMain;
    engine::Ref<kestrun::Actor> panelGroupControlActor;
    engine::Ref<kestrun::PanelRequestSignalContainer> openPanel;
    engine::Ref<kestrun::UIPanelKey> mainPanelKey;
    kestrun::VarField<kestrun::boolCVK> isGameModeRunning, isGameModePrepared;
    kestrun::VarField<kestrun::intCVK> loadedLevelIndex, currentLevelIndex, currentLevelCount;
    Options options;

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;
    void LoadLevel(int level);

    static void Describe(engine::TypeBuilder<DebugLevelLoader>& t);

private:
    void OnPreparedMain();
};

} // namespace game
