#pragma once
// The side an object fights on: damage passes only between different teams.

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"

namespace velmor {

enum class Team : int { Ally = 0, Enemy = 1, Unstated = 2 };

class TeamComponent : public engine::Component {
public:
    velmor::Team Team = velmor::Team::Ally;

    static void Describe(engine::TypeBuilder<TeamComponent>& t) {
        t.Base<engine::Component>().Field<&TeamComponent::Team>("Team");
    }
};

} // namespace velmor
