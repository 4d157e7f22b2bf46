#include "game/level_flow/progression/progression_overriders.h"

#include "engine/core/types/type_registry.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "game/level_flow/progression/debug_level_loader.h"
#include "game/level_flow/progression/level_increment_listeners.h"
#include "game/level_flow/progression/level_list_config.h"
#include "game/level_flow/progression/level_skipper.h"

namespace game {

void MainFSMDefaultVBO::ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) {
    levelConfig.InstallVariableTo(blackboard, false, {});
}

void MainFSMDefaultVBO::Describe(engine::TypeBuilder<MainFSMDefaultVBO>& t) {
    t.Base<kestrun::VariableBlackboardOverrider>().Field<&MainFSMDefaultVBO::levelConfig>(
        "_levelConfig", engine::FieldAccess::Private);
}

void DifficultyVBO::ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) {
    difficultyFactor.InstallVariableTo(blackboard, false, 0.0f);
    inverseDifficultyFactor.InstallVariableTo(blackboard, false, 0.0f);
}

void DifficultyVBO::Describe(engine::TypeBuilder<DifficultyVBO>& t) {
    using engine::FieldAccess;
    t.Base<kestrun::VariableBlackboardOverrider>()
        .Field<&DifficultyVBO::difficultyFactor>("_difficultyFactor", FieldAccess::Private)
        .Field<&DifficultyVBO::inverseDifficultyFactor>("_inverseDifficultyFactor", FieldAccess::Private);
}

void RegisterProgressionTypes() {
    using engine::RegisterType;
    RegisterType<LevelListConfig>();
    RegisterType<LevelIncrementSAB>();
    RegisterType<DefaultLevelIncrementSAB>();
    RegisterType<RandomIfOutOfLevelsLevelIncrementSAB>();
    RegisterType<kestrun::VariableCreateField<kestrun::ILevelListConfigCVK, engine::InterfaceRef<kestrun::ILevelListConfig>>>();
    RegisterType<MainFSMDefaultVBO>();
    RegisterType<DifficultyVBO>();
    RegisterType<DebugLevelLoader::Options>("DebugLevelLoader.Options");
    RegisterType<DebugLevelLoader>();
    RegisterType<LevelSkipper>();
}

} // namespace game
