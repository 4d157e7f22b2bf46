/*
 * Converts the blackboard reference to and from JSON text plus an object list, by way of a boxed
 * engine object. Both directions cross between the interface and engine::Object by dynamic_cast,
 * so a failed cast becomes null.
 */
#include "framework/blackboards/variable_blackboard_source.h"

#include "engine/core/boxed.h"
#include "framework/foundation/serialization/k_serialization.h"

namespace kestrun {

void IVariableBlackboardSource::Serialize() {
    auto* object = dynamic_cast<engine::Object*>(Blackboard.get());
    const engine::Boxed value =
        object != nullptr ? engine::Boxed::FromObject(object) : engine::Boxed::Null(engine::TypeOf<engine::Object>());
    KSerialization::SerializeWithReferences(value, _serializedObjects_Blackboard, _serializedJson_Blackboard);
}

void IVariableBlackboardSource::Deserialize() {
    engine::Boxed value;
    // Empty text or a failed read clears the reference instead of leaving the earlier one.
    if (_serializedJson_Blackboard.empty() ||
        !KSerialization::DeserializeWithReferences(value, _serializedObjects_Blackboard, _serializedJson_Blackboard)) {
        Blackboard = nullptr;
        return;
    }
    Blackboard = dynamic_cast<IVariableBlackboard*>(value.object());
}

} // namespace kestrun
