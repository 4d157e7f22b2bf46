#pragma once
// A blackboard reference kept as JSON text plus the list of engine objects
// it names, for owners whose serializer cannot store an interface-typed
// field: Serialize in the storing hook, Deserialize in the restoring one.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/blackboards/blackboard_reference.h"

namespace kestrun {

class IVariableBlackboardSource {
public:
    BlackboardReference Blackboard;

    // Writes Blackboard into the twins; a blackboard that is not an engine
    // object cannot be stored and is written as none.
    void Serialize();
    // Reads Blackboard back; text that does not name a blackboard gives none.
    void Deserialize();

    const std::string& SerializedJson() const { return _serializedJson_Blackboard; }
    const std::vector<engine::Ref<engine::Object>>& SerializedObjects() const { return _serializedObjects_Blackboard; }

    static void Describe(engine::TypeBuilder<IVariableBlackboardSource>& t) {
        t.Field<&IVariableBlackboardSource::_serializedObjects_Blackboard>("_serializedObjects_Blackboard",
                                                                           engine::FieldAccess::Private)
            .Field<&IVariableBlackboardSource::_serializedJson_Blackboard>("_serializedJson_Blackboard",
                                                                           engine::FieldAccess::Private);
    }

private:
    std::vector<engine::Ref<engine::Object>> _serializedObjects_Blackboard;
    std::string _serializedJson_Blackboard;
};

} // namespace kestrun
