#include "game/level_flow/progression/level_list_config.h"

#include <algorithm>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"

namespace game {

std::string LevelListConfig::GetLevel(int index) const {
    if (index < 0 || index >= TotalLevelCount()) {
        engine::Debug::LogError("Level list " + Where() + " has no level at index " + std::to_string(index) + " (" +
                                    std::to_string(TotalLevelCount()) + " levels)",
                                this);
        return {};
    }
    return levelScenes_[static_cast<size_t>(index)];
}

// The file when it came from content, else the asset's name.
std::string LevelListConfig::Where() const { return contentPath().empty() ? name() : contentPath(); }

bool LevelListConfig::Validate() const {
    const std::string prefix = "Level list " + Where() + ": ";
    if (levelScenes_.empty()) {
        engine::Debug::LogError(prefix + "_levelScenes is empty; no level can be loaded.", this);
        return false;
    }
    const auto& build = engine::SceneManager::buildScenes();
    bool valid = true;
    for (size_t i = 0; i < levelScenes_.size(); ++i) {
        const std::string& scene = levelScenes_[i];
        const std::string entry = "_levelScenes[" + std::to_string(i) + "]";
        if (scene.empty()) {
            engine::Debug::LogError(prefix + entry + " is empty.", this);
            valid = false;
        } else if (std::find(build.begin(), build.end(), scene) == build.end()) {
            engine::Debug::LogError(prefix + entry + " \"" + scene + "\" is not a scene of build.json.", this);
            valid = false;
        }
    }
    return valid;
}

void LevelListConfig::Describe(engine::TypeBuilder<LevelListConfig>& t) {
    using engine::FieldAccess;
    t.Base<engine::DataAsset>()
        .Field<&LevelListConfig::editorOnInjectLevels>("editorOnInjectLevels")
        .Field<&LevelListConfig::levelPath_>("_levelPath", FieldAccess::Private)
        .Field<&LevelListConfig::levelScenes_>("_levelScenes", FieldAccess::Private);
}

} // namespace game
