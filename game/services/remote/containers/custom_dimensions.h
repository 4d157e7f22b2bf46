#pragma once
// The design-event analytics service's three custom dimensions, as the
// remote-data containers set them. The analytics layer installs the
// service's side; until then (and after the engine's reset) a dimension is
// only logged: "KEST_VORNSUITE: custom dimension 1 = LevelVariation_2".

#include <memory>
#include <string>

namespace game {

class ICustomDimensions {
public:
    virtual ~ICustomDimensions() = default;
    // index is 1, 2 or 3.
    virtual void SetCustomDimension(int index, const std::string& text) = 0;
};

class CustomDimensions {
public:
    CustomDimensions() = delete;

    static void Install(std::shared_ptr<ICustomDimensions> service);
    static void Set(int index, const std::string& text);
    static void ResetState() { service_ = nullptr; }

private:
    static inline std::shared_ptr<ICustomDimensions> service_;
};

} // namespace game
