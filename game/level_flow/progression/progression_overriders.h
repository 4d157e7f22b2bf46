#pragma once
// Blackboard overriders of the progression: they install, when their
// blackboard initialises, the variables the flow and authored content read.
//
//   MainFSMDefaultVBO  the level-list variable, into the application machine's blackboard
//                      "_levelConfig": {"Key": "flow/keys/LevelList", "InitialValue": "flow/LevelList"}
//   DifficultyVBO      the difficulty factor and its inverse (floats)

#include "engine/core/objects/interface_ref.h"
#include "framework/actors/flow/application_flow_keys.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/fields/create_fields/variable_create_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

class MainFSMDefaultVBO : public kestrun::VariableBlackboardOverrider {
public:
    kestrun::VariableCreateField<kestrun::ILevelListConfigCVK, engine::InterfaceRef<kestrun::ILevelListConfig>>
        levelConfig;

    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) override;

    static void Describe(engine::TypeBuilder<MainFSMDefaultVBO>& t);
};

class DifficultyVBO : public kestrun::VariableBlackboardOverrider {
public:
    kestrun::VariableCreateField<kestrun::floatCVK, float> difficultyFactor;
    kestrun::VariableCreateField<kestrun::floatCVK, float> inverseDifficultyFactor;

    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) override;

    static void Describe(engine::TypeBuilder<DifficultyVBO>& t);
};

void RegisterProgressionTypes();

} // namespace game
