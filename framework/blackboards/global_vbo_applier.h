#pragma once
// Writes the overriders of one scene object into the global blackboard
// registered under _blackboardKey, at the applier's first frame: each
// overrider gets the scene-blackboard entry when the blackboard is one,
// then the interface entry. An unregistered key applies nothing (logged).

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "framework/blackboards/blackboard_key.h"

namespace kestrun {

class GlobalVBOApplier : public engine::Component {
public:
    BlackboardKey* GetBlackboardKey() const { return _blackboardKey.get(); }
    void SetBlackboardKey(BlackboardKey* key) { _blackboardKey = key; }
    engine::SceneObject* OverriderObject() const { return _overriderObject.get(); }
    void SetOverriderObject(engine::SceneObject* object) { _overriderObject = object; }

    void Start() override;

    static void Describe(engine::TypeBuilder<GlobalVBOApplier>& t) {
        using engine::FieldAccess;
        t.Base<engine::Component>()
            .Field<&GlobalVBOApplier::_blackboardKey>("_blackboardKey", FieldAccess::Private)
            .Field<&GlobalVBOApplier::_overriderObject>("_overriderObject", FieldAccess::Private);
    }

private:
    engine::Ref<BlackboardKey> _blackboardKey;
    engine::Ref<engine::SceneObject> _overriderObject;
};

} // namespace kestrun
