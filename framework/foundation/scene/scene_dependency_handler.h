#pragma once
// Lets a scene that needs other scenes be opened or started alone: at
// creation it checks its dependencies against the scene registry and, when
// one is missing, loads the mock scenes of all of them (the first in single
// mode, replacing everything) and then its own scene again, additively.
// The mock scenes register under the real names, so the second time the
// handler finds everything and loads nothing.
//
// A mock scene that does not register under its real name would make the
// reload repeat for ever; the second round of the same scene is refused
// with an error instead.

#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/scene/scene_dependency.h"

namespace kestrun {

class SceneDependencyHandler final : public engine::Component {
public:
    // Asks the engine for the pending mock scenes, then the reloaded scene.
    static void MockSceneDependencies();

    void SetSceneDependencyList(SceneDependencyList* list) { sceneDependencyList_ = list; }
    bool ShowCheckoutLogs() const { return showCheckoutLogs_; }
    void SetShowCheckoutLogs(bool show) { showCheckoutLogs_ = show; }

    static void ResetState();

    static void Describe(engine::TypeBuilder<SceneDependencyHandler>& t) {
        t.Base<engine::Component>()
            .Field<&SceneDependencyHandler::sceneDependencyList_>("_sceneDependencyList",
                                                                  engine::FieldAccess::Private)
            .Field<&SceneDependencyHandler::showCheckoutLogs_>("_showCheckoutLogs", engine::FieldAccess::Private);
    }

protected:
    void Awake() override;

private:
    static inline std::vector<SceneDependency> MockLoadList_;
    static inline std::string ReloadedScene_;
    // The scene whose mock round was asked for and has not come back yet.
    static inline std::string pendingReload_;

    engine::Ref<SceneDependencyList> sceneDependencyList_;
    bool showCheckoutLogs_ = true;
};

} // namespace kestrun
