/*
 * Declares the effect states and the record they delegate to. A macro writes the same IEffectState
 * members into the asset form and the component form, since the two have different bases; each
 * member forwards to the effect's own EffectParticipants. Setting a main can also fill in its
 * actor and blackboard, which the separate setters can then replace. The positional classes build
 * on the asset form and add strike data and a callback.
 */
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

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "framework/actors/core/machines/actor_state_asset.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/switch_fields/effect_state.h"
#include "framework/foundation/events/action.h"
#include "framework/foundation/events/interaction_args.h"

namespace kestrun {

// The tag keys and the two participants of one effect.
class EffectParticipants {
public:
    // Not const, because the first call copies tags_ into tagSet_. Changes made to tags_ after
    // that call do not reach the set.
    const EffectTagSet& Tags();
    IMainBehaviour* Source() const { return source_.get(); }
    IMainBehaviour* Target() const { return target_.get(); }
    // Both setters share Store and differ in the slots they hand over. An actor given here
    // overwrites a blackboard or actor set on its own before, so a custom blackboard has to be set
    // after the main.
    void SetSource(IMainBehaviour* source) { Store(source, source_, sourceActor_, sourceBlackboard_); }
    void SetTarget(IMainBehaviour* target) { Store(target, target_, targetActor_, targetBlackboard_); }

    // The one registered field of this record; Tags() reads it once.
    std::vector<engine::Ref<GenericKey>> tags_;
    // These four are public because the macro's setters write them directly, without touching
    // source_ or target_. The main and its actor can therefore differ: SetSourceActor alone leaves
    // Source() unchanged.
    engine::InterfaceRef<IVariableBlackboard> sourceBlackboard_;
    engine::InterfaceRef<IActor> sourceActor_;
    engine::InterfaceRef<IVariableBlackboard> targetBlackboard_;
    engine::InterfaceRef<IActor> targetActor_;

    static void Describe(engine::TypeBuilder<EffectParticipants>& t);

private:
    // The slots come in as references, so one body serves source and target. Actor and blackboard
    // change together, or not at all when the main is no actor.
    static void Store(IMainBehaviour* main, engine::InterfaceRef<IMainBehaviour>& slot,
                      engine::InterfaceRef<IActor>& actor, engine::InterfaceRef<IVariableBlackboard>& blackboard);

    // Built from tags_ on the first Tags() call and kept for the life of the record.
    EffectTagSet tagSet_;
    bool tagsCreated_ = false;
    engine::InterfaceRef<IMainBehaviour> source_;
    engine::InterfaceRef<IMainBehaviour> target_;
};

// The IEffectState members over an EffectParticipants, for both forms.
#define KESTRUN_EFFECT_STATE_MEMBERS(MainOf)                                                                  \
    IMainBehaviour* Main() const override { return MainOf::Main(); }                                           \
    const EffectTagSet& Tags() override { return effect_.Tags(); }                                             \
    IMainBehaviour* Source() const override { return effect_.Source(); }                                       \
    void SetSource(IMainBehaviour* source) override { effect_.SetSource(source); }                             \
    IMainBehaviour* Target() const override { return effect_.Target(); }                                       \
    void SetTarget(IMainBehaviour* target) override { effect_.SetTarget(target); }                             \
    IVariableBlackboard* SourceBlackboard() const override { return effect_.sourceBlackboard_.get(); }         \
    void SetSourceBlackboard(IVariableBlackboard* blackboard) override { effect_.sourceBlackboard_ = blackboard; } \
    IActor* SourceActor() const override { return effect_.sourceActor_.get(); }                                \
    void SetSourceActor(IActor* actor) override { effect_.sourceActor_ = actor; }                              \
    IVariableBlackboard* TargetBlackboard() const override { return effect_.targetBlackboard_.get(); }         \
    void SetTargetBlackboard(IVariableBlackboard* blackboard) override { effect_.targetBlackboard_ = blackboard; } \
    IActor* TargetActor() const override { return effect_.targetActor_.get(); }                                \
    void SetTargetActor(IActor* actor) override { effect_.targetActor_ = actor; }                              \
    EffectParticipants& Participants() { return effect_; }

class EffectState : public ActorState, public IEffectState {
public:
    // The macro argument names the base whose Main() is called. The qualified call is needed: a
    // plain Main() would call the override itself again without end.
    KESTRUN_EFFECT_STATE_MEMBERS(ActorState)

    static void Describe(engine::TypeBuilder<EffectState>& t);

private:
    // Held by value, so each effect instance has participants and a tag set of its own.
    EffectParticipants effect_;
};

class MonoEffectState : public MonoStateComponent, public IEffectState {
public:
    // Same members as in EffectState, with Main() taken from the component base instead.
    KESTRUN_EFFECT_STATE_MEMBERS(MonoStateComponent)

    static void Describe(engine::TypeBuilder<MonoEffectState>& t);

private:
    EffectParticipants effect_;
};

#undef KESTRUN_EFFECT_STATE_MEMBERS

// Keeps one data record that can be replaced whole or changed field by field.
class PositionalEffectState : public EffectState {
public:
    const PositionalEffectData& PositionalData() const { return data_; }
    // Overwrites all the fields at once, so values from the single setters below must be set after
    // this call to last.
    void SetPositionalData(const PositionalEffectData& data) { data_ = data; }
    engine::Vector3 SourcePoint() const { return data_.SourcePoint; }
    void SetSourcePoint(engine::Vector3 point) { data_.SourcePoint = point; }
    engine::Collider* SourceCollider() const { return data_.SourceCollider; }
    void SetSourceCollider(engine::Collider* collider) { data_.SourceCollider = collider; }
    engine::Collider* OtherCollider() const { return data_.OtherCollider; }
    void SetOtherCollider(engine::Collider* collider) { data_.OtherCollider = collider; }
    engine::Vector3 Point() const { return data_.Point; }
    void SetPoint(engine::Vector3 point) { data_.Point = point; }
    engine::Vector3 EffectDirection() const { return data_.EffectDirection; }
    void SetEffectDirection(engine::Vector3 direction) { data_.EffectDirection = direction; }

    static void Describe(engine::TypeBuilder<PositionalEffectState>& t);

private:
    // Not named in Describe, so the strike data is not registered as a field of the type.
    PositionalEffectData data_;
};

// Holds a single callback rather than a list, so assigning another replaces the first. It receives
// the effect itself and can read the participants and the strike data from it.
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
