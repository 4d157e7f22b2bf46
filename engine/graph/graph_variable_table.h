#pragma once
// The graph variable class made for a value type known only at run time
// (a blackboard's add by name and type, a graph file's variable list).
// C++ cannot instantiate a template for a type named at run time, so each
// value type is registered once. Register keeps a maker already there;
// Add replaces it (the framework's variables, which also answer its own
// variable interfaces, replace the plain ones whatever the order).

#include <memory>
#include <vector>
#include <string>

#include "engine/core/types/type_registry.h"
#include "engine/graph/graph_variable.h"

namespace engine {

class GraphVariableTable {
public:
    GraphVariableTable() = delete;

    using Maker = std::shared_ptr<GraphVariableBase> (*)(std::string name);

    template <class T>
    static void Register() {
        AddIfMissing(TypeOf<T>(), [](std::string name) -> std::shared_ptr<GraphVariableBase> {
            return std::make_shared<GraphVariable<T>>(std::move(name));
        });
    }
    static void Add(const TypeInfo& valueType, Maker maker);
    static void AddIfMissing(const TypeInfo& valueType, Maker maker);

    // A new variable of valueType holding its default; null when no class
    // is registered for it.
    static std::shared_ptr<GraphVariableBase> Create(const TypeInfo& valueType, std::string name);
    // The value types a graph variable may hold, in registration order.
    static std::vector<const TypeInfo*> ValueTypes();
    // What a graph file's type name stands for: an engine object class names
    // a reference to one (the registered holder); any other type itself.
    static const TypeInfo& VariableTypeOf(const TypeInfo& named);
};

} // namespace engine
