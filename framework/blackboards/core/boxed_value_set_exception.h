#pragma once
// The error of a boxed value that could not be set on a key's variable.
// Nothing in the blackboards raises it; callers that report such a fault do.

#include <string>
#include <utility>

#include "engine/core/diagnostics/errors.h"

namespace kestrun {

class BoxedValueSetException : public engine::EngineError {
public:
    explicit BoxedValueSetException(std::string keyID)
        : engine::EngineError("Boxed Value Is has Problem" + keyID), KeyID(std::move(keyID)) {}

    std::string KeyID;
};

} // namespace kestrun
