#pragma once
// The effect interface: a state that a source main applies to a target
// main. The effect fields read its three participants:
//
//   Source    the main that applied the effect
//   Target    the main it was applied to
//   Main      the main running the state (the executor)
//
// The state layer's effects (EffectState, MonoEffectState) answer the rest:
// the tag keys, and the source's and target's actors and blackboards. Their
// bodies here are neutral answers, so a plain participant holder
// implements only the three above.

#include "engine/core/containers/ordered_set.h"
#include "framework/foundation/base/main_behaviour_interface.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/core/main_kinds.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

using EffectTagSet = engine::OrderedSet<const GenericKey*>;

class IEffectState {
public:
    virtual ~IEffectState() = default;

    virtual IMainBehaviour* Source() const = 0;
    virtual IMainBehaviour* Target() const = 0;
    virtual IMainBehaviour* Main() const = 0;

    // The same set object on every call.
    virtual const EffectTagSet& Tags() {
        static const EffectTagSet none;
        return none;
    }
    virtual void SetSource(IMainBehaviour* source) { (void)source; }
    virtual void SetTarget(IMainBehaviour* target) { (void)target; }
    virtual IVariableBlackboard* SourceBlackboard() const { return nullptr; }
    virtual void SetSourceBlackboard(IVariableBlackboard* blackboard) { (void)blackboard; }
    virtual IActor* SourceActor() const { return nullptr; }
    virtual void SetSourceActor(IActor* actor) { (void)actor; }
    virtual IVariableBlackboard* TargetBlackboard() const { return nullptr; }
    virtual void SetTargetBlackboard(IVariableBlackboard* blackboard) { (void)blackboard; }
    virtual IActor* TargetActor() const { return nullptr; }
    virtual void SetTargetActor(IActor* actor) { (void)actor; }
};

} // namespace kestrun
