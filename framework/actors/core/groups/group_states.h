#pragma once
// States that act on an actor group found through the state's blackboard,
// or on two float variables. Each holds its subscriptions only between
// enter and exit.

#include <memory>

#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/variables/core/variable.h"

namespace kestrun {

class ActorGroup;
class ActorGroupCVK;
class boolCVK;
class floatCVK;

// Begins the group's actors while entered (Begin and Stop directly, no guard).
class ActorGroupActivationState : public MonoStateComponent {
public:
    void SetGroupKey(ActorGroupCVK* key);
    static void Describe(engine::TypeBuilder<ActorGroupActivationState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    ActorGroup* Group() const;

    engine::Ref<ActorGroupCVK> actorGroupCVK_;
    std::shared_ptr<IVariable<engine::Ref<ActorGroup>>> actorGroup_;
};

// Writes a bool from the group's size each time the size changes.
class ActorGroupThresholdSetBoolState : public MonoStateComponent {
public:
    enum class CompareMode : int32_t { LessThan = 0, LessThanOrEqual = 1, Equal = 2, MoreThan = 3, MoreThanOrEqual = 4 };

    void Configure(ActorGroupCVK* group, boolCVK* boolean, CompareMode mode, int checkedCount, bool inverse);
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<ActorGroupThresholdSetBoolState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnCountChanged();
    void Unsubscribe();

    engine::Ref<ActorGroupCVK> actorGroupCVK_;
    std::shared_ptr<IVariable<engine::Ref<ActorGroup>>> actorGroup_;
    engine::Ref<boolCVK> booleanCVK_;
    std::shared_ptr<IVariable<bool>> boolean_;
    CompareMode compareMode_ = CompareMode::LessThanOrEqual;
    int checkedCount_ = 0;
    bool inverse_ = false;
    engine::Ref<ActorGroup> subscribed_;
};

// Stops its actor once the value reaches the compared value.
class ActorStopOnFloatState : public MonoStateComponent {
public:
    void Configure(floatCVK* value, floatCVK* compared);
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<ActorStopOnFloatState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnCompare(float);
    void Unsubscribe();

    engine::Ref<floatCVK> valueCVK_;
    std::shared_ptr<IVariable<float>> value_;
    engine::Ref<floatCVK> comparedCVK_;
    std::shared_ptr<IVariable<float>> compared_;
};

} // namespace kestrun
