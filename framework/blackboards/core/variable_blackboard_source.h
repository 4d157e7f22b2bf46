#pragma once
// A blackboard reference kept as JSON text plus the list of engine objects
// it names, for owners whose serializer cannot store an interface-typed
// field: Serialize in the storing hook, Deserialize in the restoring one.

#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "framework/blackboards/core/blackboard_reference.h"

namespace kestrun {

class IVariableBlackboardSource {
public:
    BlackboardReference Blackboard;

    // Writes Blackboard into the twins; a blackboard that is not an engine
    // object cannot be stored and is written as none.
    void Serialize();
    // Reads Blackboard back; text that does not name a blackboard gives none.
    void Deserialize();

    const std::string& SerializedJson() const { return serializedJson_Blackboard_; }
    const std::vector<engine::Ref<engine::Object>>& SerializedObjects() const { return serializedObjects_Blackboard_; }

    static void Describe(engine::TypeBuilder<IVariableBlackboardSource>& t) {
        t.Field<&IVariableBlackboardSource::serializedObjects_Blackboard_>("_serializedObjects_Blackboard",
                                                                           engine::FieldAccess::Private)
            .Field<&IVariableBlackboardSource::serializedJson_Blackboard_>("_serializedJson_Blackboard",
                                                                           engine::FieldAccess::Private);
    }

private:
    std::vector<engine::Ref<engine::Object>> serializedObjects_Blackboard_;
    std::string serializedJson_Blackboard_;
};

} // namespace kestrun
