// Every parameter a graph node or task class offers content can be bound to
// a graph variable ({"name": "<graph variable>"}): a graph variable class is
// registered for each parameter's value type.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/types/type_registry.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_variable_table.h"
#include "engine/graph/node_class_registry.h"

namespace {

// The value type of a BlackboardParam<T> field (its "value" field), or null.
const engine::TypeInfo* ParameterValueType(const engine::FieldInfo& field) {
    const engine::TypeInfo* type = field.fieldType;
    if (type == nullptr || !type->IsSubclassOf(engine::TypeOf<engine::BlackboardParamBase>())) return nullptr;
    for (const engine::FieldInfo& own : type->fields)
        if (own.name == "value") return own.fieldType;
    return nullptr;
}

TEST(GraphVariableClasses, EveryParameterTypeOfEveryNodeAndTaskClassHasOne) {
    std::set<std::string> missing;
    size_t parameters = 0;
    for (const engine::NodeClassRegistry::Listed& listed : engine::NodeClassRegistry::All())
        for (const engine::TypeInfo* t = listed.entry->type; t != nullptr; t = t->base)
            for (const engine::FieldInfo& field : t->fields) {
                const engine::TypeInfo* valueType = ParameterValueType(field);
                if (valueType == nullptr) continue;
                ++parameters;
                if (engine::GraphVariableTable::Create(*valueType, "probe") == nullptr)
                    missing.insert(valueType->fullName + " (" + listed.name + "." + field.name + ")");
            }
    EXPECT_GT(parameters, 50u) << "the walk reaches the parameters";
    std::string list;
    for (const std::string& each : missing) list += "\n  " + each;
    EXPECT_TRUE(missing.empty()) << "no graph variable class for:" << list;
}

} // namespace
