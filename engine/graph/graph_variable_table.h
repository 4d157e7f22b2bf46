#pragma once
// The graph variable class made for a value type known only at run time
// (a blackboard's add by name and type, a graph file's variable list).
// C++ cannot instantiate a template for a type named at run time, so each
// value type is registered once; a later registration of the same type
// replaces the maker (the framework registers variables that also answer
// its own variable interfaces).

#include <memory>
#include <string>

#include "engine/core/type_registry.h"
#include "engine/graph/graph_variable.h"

namespace engine {

class GraphVariableTable {
public:
    GraphVariableTable() = delete;

    using Maker = std::shared_ptr<GraphVariableBase> (*)(std::string name);

    template <class T>
    static void Register() {
        Add(TypeOf<T>(), [](std::string name) -> std::shared_ptr<GraphVariableBase> {
            return std::make_shared<GraphVariable<T>>(std::move(name));
        });
    }
    static void Add(const TypeInfo& valueType, Maker maker);

    // A new variable of valueType holding its default; null when no class
    // is registered for it.
    static std::shared_ptr<GraphVariableBase> Create(const TypeInfo& valueType, std::string name);
};

} // namespace engine
