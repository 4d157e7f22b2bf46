#pragma once
// Creates engine objects by run-time type, for the loader.

#include <string>

namespace engine {

class Object;
struct TypeInfo;

// A new engine-owned object of type, or null with the reason in whyNot
// (abstract, no parameterless constructor, base chain not described).
Object* CreateObjectOfType(const TypeInfo& type, std::string& whyNot);

} // namespace engine
