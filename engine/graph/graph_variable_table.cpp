#include "engine/graph/graph_variable_table.h"

#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<const TypeInfo*, GraphVariableTable::Maker>& Makers() {
    static std::unordered_map<const TypeInfo*, GraphVariableTable::Maker> makers;
    return makers;
}

std::vector<const TypeInfo*>& Order() {
    static std::vector<const TypeInfo*> order;
    return order;
}

void Remember(const TypeInfo& valueType) {
    for (const TypeInfo* known : Order())
        if (known == &valueType) return;
    Order().push_back(&valueType);
}

} // namespace

void GraphVariableTable::Add(const TypeInfo& valueType, Maker maker) {
    Makers()[&valueType] = maker;
    Remember(valueType);
}

void GraphVariableTable::AddIfMissing(const TypeInfo& valueType, Maker maker) {
    Makers().emplace(&valueType, maker);
    Remember(valueType);
}

std::vector<const TypeInfo*> GraphVariableTable::ValueTypes() { return Order(); }

const TypeInfo& GraphVariableTable::VariableTypeOf(const TypeInfo& named) {
    if (!named.isEngineObject) return named;
    for (const TypeInfo* known : Order())
        if (known->holder == Holder::EngineRef && &known->Declared() == &named) return *known;
    return named;
}

std::shared_ptr<GraphVariableBase> GraphVariableTable::Create(const TypeInfo& valueType, std::string name) {
    auto found = Makers().find(&valueType);
    if (found == Makers().end()) return nullptr;
    std::shared_ptr<GraphVariableBase> made = found->second(name);
    made->SetGraphName(std::move(name));
    return made;
}

} // namespace engine
