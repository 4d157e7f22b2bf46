#pragma once
// Short type names of engine objects ("Transform", "List`1"), as log lines
// print them. The run-time type registry sets authored names; otherwise the
// name comes from the compiler's type information.

#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class TypeNames {
public:
    static std::string_view Of(std::type_index type);
    static void Set(std::type_index type, std::string_view name);
    // The compiler's full spelling ("kestrun::EventSignalContainer<>"), for errors.
    static std::string Readable(std::type_index type);
};

} // namespace engine
