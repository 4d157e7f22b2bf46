#pragma once
// Anything that names a variable by a text id.

#include <string>

namespace kestrun {

class IStringKeyProvider {
public:
    virtual ~IStringKeyProvider() = default;

    virtual std::string StringID() const = 0;
    // Replaces the id while content is edited.
    virtual void SetIDEditor(const std::string& id) = 0;
};

} // namespace kestrun
