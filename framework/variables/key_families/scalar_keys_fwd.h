#pragma once
// The scalar key classes (bool, string, float, int and their lists) by
// name only, for a header that holds a handle to a key. The lists below are
// the ones scalar_keys.h makes its classes from.

// Made in scalar_keys.cpp (vtables, the typed templates of each value type)
// and scalar_key_types.cpp (the descriptions of the classes and of their
// value types, and the registration, RegisterScalarKeys).
#define KESTRUN_PARSING_KEYS(X)                                                     \
    X(boolCVK, PLAIN, (ParsingKey<bool, &ParseBool>))                               \
    X(stringCVK, FIELD, (ParsingKey<std::string, &ParseText>))                      \
    X(ListfloatCVK, PLAIN, (ParsingListKey<float, &ParseFloat>))                    \
    X(ListintCVK, PLAIN, (ParsingListKey<int, &ParseInt>))                          \
    X(ListstringCVK, PLAIN, (ParsingListKey<std::string, &ParseText>))
// The numeric keys: their classes are written out in scalar_keys.h.
#define KESTRUN_NUMERIC_KEYS(X) X(floatCVK, FIELD, (ParsingKey<float, &ParseFloat>)) X(intCVK, PLAIN, (ParsingKey<int, &ParseInt>))

#ifndef KESTRUN_DECLARE_KEY_NAME
#define KESTRUN_DECLARE_KEY_NAME(Name, ...) class Name;
#endif

namespace kestrun {
KESTRUN_PARSING_KEYS(KESTRUN_DECLARE_KEY_NAME)
KESTRUN_NUMERIC_KEYS(KESTRUN_DECLARE_KEY_NAME)
} // namespace kestrun
