/*
 * Carries a blackboard reference through storage as JSON text and an object list, crossing from
 * the interface to engine::Object and back by dynamic_cast.
 */
#include "framework/blackboards/core/variable_blackboard_source.h"

#include "engine/core/types/boxed.h"
#include "framework/foundation/serialization/k_serialization.h"

namespace kestrun {

void IVariableBlackboardSource::Serialize() {
    auto* object = dynamic_cast<engine::Object*>(Blackboard.get());
    const engine::Boxed value =
        object != nullptr ? engine::Boxed::FromObject(object) : engine::Boxed::Null(engine::TypeOf<engine::Object>());
    KSerialization::SerializeWithReferences(value, serializedObjects_Blackboard_, serializedJson_Blackboard_);
}

void IVariableBlackboardSource::Deserialize() {
    engine::Boxed value;
    // Empty text, as before a first Serialize, skips the parser and clears the reference.
    if (serializedJson_Blackboard_.empty() ||
        !KSerialization::DeserializeWithReferences(value, serializedObjects_Blackboard_, serializedJson_Blackboard_)) {
        Blackboard = nullptr;
        return;
    }
    // A restored object that lacks the interface casts to null, so the former reference is never
    // kept.
    Blackboard = dynamic_cast<IVariableBlackboard*>(value.object());
}

} // namespace kestrun
