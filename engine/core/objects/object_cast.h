#pragma once
// The engine object inside an instance that TypeInfo::create made.

namespace engine {

class Object;
struct TypeInfo;

// Walks the described bases up to a class the engine knows, converting the
// pointer at each step, so that a class whose first base is not the engine
// object works too. Null when no engine base is reached.
Object* AsObject(const TypeInfo& type, void* instance);

} // namespace engine
