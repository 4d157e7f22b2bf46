#pragma once
// The default content's stand-ins for the level list the level-flow layer
// will provide, so the application's main road runs end to end:
//
//   DemoLevelList          the ordered level scene names (an ILevelListConfig)
//   DemoLevelFlowVBO       puts the level list and an empty outcome into the
//                          main blackboard when it initializes

#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "framework/actors/application_flow_keys.h"
#include "framework/blackboards/variable_blackboard_overrider.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/framework_keys.h"

namespace game {

class DemoLevelList : public engine::DataAsset, public kestrun::ILevelListConfig {
public:
    int TotalLevelCount() const override { return static_cast<int>(levels_.size()); }
    // Out of range answers an empty name (the loader clamps before asking).
    std::string GetLevel(int index) const override;

    static void Describe(engine::TypeBuilder<DemoLevelList>& t);

private:
    std::vector<std::string> levels_;
};

class DemoLevelFlowVBO : public kestrun::VariableBlackboardOverrider {
public:
    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) override;

    static void Describe(engine::TypeBuilder<DemoLevelFlowVBO>& t);

private:
    engine::Ref<kestrun::ILevelListConfigCVK> levelListKey_;
    engine::Ref<DemoLevelList> levelList_;
    engine::Ref<kestrun::GenericKeyCVK> outcomeKey_;
};

void RegisterLevelFlowDemoTypes();

} // namespace game
