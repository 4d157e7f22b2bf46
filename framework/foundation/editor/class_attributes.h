#pragma once
// Attributes placed on classes: what the editor offers for creation, a
// script's execution order, a variable's name, an inspector title and the
// retired auto-find search. Inert data in the running game.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/containers/flag_enum.h"

namespace kestrun {

// A data-asset class the editor offers in its create menu.
class CreatableAsset {
public:
    CreatableAsset() = default;
    CreatableAsset(std::string assetPath, std::string name) : AssetPath(std::move(assetPath)), Name(std::move(name)) {}

    // The menu path; also read and written as menuName.
    std::string AssetPath;
    // The file name of a new asset; also read and written as fileName.
    std::string Name;

    const std::string& menuName() const { return AssetPath; }
    void SetMenuName(std::string value) { AssetPath = std::move(value); }
    const std::string& fileName() const { return Name; }
    void SetFileName(std::string value) { Name = std::move(value); }
};

// The execution order the engine gives the class's components.
class ScriptOrder {
public:
    explicit ScriptOrder(int executionOrder) : order(executionOrder) {}
    int order;
};

class VariableNameAttribute {
public:
    explicit VariableNameAttribute(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

// A note field shown as a title at the top of the inspector.
class TopTitleAttribute {};

// Where the retired auto-find looked; a flag set.
enum class AutoFindLocations : int32_t {
    Object = 1,
    Children = 2,
    Parents = 4,
    Scene = 8,
    All = 65535,
};

ENGINE_FLAG_ENUM(AutoFindLocations)
constexpr bool HasLocation(AutoFindLocations set, AutoFindLocations location) { return HasAnyFlag(set, location); }

// Retired: nothing reads it any more; kept so old declarations still build.
class AutoFindAttribute {
public:
    explicit AutoFindAttribute(AutoFindLocations locations) : searchLocations(locations) {}
    AutoFindLocations searchLocations;
};

} // namespace kestrun
