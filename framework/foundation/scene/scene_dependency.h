#pragma once
// Which scenes a scene needs loaded with it, and which mock scene stands in
// for each when it is missing.

#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

struct SceneDependency {
    std::string dependencyID_;
    // The scene that must be loaded.
    std::string RealScene;
    // The scene loaded in its place.
    std::string MockScene;

    const std::string& DependencyID() const { return dependencyID_; }

    static void Describe(engine::TypeBuilder<SceneDependency>& t) {
        t.ValueType()
            .Field<&SceneDependency::dependencyID_>("_dependencyID", engine::FieldAccess::Private)
            .Field<&SceneDependency::RealScene>("RealScene")
            .Field<&SceneDependency::MockScene>("MockScene");
    }
};

class SceneDependencyList final : public engine::DataAsset {
public:
    const std::vector<SceneDependency>& SceneDependencies() const { return sceneDependencies_; }
    std::vector<SceneDependency>& SceneDependencies() { return sceneDependencies_; }

    static void Describe(engine::TypeBuilder<SceneDependencyList>& t) {
        t.Base<engine::DataAsset>().Field<&SceneDependencyList::sceneDependencies_>("_sceneDependencies",
                                                                                  engine::FieldAccess::Private);
    }

private:
    std::vector<SceneDependency> sceneDependencies_;
};

} // namespace kestrun
