/*
 * Supplies a fixed level list from content and an overrider that hands it to a blackboard, where
 * other code finds it by key.
 */
#include "game/app/level_flow_demo.h"

#include "engine/core/boxed.h"
#include "engine/core/type_registry.h"
#include "framework/blackboards/base_variable_blackboard.h"

namespace game {

using engine::FieldAccess;

// --- DemoLevelList

std::string DemoLevelList::GetLevel(int index) const {
    // Tested before the cast, which would turn -1 into a huge index. With three levels, 0 to 2
    // answer a name and 3 an empty one.
    if (index < 0 || index >= TotalLevelCount()) return {};
    return levels_[static_cast<size_t>(index)];
}

void DemoLevelList::Describe(engine::TypeBuilder<DemoLevelList>& t) {
    t.Base<engine::DataAsset>().Field<&DemoLevelList::levels_>("_levels", FieldAccess::Private);
}

// --- DemoLevelFlowVBO

void DemoLevelFlowVBO::ApplyOverrides(kestrun::BaseVariableBlackboard& blackboard) {
    // A key left unset in content skips its entry. The list is boxed as the interface, not as
    // DemoLevelList.
    if (auto* key = levelListKey_.get())
        blackboard.SetValueOrCreateNewAndSet(
            *key, engine::Boxed::Of(engine::InterfaceRef<kestrun::ILevelListConfig>(levelList_.get())));
    // Writes a null reference that is still typed as a GenericKey, replacing any earlier outcome.
    if (auto* key = outcomeKey_.get())
        blackboard.SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(engine::Ref<kestrun::GenericKey>()));
}

void DemoLevelFlowVBO::Describe(engine::TypeBuilder<DemoLevelFlowVBO>& t) {
    t.Base<kestrun::VariableBlackboardOverrider>()
        .Field<&DemoLevelFlowVBO::levelListKey_>("_levelListKey", FieldAccess::Private)
        .Field<&DemoLevelFlowVBO::levelList_>("_levelList", FieldAccess::Private)
        .Field<&DemoLevelFlowVBO::outcomeKey_>("_outcomeKey", FieldAccess::Private);
}

void RegisterLevelFlowDemoTypes() {
    engine::RegisterType<DemoLevelList>();
    engine::RegisterType<DemoLevelFlowVBO>();
}

} // namespace game
