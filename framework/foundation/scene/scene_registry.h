#pragma once
// Which scenes are loaded, by name: every scene that wants to be found
// carries one SceneRegistry, which registers the scene's name while it
// exists. A mock scene's registry registers under the name of the real
// scene it stands in for, so a dependency is met by either.

#include <string>
#include <string_view>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class SceneRegistry final : public engine::Component {
public:
    static constexpr const char* kClearingLog = "Clearing Scene Registries";

    static bool ContainsScene(std::string_view sceneName);

    bool IsMockScene() const { return isMockScene_; }
    void SetMockScene(bool isMock, std::string realSceneName) {
        isMockScene_ = isMock;
        realSceneName_ = std::move(realSceneName);
    }
    // The name this registry registers under.
    std::string RegisteredName() const;

    // Forgets every registry (tests, process reset).
    static void ResetState();

    static void Describe(engine::TypeBuilder<SceneRegistry>& t) {
        t.Base<engine::Component>()
            .Field<&SceneRegistry::isMockScene_>("_isMockScene", engine::FieldAccess::Private)
            .Field<&SceneRegistry::realSceneName_>("_realSceneName", engine::FieldAccess::Private);
    }

protected:
    // A second registry under a registered name is refused with a warning,
    // and its destruction leaves the first registered.
    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;
    // The table is cleared once, by the first registry told of the quit.
    void OnApplicationQuit() override;

private:
    static engine::OrderedMap<std::string, engine::Ref<SceneRegistry>>& Registries();

    bool isMockScene_ = false;
    std::string realSceneName_;
    std::string registeredKey_;
    bool registered_ = false;
    static inline bool clearedOnQuit_ = false;
};

} // namespace kestrun
