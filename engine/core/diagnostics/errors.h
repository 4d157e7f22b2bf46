#pragma once
// The one exception family of the engine. Framework code throws these where an
// operation "raises an error to the caller"; tests check the kind and the text.

#include <stdexcept>
#include <string>

namespace engine {

class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

#define ENGINE_ERROR_KIND(Name, Base)                                         \
    class Name : public Base {                                                \
    public:                                                                   \
        using Base::Base;                                                     \
    };

ENGINE_ERROR_KIND(NullReferenceError, EngineError)
ENGINE_ERROR_KIND(InvalidCastError, EngineError)
ENGINE_ERROR_KIND(ArgumentError, EngineError)
ENGINE_ERROR_KIND(ArgumentNullError, ArgumentError)
ENGINE_ERROR_KIND(ArgumentOutOfRangeError, ArgumentError)
ENGINE_ERROR_KIND(KeyNotFoundError, EngineError)
ENGINE_ERROR_KIND(DuplicateKeyError, ArgumentError)
ENGINE_ERROR_KIND(IndexOutOfRangeError, EngineError)
ENGINE_ERROR_KIND(FormatError, EngineError)
ENGINE_ERROR_KIND(InvalidOperationError, EngineError)
ENGINE_ERROR_KIND(NotSupportedError, EngineError)

#undef ENGINE_ERROR_KIND

} // namespace engine
