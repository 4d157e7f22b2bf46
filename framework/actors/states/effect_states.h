#pragma once
// Effects: states that a source main applies to a target main. EffectState
// is the state-asset form, MonoEffectState the scene-component form; both
// keep their participants in one EffectParticipants record.
//
//   effect->SetSource(attacker);   // an actor also sets SourceActor and
//   effect->SetTarget(victim);     // SourceBlackboard; a plain main keeps
//                                  // the ones set before
//
// PositionalEffectState adds where and how the effect struck (the
// foundation's PositionalEffectData, a run-time record);
// RegisterableInstantEffect calls its registered callback when an actor
// enters it.

#include <vector>

#include "engine/core/interface_ref.h"
#include "engine/core/object.h"
#include "engine/core/type_builder.h"
#include "engine/math/vector3.h"
#include "framework/actors/core/actor_state_asset.h"
#include "framework/actors/core/mono_state_component.h"
#include "framework/fields/effect_state.h"
#include "framework/foundation/events/action.h"
#include "framework/foundation/events/interaction_args.h"

namespace kestrun {

// The tag keys and the two participants of one effect.
class EffectParticipants {
public:
    const EffectTagSet& Tags();
    IMainBehaviour* Source() const { return _source.get(); }
    IMainBehaviour* Target() const { return _target.get(); }
    void SetSource(IMainBehaviour* source) { Store(source, _source, _sourceActor, _sourceBlackboard); }
    void SetTarget(IMainBehaviour* target) { Store(target, _target, _targetActor, _targetBlackboard); }

    std::vector<engine::Ref<GenericKey>> _tags;
    engine::InterfaceRef<IVariableBlackboard> _sourceBlackboard;
    engine::InterfaceRef<IActor> _sourceActor;
    engine::InterfaceRef<IVariableBlackboard> _targetBlackboard;
    engine::InterfaceRef<IActor> _targetActor;

    static void Describe(engine::TypeBuilder<EffectParticipants>& t);

private:
    static void Store(IMainBehaviour* main, engine::InterfaceRef<IMainBehaviour>& slot,
                      engine::InterfaceRef<IActor>& actor, engine::InterfaceRef<IVariableBlackboard>& blackboard);

    EffectTagSet _tagSet;
    bool _tagsCreated = false;
    engine::InterfaceRef<IMainBehaviour> _source;
    engine::InterfaceRef<IMainBehaviour> _target;
};

// The IEffectState members over an EffectParticipants, for both forms.
#define KESTRUN_EFFECT_STATE_MEMBERS(MainOf)                                                                  \
    IMainBehaviour* Main() const override { return MainOf::Main(); }                                           \
    const EffectTagSet& Tags() override { return _effect.Tags(); }                                             \
    IMainBehaviour* Source() const override { return _effect.Source(); }                                       \
    void SetSource(IMainBehaviour* source) override { _effect.SetSource(source); }                             \
    IMainBehaviour* Target() const override { return _effect.Target(); }                                       \
    void SetTarget(IMainBehaviour* target) override { _effect.SetTarget(target); }                             \
    IVariableBlackboard* SourceBlackboard() const override { return _effect._sourceBlackboard.get(); }         \
    void SetSourceBlackboard(IVariableBlackboard* blackboard) override { _effect._sourceBlackboard = blackboard; } \
    IActor* SourceActor() const override { return _effect._sourceActor.get(); }                                \
    void SetSourceActor(IActor* actor) override { _effect._sourceActor = actor; }                              \
    IVariableBlackboard* TargetBlackboard() const override { return _effect._targetBlackboard.get(); }         \
    void SetTargetBlackboard(IVariableBlackboard* blackboard) override { _effect._targetBlackboard = blackboard; } \
    IActor* TargetActor() const override { return _effect._targetActor.get(); }                                \
    void SetTargetActor(IActor* actor) override { _effect._targetActor = actor; }                              \
    EffectParticipants& Participants() { return _effect; }

class EffectState : public ActorState, public IEffectState {
public:
    KESTRUN_EFFECT_STATE_MEMBERS(ActorState)

    static void Describe(engine::TypeBuilder<EffectState>& t);

private:
    EffectParticipants _effect;
};

class MonoEffectState : public MonoStateComponent, public IEffectState {
public:
    KESTRUN_EFFECT_STATE_MEMBERS(MonoStateComponent)

    static void Describe(engine::TypeBuilder<MonoEffectState>& t);

private:
    EffectParticipants _effect;
};

#undef KESTRUN_EFFECT_STATE_MEMBERS

class PositionalEffectState : public EffectState {
public:
    const PositionalEffectData& PositionalData() const { return _data; }
    void SetPositionalData(const PositionalEffectData& data) { _data = data; }
    engine::Vector3 SourcePoint() const { return _data.SourcePoint; }
    void SetSourcePoint(engine::Vector3 point) { _data.SourcePoint = point; }
    engine::Collider* SourceCollider() const { return _data.SourceCollider; }
    void SetSourceCollider(engine::Collider* collider) { _data.SourceCollider = collider; }
    engine::Collider* OtherCollider() const { return _data.OtherCollider; }
    void SetOtherCollider(engine::Collider* collider) { _data.OtherCollider = collider; }
    engine::Vector3 Point() const { return _data.Point; }
    void SetPoint(engine::Vector3 point) { _data.Point = point; }
    engine::Vector3 EffectDirection() const { return _data.EffectDirection; }
    void SetEffectDirection(engine::Vector3 direction) { _data.EffectDirection = direction; }

    static void Describe(engine::TypeBuilder<PositionalEffectState>& t);

private:
    PositionalEffectData _data;
};

class RegisterableInstantEffect : public PositionalEffectState {
public:
    // Registered by whoever uses the effect; called when an actor enters.
    Action<RegisterableInstantEffect*> onEffect;

    static void Describe(engine::TypeBuilder<RegisterableInstantEffect>& t) { t.Base<PositionalEffectState>(); }

protected:
    void OnActorEnter() override;
};

void RegisterEffectStateTypes();

} // namespace kestrun
