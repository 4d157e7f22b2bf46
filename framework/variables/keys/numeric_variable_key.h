#pragma once
// Marks the keys of numeric variables; numeric fields clear any key
// without it.

namespace kestrun {

class INumericVariableKey {
public:
    virtual ~INumericVariableKey() = default;
};

} // namespace kestrun
