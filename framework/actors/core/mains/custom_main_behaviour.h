/*
 * Fixes the order of a main's life cycle in its public overrides and leaves the content to
 * protected virtuals with harmless defaults. A subclass overrides the hooks rather than
 * InitializeIfNot, BeginIfNot or StopIfNot, which keep the inherited flags and events in step. The
 * blackboard and pool member are optional, and both are tested for null before use.
 */
#pragma once
// The ready base for mains that are neither actors nor units: a blackboard
// of its own, a stop action, and four hooks (OnInitialize, OnBegin, OnStop,
// OnBeingDestroyed). The UI panel is such a main.

#include <string>

#include "engine/core/containers/ordered_set.h"
#include "framework/actors/core/mains/main_behaviour.h"
#include "framework/blackboards/core/variable_blackboard_owner.h"

namespace kestrun {

class BaseVariableBlackboard;
class GOPoolMember;

class CustomMainBehaviour : public MainBehaviour, public IVariableBlackboardOwner {
public:
    // The values are written out, so a new action added between two others does not renumber them.
    enum class StopActions : int32_t { Nothing = 0, ReturnPool = 1, SetActiveFalse = 2 };

    bool OwnsBlackboard() const override { return true; }
    MainTypes MainType() const override { return MainTypes::Custom; }
    IScriptableObjectPool* SOPool() const override;
    ISceneObjectPoolKeeper* GOPool() const override;
    void InitializeIfNot() override;
    void BeginIfNot() override;
    void StopIfNot() override;
    const engine::OrderedSet<std::string>& Tags() const override { return tags_; }

    IVariableBlackboard* VariableBlackboard() const override;
    void PrepareBlackboardIfNot() override;
    // Reports the setting alone: with no pool member set this is still true, and a stop returns
    // nothing.
    bool IsReturnToPoolOnStop() const { return stopActions_ == StopActions::ReturnPool; }

    void SetBlackboard(BaseVariableBlackboard* blackboard);
    void SetStopActions(StopActions actions) { stopActions_ = actions; }
    void SetPoolMember(GOPoolMember* member);

    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<CustomMainBehaviour>& t);


protected:
    // Its result replaces the whole tag set during initialisation; until then Tags() is empty.
    virtual engine::OrderedSet<std::string> OnCreateTagSet() { return {}; }
    virtual void OnInitialize() {}
    virtual void OnBegin() {}
    virtual void OnStop() {}
    virtual void OnBeingDestroyed() {}
    // An override should call this or clear isRunning_ itself, or listeners of onDestroyMain still
    // see the main as running.
    virtual void OnDestroyWhileRunning() { isRunning_ = false; }
    virtual void OnDestroyWhileNotRunning() {}

private:
    engine::Ref<BaseVariableBlackboard> blackboard_;
    StopActions stopActions_ = StopActions::Nothing;
    engine::Ref<GOPoolMember> poolMember_;
    engine::OrderedSet<std::string> tags_;
};

} // namespace kestrun
