#pragma once
// A party of a join barrier that stops every actor of a group when the
// barrier begins and reports done one frame later, so the barrier
// completes no earlier than the next frame (an empty group too).

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/groups/actor_group.h"
#include "framework/foundation/events/event_delegation_container.h"
#include "framework/foundation/events/event_delegator.h"

namespace kestrun {

class FinalizeActorsInActorGroup : public engine::Component, public IEventDelegator<> {
public:
    engine::Ref<ActorGroup> actorGroup_;
    engine::Ref<EventDelegationContainer<>> delegation_;

    void OnDelegationBegin() override;
    void OnDelegationCompleted() override {}
    void OnDelegationCancelled() override {}

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<FinalizeActorsInActorGroup>& t);

private:
    engine::Routine StopAndReport();

    engine::Ref<EventDelegationContainer<>> registered_;
};

} // namespace kestrun
