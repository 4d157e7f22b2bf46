/*
 * Describes the field-of-view record to the type system and registers it, its dictionary and the
 * AI key class.
 */
#include "framework/effects/ai/ai_keys.h"

#include "framework/blackboards/core/variable_class_table.h"

namespace kestrun {

void FieldOfViewData::Describe(engine::TypeBuilder<FieldOfViewData>& t) {
    t.ValueType()
        .Field<&FieldOfViewData::Detected>("Detected")
        .Field<&FieldOfViewData::DirectionToDetected>("DirectionToDetected")
        .Field<&FieldOfViewData::AngleBetweenLookDirToDetectedDir>("AngleBetweenLookDirToDetectedDir")
        .Field<&FieldOfViewData::DotLookDirToDetectedDir>("DotLookDirToDetectedDir")
        .Field<&FieldOfViewData::DistanceToTarget>("DistanceToTarget")
        .Field<&FieldOfViewData::DetectedMoveTransform>("DetectedMoveTransform");
}

void RegisterAiKeys() {
    engine::RegisterType<FieldOfViewData>();
    // Expands the same list that declares the keys in the header, so a key added there is
    // registered here without another line.
    KESTRUN_AI_KEYS(KESTRUN_REGISTER_KEY)
    VariableClassTable::Register<std::shared_ptr<FieldOfViewDataDictionary>>();
}

} // namespace kestrun
