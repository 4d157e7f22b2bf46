#pragma once
// A component that sets itself up on a main (an actor or a unit).

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/base/main_behaviour_interface.h"

namespace kestrun {

class ComponentInstaller : public engine::Component {
public:
    virtual void Install(IMainBehaviour* main) = 0;

    static void Describe(engine::TypeBuilder<ComponentInstaller>& t) { t.Base<engine::Component>(); }
};

} // namespace kestrun
