#pragma once
// Writes the overriders of one scene object into a blackboard chosen at
// creation: the one the author set or, with _firstInParents, the nearest
// blackboard on the applier's own object or its parents (which replaces
// the author's one even when none is found). No blackboard is an error
// ("No Blackboard Found! Applier = <name>") unless _markAsOptional.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/core/blackboard_reference.h"

namespace kestrun {

class HierarchyVBOApplier : public engine::Component {
public:
    bool MarkAsOptional() const { return markAsOptional_; }
    void SetMarkAsOptional(bool on) { markAsOptional_ = on; }
    bool FirstInParents() const { return firstInParents_; }
    void SetFirstInParents(bool on) { firstInParents_ = on; }
    BaseVariableBlackboard* KestrunBlackboard() const { return kestrunBlackboard_.get(); }
    void SetKestrunBlackboard(BaseVariableBlackboard* blackboard) { kestrunBlackboard_ = blackboard; }
    engine::SceneObject* OverriderObject() const { return overriderObject_.get(); }
    void SetOverriderObject(engine::SceneObject* object) { overriderObject_ = object; }
    // The blackboard in use, chosen at creation.
    IVariableBlackboard* Blackboard() const { return blackboard_.get(); }

    void Awake() override;

    static void Describe(engine::TypeBuilder<HierarchyVBOApplier>& t);

private:
    bool markAsOptional_ = false;
    bool firstInParents_ = false;
    engine::Ref<BaseVariableBlackboard> kestrunBlackboard_;
    BlackboardReference blackboard_;
    engine::Ref<engine::SceneObject> overriderObject_;
};

} // namespace kestrun
