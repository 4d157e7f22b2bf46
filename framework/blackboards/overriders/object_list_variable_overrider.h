#pragma once
// An overrider of list variables: a list of (list key, objects) entries.
// Each entry's objects become a new list of the key's element type, written
// into the key's variable (set-or-create with a variable made by the key),
// in list order. Emptied after its first application while the application
// plays, as ObjectVariableOverrider is.

#include <memory>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/overriders/object_variable_overrider.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/variables/keys/custom_variable_key.h"

namespace kestrun {

class ObjectListVariableOverrider : public VariableBlackboardOverrider {
public:
    using ObjectList = std::shared_ptr<std::vector<engine::Ref<engine::Object>>>;

    struct OVIListEntry {
        // Must also be a list key (IListCustomVariableKey).
        engine::Ref<CustomVariableKey<>> Key;
        ObjectList Value = std::make_shared<std::vector<engine::Ref<engine::Object>>>();

        static void Describe(engine::TypeBuilder<OVIListEntry>& t) {
            t.Field<&OVIListEntry::Key>("Key").Field<&OVIListEntry::Value>("Value");
            t.info().name = t.info().fullName = "OVIListEntry";
        }
    };

    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;

    void AddOrReplace(CustomVariableKey<>* key, ObjectList value);
    // The stored list itself; for an unlisted key a new empty list, not stored.
    ObjectList Get(const CustomVariableKey<>* key) const;
    void Clear() { InstallList.clear(); }

    std::vector<OVIListEntry> InstallList;

    static void Describe(engine::TypeBuilder<ObjectListVariableOverrider>& t) {
        t.Base<VariableBlackboardOverrider>().Field<&ObjectListVariableOverrider::InstallList>("InstallList");
    }
};

} // namespace kestrun
