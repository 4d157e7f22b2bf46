#pragma once
// Forces its object's active state when it is created.

#include "engine/core/objects/component.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class SetActiveAtAwake final : public engine::Component {
public:
    bool isActive_ = true;

    static void Describe(engine::TypeBuilder<SetActiveAtAwake>& t) {
        t.Base<engine::Component>().Field<&SetActiveAtAwake::isActive_>("_isActive", engine::FieldAccess::Private);
    }

protected:
    void Awake() override { sceneObject()->SetActive(isActive_); }
};

} // namespace kestrun
