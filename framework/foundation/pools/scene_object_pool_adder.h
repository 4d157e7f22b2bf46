#pragma once
// Adds a pool for its template to the global keeper whenever its register
// event is raised (again: the earlier pool is removed first), and removes it
// when the adder is destroyed. The pool's parent is the adder's transform.

#include <memory>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"

namespace kestrun {

// The forced-global variable field that names the keeper; the variable
// fields implement it.
class ISceneObjectPoolKeeperField {
public:
    virtual ~ISceneObjectPoolKeeperField() = default;
    // Resolves and caches the variable (no local blackboard).
    virtual void Get() = 0;
    virtual ISceneObjectPoolKeeper* Value() const = 0;
};

class SceneObjectPoolAdder : public engine::Component {
public:
    void Configure(engine::SceneObject* poolTemplate, std::vector<engine::Ref<engine::SceneObject>> initiallyAdded,
                   int initiallyGeneratedCount, EventSignalContainer<>* registerEvent,
                   std::shared_ptr<ISceneObjectPoolKeeperField> sceneObjectPool);

    void OnGenerate();
    bool IsGenerated() const { return isGenerated_; }

    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<SceneObjectPoolAdder>& t);

private:
    Action<> GenerateAction() { return {this, &SceneObjectPoolAdder::OnGenerate}; }
    ISceneObjectPoolKeeper* Keeper() const { return sceneObjectPool_ ? sceneObjectPool_->Value() : nullptr; }

    engine::Ref<engine::SceneObject> template_;
    std::vector<engine::Ref<engine::SceneObject>> initiallyAdded_;
    int initiallyGeneratedCount_ = 0;
    engine::Ref<EventSignalContainer<>> registerEvent_;
    std::shared_ptr<ISceneObjectPoolKeeperField> sceneObjectPool_;
    bool isGenerated_ = false;
    bool registered_ = false;
};

// Replaces the keeper's pools by the authored set-ups at the game mode's
// greet phase. The game-mode listener base and its controller come with the
// application flow; until then the owner configures the keeper and calls
// OnGameModeGreet.
class SceneObjectPoolOverrider : public engine::Component {
public:
    std::vector<PoolInfo>& PoolSetupList() { return poolSetupList_; }
    void Configure(ISceneObjectPoolKeeper* goPool) { goPool_ = goPool; }
    void OnGameModeGreet(bool wasGreet);

    static void Describe(engine::TypeBuilder<SceneObjectPoolOverrider>& t) {
        t.Base<engine::Component>().Field<&SceneObjectPoolOverrider::poolSetupList_>("_poolSetupList",
                                                                                     engine::FieldAccess::Private);
    }

private:
    std::vector<PoolInfo> poolSetupList_;
    ISceneObjectPoolKeeper* goPool_ = nullptr;
};

} // namespace kestrun
