#pragma once
// Writes the overriders of one scene object into the global blackboard
// registered under _blackboardKey, at the applier's first frame: each
// overrider gets the scene-blackboard entry when the blackboard is one,
// then the interface entry. An unregistered key applies nothing (logged).

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/core/blackboard_key.h"

namespace kestrun {

class GlobalVBOApplier : public engine::Component {
public:
    BlackboardKey* GetBlackboardKey() const { return blackboardKey_.get(); }
    void SetBlackboardKey(BlackboardKey* key) { blackboardKey_ = key; }
    engine::SceneObject* OverriderObject() const { return overriderObject_.get(); }
    void SetOverriderObject(engine::SceneObject* object) { overriderObject_ = object; }

    void Start() override;

    static void Describe(engine::TypeBuilder<GlobalVBOApplier>& t) {
        using engine::FieldAccess;
        t.Base<engine::Component>()
            .Field<&GlobalVBOApplier::blackboardKey_>("_blackboardKey", FieldAccess::Private)
            .Field<&GlobalVBOApplier::overriderObject_>("_overriderObject", FieldAccess::Private);
    }

private:
    engine::Ref<BlackboardKey> blackboardKey_;
    engine::Ref<engine::SceneObject> overriderObject_;
};

} // namespace kestrun
