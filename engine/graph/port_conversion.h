#pragma once
// Which value outputs may feed which value inputs, and the conversion of a
// pulled value. An output of type S feeds an input of type T when S is T,
// when S upcasts to T (engine references and shared objects to a base or an
// implemented interface), when T is the "any object" type and S a reference
// type, when S is "any object" (read back by exact type), or when a
// conversion was registered for the pair (a list to its list interface).

#include "engine/core/types/type_info.h"

namespace engine {

using PortConversion = void (*)(const void* source, void* target);

bool CanConnectPorts(const TypeInfo& from, const TypeInfo& to);
// target holds to's default; a value that does not fit leaves it so.
void ConvertPortValue(const TypeInfo& from, const void* source, const TypeInfo& to, void* target);
void RegisterPortConversion(const TypeInfo& from, const TypeInfo& to, PortConversion conversion);

// None: a null engine reference, shared object or "any object".
bool IsNoneValue(const TypeInfo& type, const void* value);

} // namespace engine
