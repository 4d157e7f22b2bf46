#pragma once
// The light main: tags, a pool member and a movement transform, no
// blackboard and no running-state list. States run on it through their
// unit hooks; its update-provider subscriptions go to the global updater.
//
//   unit->InitializeIfNot();  // tags, the two global pool fields, OnInitialize
//   unit->BeginIfNot();       // OnBegin, running, onMainBegin
//
// Nothing begins a unit by itself: groups, relation states, game-mode
// phases and content drive it.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/containers/ordered_set.h"
#include "engine/core/scene/transform.h"
#include "framework/actors/core/mains/main_behaviour.h"
#include "framework/foundation/services/frame_events.h"
#include "framework/foundation/services/update_behaviour.h"
#include "framework/variables/core/main_kinds.h"

namespace kestrun {

class BlackboardKey;
class GOPoolMember;
class IEffectState;
class IScriptableObjectPoolCVK;
class ISceneObjectPoolKeeperCVK;
struct UnitPoolFields;

class Unit : public MainBehaviour,
             public IUnit,
             public IUpdateBehaviour,
             public IFixedUpdateBehaviour,
             public ILateUpdateBehaviour {
public:
    Unit();
    ~Unit() override;

    bool OwnsBlackboard() const override { return false; }
    MainTypes MainType() const override { return MainTypes::Unit; }
    IScriptableObjectPool* SOPool() const override;
    ISceneObjectPoolKeeper* GOPool() const override;
    void InitializeIfNot() override;
    void BeginIfNot() override;
    void StopIfNot() override;
    const engine::OrderedSet<std::string>& Tags() const override { return tags_; }
    engine::Transform* MovementTransform() const override { return mainTransform_.get(); }
    void SetMovementTransform(engine::Transform* transform) override { mainTransform_ = transform; }

    GOPoolMember* PoolMember() const override;
    virtual void AddEffect(IEffectState* effect) { effects_.push_back(effect); }
    // Drops the last entry of the effect; nothing reads the list yet.
    virtual void RemoveEffect(IEffectState* effect);
    // Forwarded to the global updater: the unit runs nothing per frame itself.
    void SubscribeOnUpdate(Action<> action) override;
    void UnsubscribeOnUpdate(const Action<>& action) override;
    void SubscribeOnFixedUpdate(Action<> action) override;
    void UnsubscribeOnFixedUpdate(const Action<>& action) override;
    void SubscribeOnLateUpdate(Action<> action) override;
    void UnsubscribeOnLateUpdate(const Action<>& action) override;

    std::vector<std::string>& tagSetup() { return tagSetup_; }
    void SetPoolMember(GOPoolMember* member);
    // The pool fields' keys and the global blackboard they are read from;
    // the fields are global whatever is set.
    void SetPoolFields(IScriptableObjectPoolCVK* soPool, ISceneObjectPoolKeeperCVK* goPool,
                       BlackboardKey* blackboard = nullptr);

    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<Unit>& t);


protected:
    virtual void OnInitialize() {}
    virtual void OnBegin() {}
    virtual void OnStop() {}
    virtual void OnUnitDestroy() {}

private:
    // Subscriptions go to the global updater: this main runs nothing per frame itself.
    FrameEvents frameEvents_{FrameEvents::Route::Global};
    engine::OrderedSet<std::string> tags_;
    std::vector<std::string> tagSetup_;
    engine::Ref<GOPoolMember> poolMember_;
    std::vector<IEffectState*> effects_;
    UnitPoolFields& Pools() const;
    // The pool fields live in storage of the unit's own (their key classes
    // are a heavy include), so that they are authored as its fields.
    static constexpr size_t kPoolFieldsBytes = 256;
    alignas(8) std::byte pools_[kPoolFieldsBytes];
    engine::Ref<engine::Transform> mainTransform_;
};

// A plain tagged, poolable main for states to run on.
class EmptyUnit : public Unit {
public:
    static void Describe(engine::TypeBuilder<EmptyUnit>& t) { t.Base<Unit>(); }
};

class MonoStateComponent;

// One state run once at initialisation, one state held while running.
class ZidazizUnit : public Unit {
public:
    void SetInitializeState(MonoStateComponent* state);
    void SetRunningState(MonoStateComponent* state);

    static void Describe(engine::TypeBuilder<ZidazizUnit>& t);

protected:
    void OnInitialize() override;
    void OnBegin() override;
    void OnStop() override;

private:
    engine::Ref<MonoStateComponent> initializeState_;
    engine::Ref<MonoStateComponent> runningState_;
};

} // namespace kestrun
