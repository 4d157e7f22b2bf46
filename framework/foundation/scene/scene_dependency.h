#pragma once
// Which scenes a scene needs loaded with it, and which mock scene stands in
// for each when it is missing.

#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/type_builder.h"

namespace kestrun {

struct SceneDependency {
    std::string _dependencyID;
    // The scene that must be loaded.
    std::string RealScene;
    // The scene loaded in its place.
    std::string MockScene;

    const std::string& DependencyID() const { return _dependencyID; }

    static void Describe(engine::TypeBuilder<SceneDependency>& t) {
        t.ValueType()
            .Field<&SceneDependency::_dependencyID>("_dependencyID", engine::FieldAccess::Private)
            .Field<&SceneDependency::RealScene>("RealScene")
            .Field<&SceneDependency::MockScene>("MockScene");
    }
};

class SceneDependencyList final : public engine::DataAsset {
public:
    const std::vector<SceneDependency>& SceneDependencies() const { return _sceneDependencies; }
    std::vector<SceneDependency>& SceneDependencies() { return _sceneDependencies; }

    static void Describe(engine::TypeBuilder<SceneDependencyList>& t) {
        t.Base<engine::DataAsset>().Field<&SceneDependencyList::_sceneDependencies>("_sceneDependencies",
                                                                                  engine::FieldAccess::Private);
    }

private:
    std::vector<SceneDependency> _sceneDependencies;
};

} // namespace kestrun
