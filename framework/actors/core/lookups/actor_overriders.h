#pragma once
// Overriders of the actor layer's key classes, on the create-field
// templates of the fields layer; registered by RegisterActorOverriders().
//
//   ActorVBO, ActorEventVBO, ActorGroupVBO   one create field (_field)
//   ActorListVBO                             a list of actors (_list)

#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/fields/create_fields/typed_create_overriders.h"

namespace kestrun {

inline constexpr char kActorListField[] = "_list";
using ActorListField = VariableCreateField<ListActorCVK, ListActorCVK::ValueT>;

#define KESTRUN_ACTOR_SINGULAR_VBOS(X) \
    X(ActorVBO, ActorCVK)              \
    X(ActorEventVBO, ActorEventCVK)    \
    X(ActorGroupVBO, ActorGroupCVK)

KESTRUN_ACTOR_SINGULAR_VBOS(KESTRUN_DECLARE_SINGULAR_VBO)

class ActorListVBO : public OwnCreateFieldVBO<ActorListField, kActorListField> {
public:
    static void Describe(engine::TypeBuilder<ActorListVBO>& t) { t.Base<OwnCreateFieldVBO<ActorListField, kActorListField>>(); }
};

void RegisterActorOverriders();

} // namespace kestrun
