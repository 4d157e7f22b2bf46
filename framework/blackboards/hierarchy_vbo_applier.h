#pragma once
// Writes the overriders of one scene object into a blackboard chosen at
// creation: the one the author set or, with _firstInParents, the nearest
// blackboard on the applier's own object or its parents (which replaces
// the author's one even when none is found). No blackboard is an error
// ("No Blackboard Found! Applier = <name>") unless _markAsOptional.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "framework/blackboards/base_variable_blackboard.h"
#include "framework/blackboards/blackboard_reference.h"

namespace kestrun {

class HierarchyVBOApplier : public engine::Component {
public:
    bool MarkAsOptional() const { return _markAsOptional; }
    void SetMarkAsOptional(bool on) { _markAsOptional = on; }
    bool FirstInParents() const { return _firstInParents; }
    void SetFirstInParents(bool on) { _firstInParents = on; }
    BaseVariableBlackboard* KestrunBlackboard() const { return _kestrunBlackboard.get(); }
    void SetKestrunBlackboard(BaseVariableBlackboard* blackboard) { _kestrunBlackboard = blackboard; }
    engine::SceneObject* OverriderObject() const { return _overriderObject.get(); }
    void SetOverriderObject(engine::SceneObject* object) { _overriderObject = object; }
    // The blackboard in use, chosen at creation.
    IVariableBlackboard* Blackboard() const { return _blackboard.get(); }

    void Awake() override;

    static void Describe(engine::TypeBuilder<HierarchyVBOApplier>& t);

private:
    bool _markAsOptional = false;
    bool _firstInParents = false;
    engine::Ref<BaseVariableBlackboard> _kestrunBlackboard;
    BlackboardReference _blackboard;
    engine::Ref<engine::SceneObject> _overriderObject;
};

} // namespace kestrun
