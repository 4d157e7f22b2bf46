/*
 * Turns C++ type information into the short names kept in one process-wide table. A lookup
 * demangles and shortens a name the first time a type is asked for and then serves the stored
 * text. A name set explicitly overwrites whatever the table holds for that type.
 */
#include "engine/core/types/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<std::type_index, std::string>& Names() {
    static std::unordered_map<std::type_index, std::string> names;
    return names;
}

std::string Demangled(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer is released with free. If
    // demangling fails, the mangled text is returned instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

// "ns::Outer<ns::Arg, int>" -> "Outer`2"; "ns::Plain" -> "Plain".
std::string ShortName(const char* mangled) {
    std::string full = Demangled(mangled);
    size_t open = full.find('<');
    std::string head = full.substr(0, open);
    size_t colon = head.rfind("::");
    std::string name = colon == std::string::npos ? head : head.substr(colon + 2);
    if (open == std::string::npos) return name;
    int depth = 0, params = 1;
    // Only commas at depth 1 separate this template's own arguments: "Map<int, Pair<a, b>>" counts
    // one comma and gives "Map`2".
    for (size_t i = open; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (c == ',' && depth == 1) ++params;
    }
    return name + "`" + std::to_string(params);
}

} // namespace

std::string_view TypeNames::Of(std::type_index type) {
    auto& names = Names();
    auto it = names.find(type);
    // The returned view points into the table's string, which later insertions leave in place but
    // a later Set for the same type rewrites.
    if (it == names.end()) it = names.emplace(type, ShortName(type.name())).first;
    return it->second;
}

std::string TypeNames::Readable(std::type_index type) { return Demangled(type.name()); }

void TypeNames::Set(std::type_index type, std::string_view name) { Names()[type] = std::string(name); }

} // namespace engine
