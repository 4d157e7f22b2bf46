#include "game/level_flow/progression/level_skipper.h"

#include "engine/core/diagnostics/debug.h"
#include "game/level_flow/progression/debug_level_loader.h"

namespace game {

void LevelSkipper::Awake() {
    listened_ = _skipLevelRequest;
    if (auto* request = listened_.get()) request->Register(kestrun::Action<>(this, &LevelSkipper::OnSkipLevelRequest));
}

void LevelSkipper::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (auto* request = listened_.get()) request->Unregister(kestrun::Action<>(this, &LevelSkipper::OnSkipLevelRequest));
}

void LevelSkipper::OnSkipLevelRequest() {
    DebugLevelLoader* loader = _levelLoader.get();
    if (loader == nullptr || loader->currentLevelIndex.Variable() == nullptr) {
        engine::Debug::LogError("A level asked to be skipped, but there is no level jump to do it", this);
        return;
    }
    engine::Debug::Log("Skipping level " + std::to_string(loader->currentLevelIndex.Value()), this);
    loader->LoadLevel(loader->currentLevelIndex.Value() + 1);
}

void LevelSkipper::Describe(engine::TypeBuilder<LevelSkipper>& t) {
    t.Base<engine::Component>()
        .Field<&LevelSkipper::_skipLevelRequest>("_skipLevelRequest")
        .Field<&LevelSkipper::_levelLoader>("_levelLoader");
}

} // namespace game
