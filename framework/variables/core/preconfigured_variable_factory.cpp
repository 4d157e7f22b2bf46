/*
 * Chooses the variable class for a value type from type descriptions alone, and gives the new
 * variable its owner. Create switches on the row, constructs the object and aliases the owner to
 * the typed pointer.
 */
#include "framework/variables/core/preconfigured_variable_factory.h"

namespace kestrun {

namespace {
// The value types with a variable class of their own.
bool IsPresetType(const engine::TypeInfo& valueType) {
    for (const engine::TypeInfo* preset :
         {&engine::TypeOf<float>(), &engine::TypeOf<bool>(), &engine::TypeOf<int>(), &engine::TypeOf<double>(),
          &engine::TypeOf<engine::Vector3>(), &engine::TypeOf<engine::Vector2>(), &engine::TypeOf<engine::Quaternion>()})
        if (&valueType == preset) return true;
    return false;
}
} // namespace

PreconfiguredVariableFactory::Row PreconfiguredVariableFactory::RowOf(const engine::TypeInfo& valueType,
                                                                      const engine::TypeInfo& typeOfT,
                                                                      bool engineReference) {
    const engine::TypeInfo& declared = valueType.Declared();
    // Holders name what they hold, so Ref<Camera> and Camera are one type here.
    const bool declaresT = &declared == &typeOfT.Declared();
    // Engine references are settled here, so they never reach the plain or class rows: a
    // Ref<Camera> asked to hold a float gives None.
    if (engineReference) return declared.isEngineObject && declaresT ? Row::EngineObject : Row::None;
    // Tested before the general value types, which would answer Plain: T = int with a float
    // valueType must give None.
    if (IsPresetType(valueType)) return &valueType == &typeOfT ? Row::Preset : Row::None;
    if (declared.isEngineObject) return declaresT ? Row::EngineObject : Row::None;
    if (declared.isValueType || declared.isInterface) return Row::Plain;
    return declaresT ? Row::Class : Row::None;
}

std::shared_ptr<IVariable<>> PreconfiguredVariableFactory::Own(IVariable<>* variable) {
    // A shared_ptr built from a null pointer would still allocate a control block; the empty one
    // keeps Create's result empty too.
    if (variable == nullptr) return {};
    return std::shared_ptr<IVariable<>>(variable);
}

} // namespace kestrun
