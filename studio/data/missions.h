#pragma once
// The level list: a dictionary from level number to mission, turned into
// the ordered list of level scene names. The order is the authored entry
// order (the key list's order), not the numeric order of the levels.

#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/render/sprite.h"
#include "framework/blackboards/code_built/inherited_scriptable_variable_blackboard.h"
#include "studio/data/data_assets.h"

namespace velmor {

enum class LevelType : int { Normal = 0, Special = 1 };

// A level; also a blackboard, so authored variables can travel with it.
class MissionData : public kestrun::InheritedScriptableVariableBlackboard {
public:
    int SceneIndex = 0;
    LevelType Type = LevelType::Normal;
    bool IncreaseSceneIndex = false;
    std::string SceneName;
    bool HideBanner = false;

    static void Describe(engine::TypeBuilder<MissionData>& t);
};

class MissionGroupData : public engine::DataAsset {
public:
    engine::Ref<engine::Sprite> GroupIcon;
    std::vector<engine::Ref<MissionData>> Missions;

    static void Describe(engine::TypeBuilder<MissionGroupData>& t);
};

VELMOR_DICTIONARY(IntMissionDictionary, int, engine::Ref<MissionData>)
VELMOR_DATA(MissionGroupListData, std::vector<engine::Ref<MissionGroupData>>)

class MissionListData;

class MissionDictionaryData : public ScriptableObjectData<IntMissionDictionary> {
public:
    int LastOpenedScene = 0;
    engine::Ref<MissionData> LastOpenedMission;
    std::vector<engine::Ref<MissionGroupData>> AllMissionGroups;
    engine::Ref<MissionGroupListData> MissionGroupPair;
    engine::Ref<MissionListData> MissionListData_;
    std::string Note = "Default Mission Dictionary";

    // A new list of every mission's scene name, in entry order.
    std::vector<std::string> GetSceneNames() const;

    static void Describe(engine::TypeBuilder<MissionDictionaryData>& t);
};

class MissionListData : public ScriptableObjectData<std::vector<engine::Ref<MissionData>>> {
public:
    engine::Ref<MissionDictionaryData> Dictionary;

    static void Describe(engine::TypeBuilder<MissionListData>& t);
};

class LevelListMissionProxy : public engine::DataAsset {
public:
    engine::Ref<MissionDictionaryData> DictionaryData;
    engine::Ref<MissionListData> ListData;
    std::vector<std::string> SceneNames;

    static void Describe(engine::TypeBuilder<LevelListMissionProxy>& t);
};

} // namespace velmor
