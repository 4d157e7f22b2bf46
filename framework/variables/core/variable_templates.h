#pragma once
// The typed variable templates of one value type, as one list, so that the
// explicit instantiations (and their extern declarations) name the same
// set everywhere:
//
//   KESTRUN_VARIABLE_TEMPLATES(extern, engine::Vector3)   // in a header
//   KESTRUN_VARIABLE_TEMPLATES(, engine::Vector3)         // in the one .cpp
//
// Used inside namespace kestrun, after typed_variable.h.

#define KESTRUN_VARIABLE_TEMPLATES(Prefix, ...)             \
    Prefix template class IVariable<__VA_ARGS__>;           \
    Prefix template class TypedVariableCore<__VA_ARGS__>;   \
    Prefix template class CustomVariable<__VA_ARGS__>;
