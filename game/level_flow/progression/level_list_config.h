#pragma once
// The game's level list: level scene names in play order, the asset the
// level-load and level-increment steps read through ILevelListConfig.
//
//   {"type": "LevelListConfig", "fields": {"_levelScenes": ["Level1", "Level2"]}}
//
// Checked when it is loaded, so a wrong entry shows at start-up rather than
// when the player reaches it: an empty list, an empty name or a name that
// "build.json" does not list is logged with the asset and the entry.

#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/inspector_event.h"
#include "engine/core/objects/serialization_callbacks.h"
#include "framework/actors/flow/application_level_list.h"

namespace game {

class LevelListConfig : public engine::DataAsset,
                        public kestrun::ILevelListConfig,
                        public engine::ISerializationCallbackReceiver {
public:
    engine::InspectorEvent<> editorOnInjectLevels;

    int TotalLevelCount() const override { return static_cast<int>(levelScenes_.size()); }
    // Outside 0..TotalLevelCount()-1: logged, and an empty name.
    std::string GetLevel(int index) const override;
    void InjectLevelsEditor() { editorOnInjectLevels.Invoke(); }

    const std::string& LevelPath() const { return levelPath_; }
    const std::vector<std::string>& LevelScenes() const { return levelScenes_; }
    void SetLevelScenes(std::vector<std::string> scenes) { levelScenes_ = std::move(scenes); }

    // Logs every wrong entry against the build's scene list; true when none.
    bool Validate() const;

    void OnBeforeSerialize() override {}
    void OnAfterDeserialize() override { Validate(); }

    static void Describe(engine::TypeBuilder<LevelListConfig>& t);

private:
    std::string Where() const;

    std::string levelPath_;
    std::vector<std::string> levelScenes_;
};

} // namespace game
