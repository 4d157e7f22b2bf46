#pragma once
// A trigger response that deals Damage to the damage handler of another
// team that its controller lets through, credited to this object.

#include "engine/core/types/type_builder.h"
#include "studio/interaction/interaction_response.h"
#include "studio/combat/team.h"

namespace velmor {

class T_Damage final : public BaseTriggerResponse {
public:
    velmor::Team Team = velmor::Team::Ally;
    float Damage = 100.0f;

    void OnResponse(engine::Collider* other) override;

    static void Describe(engine::TypeBuilder<T_Damage>& t);
};

} // namespace velmor
