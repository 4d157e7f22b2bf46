/*
 * Makes the blackboard classes known to the running program through one call that fills three
 * places: the engine's type registry, the table of value types, and the lookup by which the
 * variables layer reaches global blackboards. The asset, overrider, typed overrider, dictionary
 * and weave groups bring in their types through registration functions of their own.
 */
#include "framework/blackboards/blackboard_types.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/types/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/blackboards/code_built/asset_blackboard_types.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/blackboard_reference.h"
#include "framework/blackboards/code_built/configurable_blackboard.h"
#include "framework/blackboards/dictionary/dictionary_blackboard_types.h"
#include "framework/blackboards/save_files/blackboard_save_load_handler.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/finders/global_variable_finder.h"
#include "framework/blackboards/overriders/overrider_types.h"
#include "framework/blackboards/finders/relation_variable_finders.h"
#include "framework/blackboards/typed_overriders/typed_overrider_types.h"
#include "framework/blackboards/core/variable_blackboard_source.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/blackboards/core/variable_class_table.h"
#include "framework/blackboards/finders/variable_finder.h"
#include "framework/blackboards/core/weave_blackboard.h"
#include "framework/variables/core/global_blackboards.h"

namespace kestrun {

// Has to run before variables are created by run-time type or global keys are resolved, since both
// rely on what is filled in here.
void RegisterBlackboardTypes() {
    using engine::RegisterType;
    RegisterType<BlackboardKey>();
    RegisterType<BlackboardReference>();
    RegisterType<VariableFinder>();
    RegisterType<SOVariableFinder>();
    RegisterType<VariableBlackboardOverrider>();
    RegisterType<BaseVariableBlackboard>();
    RegisterType<CustomVariableBlackboard>();
    RegisterType<ConfigurableBlackboard>();
    RegisterType<BlackboardSaveLoadHandler>();
    RegisterType<IVariableBlackboardSource>();
    RegisterType<KeyListSetup>();
    RegisterType<GlobalVariableFindSetup>();
    RegisterType<GlobalVariableFinder>();
    RegisterType<SOGlobalVariableFinder>();
    RegisterType<IVariableBlackboardCVK>();
    RegisterType<ServingBlackboardFinder>();
    RegisterType<RelativeSetup>();
    RegisterType<RelativeVariableFinder>();
    RegisterType<ActorCVKRelativeSetup>();
    RegisterType<ActorCVKVariableFinder>();
    RegisterType<IVariableBlackboardCVKRelativeSetup>();
    RegisterType<IVariableBlackboardCVKVariableFinder>();
    // The group functions keep their own lists. SOVariableBlackboardOverrider, for one, is
    // registered by this call and is therefore absent from the list above.
    RegisterAssetBlackboardTypes();
    RegisterOverriderTypes();
    RegisterTypedOverriderTypes();
    RegisterDictionaryBlackboardTypes();
    RegisterWeaveBlackboardTypes();

    // A code-built blackboard may know a value type only as run-time type information, as in
    // CreateAdd(id, valueType, defaultValue). It gives up when no variable can be made for that
    // type, so a further value type used this way needs an entry here.
    VariableClassTable::Register<float>();
    VariableClassTable::Register<bool>();
    VariableClassTable::Register<int>();
    VariableClassTable::Register<double>();
    VariableClassTable::Register<engine::Vector3>();
    VariableClassTable::Register<engine::Vector2>();
    VariableClassTable::Register<engine::Quaternion>();
    VariableClassTable::Register<std::string>();
    // Lists are held through a shared pointer: copying such a value copies the pointer, and an
    // edit made through one copy shows in the other.
    VariableClassTable::Register<std::shared_ptr<std::vector<int>>>();
    VariableClassTable::Register<std::shared_ptr<std::vector<float>>>();
    VariableClassTable::Register<std::shared_ptr<std::vector<std::string>>>();
    VariableClassTable::Register<BlackboardReference>();
    VariableClassTable::Register<ActorValue>();

    // The keys below the blackboards reach the registry through this.
    GlobalBlackboards::InstallLookup([](const BlackboardKey* key) { return GlobalBlackboardKeeper::Get(key); },
                                     [](const BlackboardKey* key) { return key->name(); });
}

} // namespace kestrun
