#pragma once
// Set-up assets of the persistent singletons, kept in the resources folder
// "SingletonSetup": per singleton type, whether it is made as a new object
// with the component or cloned from a template object.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

enum class SingletonInstanceType : int32_t { Component = 0, Template = 1 };

struct SingletonInfo {
    // The short name of the singleton class, the lookup key.
    std::string Type;
    SingletonInstanceType InstanceType = SingletonInstanceType::Component;
    // The content path of the template cloned when InstanceType is Template.
    // Read when the singleton is made, not with the set-up: a set-up may list
    // singletons of types a program never registers or asks for.
    std::optional<std::string> Template;

    bool InstanceTypeIsTemplate() const { return InstanceType == SingletonInstanceType::Template; }
    // The template's root, loaded on first use; null when none is named or it cannot be read.
    engine::SceneObject* LoadTemplate() const;
    // "(" + Type + "," + instance type name + "," + template text + ")".
    std::string ToString() const;

    static void Describe(engine::TypeBuilder<SingletonInfo>& t);
};

class SingletonSetup : public engine::DataAsset {
public:
    std::vector<SingletonInfo> Infos;
    // Authoring aid; the singletons read Infos.
    engine::OrderedMap<std::string, SingletonInfo> InfoDictionary;

    static constexpr const char* kResourcesLocation = "SingletonSetup";

    static void Describe(engine::TypeBuilder<SingletonSetup>& t);
};

// Registers the set-up types and the instance type's names (once).
void RegisterSingletonSetupTypes();

} // namespace kestrun
