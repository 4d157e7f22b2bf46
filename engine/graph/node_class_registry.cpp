#include "engine/graph/node_class_registry.h"

#include <map>
#include <utility>

#include "engine/core/types/nearest_names.h"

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

std::vector<NodeClassRegistry::Listed> NodeClassRegistry::All() {
    std::vector<Listed> out;
    for (const auto& [key, entry] : Table()) out.push_back({key.first, key.second, &entry});
    return out;
}

namespace {

std::string Unknown(const char* what, std::string_view name, std::string_view typeArgument, bool nodes) {
    std::vector<std::string> names, arguments;
    for (const auto& [key, entry] : Table()) {
        if ((entry.asNode != nullptr) != nodes) continue;
        if (key.first == name) arguments.push_back(key.second.empty() ? "(none)" : key.second);
        if (names.empty() || names.back() != key.first) names.push_back(key.first);
    }
    if (!arguments.empty()) {
        std::string text = std::string(what) + " '" + std::string(name) + "' has no type argument '" +
                           std::string(typeArgument) + "' (it takes:";
        for (const std::string& argument : arguments) text += " " + argument;
        return text + ")";
    }
    return "unknown " + std::string(what) + " '" + std::string(name) + "'" + NearestSuffix(NearestNames(name, names));
}

} // namespace

std::string NodeClassRegistry::UnknownNodeMessage(std::string_view name, std::string_view typeArgument) {
    return Unknown("node class", name, typeArgument, true);
}

std::string NodeClassRegistry::UnknownTaskMessage(std::string_view name) { return Unknown("task class", name, {}, false); }

std::string NodeClassRegistry::NameOf(std::string_view name, std::string_view typeArgument) {
    if (typeArgument.empty()) return std::string(name);
    return std::string(name) + "<" + std::string(typeArgument) + ">";
}

} // namespace engine
