#include "engine/graph/node_class_registry.h"

#include <map>
#include <utility>

namespace engine {
namespace {

using Key = std::pair<std::string, std::string>;

std::map<Key, NodeClassRegistry::Entry, std::less<>>& Table() {
    static std::map<Key, NodeClassRegistry::Entry, std::less<>> table;
    return table;
}

} // namespace

const NodeClassRegistry::Entry* NodeClassRegistry::Find(std::string_view name, std::string_view typeArgument) {
    auto found = Table().find(Key(name, typeArgument));
    return found == Table().end() ? nullptr : &found->second;
}

void NodeClassRegistry::Add(std::string_view name, std::string_view typeArgument, Entry entry) {
    Table()[Key(name, typeArgument)] = entry;
}

std::string NodeClassRegistry::NameOf(std::string_view name, std::string_view typeArgument) {
    if (typeArgument.empty()) return std::string(name);
    return std::string(name) + "<" + std::string(typeArgument) + ">";
}

} // namespace engine
