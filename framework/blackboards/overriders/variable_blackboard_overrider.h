#pragma once
// A component that writes authored initial values into a blackboard. A
// code-built blackboard calls ApplyOverrides on every overrider of its
// overrider location, in component order, while it applies its overrides;
// composites and appliers call it on the overriders of other objects.
// Overriders never replace a variable object the blackboard holds: they
// copy values in, or add what is absent.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/scene/scene_object.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

class BaseVariableBlackboard;

class VariableBlackboardOverrider : public engine::Component {
public:
    virtual void ApplyOverrides(BaseVariableBlackboard& blackboard) = 0;
    // The entry for a blackboard known only through the interface, possibly
    // none. Does nothing unless an overrider makes it do something.
    virtual void ApplyOverrides(IVariableBlackboard* blackboard) { (void)blackboard; }

    // The scene-blackboard entry when blackboard is one, then the interface
    // entry in every case, also with no blackboard.
    void TryApplyAllTypes(IVariableBlackboard* blackboard);

    // Whether the overrider also writes its values at run time, after the
    // blackboard came up; read by overriders' users, false unless one says so.
    virtual bool RuntimeSetValue() const { return false; }

    // Every overrider on object itself (not its children), enabled or not,
    // in component order, gets ApplyOverrides(blackboard). Looked up afresh
    // on every call; no object applies nothing.
    static void ApplyAllOf(const engine::SceneObject* object, BaseVariableBlackboard& blackboard);
    // The overriders on object, in component order, held weakly: one may
    // destroy components while it writes.
    static std::vector<engine::Ref<VariableBlackboardOverrider>> OverridersOf(const engine::SceneObject* object);

    const std::string& Note() const { return note_; }
    void SetNote(std::string note) { note_ = std::move(note); }

    static void Describe(engine::TypeBuilder<VariableBlackboardOverrider>& t) {
        t.Base<engine::Component>().Field<&VariableBlackboardOverrider::note_>("_note", engine::FieldAccess::Private);
    }

private:
    // For authors; nothing reads it at run time.
    std::string note_;
};

} // namespace kestrun
