#pragma once
// A data asset that writes authored initial values into an asset
// blackboard while the blackboard applies its decoration overrides (once,
// in the blackboard's list order). It writes through set-or-create or
// create fields and never replaces a variable object the blackboard
// already holds.

#include <string>
#include <utility>

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class BaseScriptableVariableBlackboard;

class SOVariableBlackboardOverrider : public engine::DataAsset {
public:
    virtual void ApplyOverrides(BaseScriptableVariableBlackboard& blackboard) = 0;

    const std::string& Note() const { return note_; }
    void SetNote(std::string note) { note_ = std::move(note); }

    static void Describe(engine::TypeBuilder<SOVariableBlackboardOverrider>& t) {
        t.Base<engine::DataAsset>().Field<&SOVariableBlackboardOverrider::note_>("_note",
                                                                               engine::FieldAccess::Private);
    }

private:
    // For authors; nothing reads it at run time.
    std::string note_;
};

} // namespace kestrun
