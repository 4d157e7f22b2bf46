/*
 * Stores an attribute's field and targets, and logs when either is read before Init has run.
 */
#include "framework/foundation/editor/combinable_property_attribute.h"

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

void CombinablePropertyAttribute::Init(const engine::FieldInfo* fieldInfo,
                                       std::vector<engine::Ref<engine::Object>> targets) {
    fieldInfo_ = fieldInfo;
    targets_ = std::move(targets);
    // Only Init sets this flag; after SetFieldInfo or SetTargets alone, the getters still log.
    isInitialized_ = true;
}

const engine::FieldInfo* CombinablePropertyAttribute::fieldInfo() const {
    // The pointer starts null, so callers must handle null after an early read.
    if (!isInitialized_) engine::Debug::LogError(kNotInitializedError);
    return fieldInfo_;
}

const std::vector<engine::Ref<engine::Object>>& CombinablePropertyAttribute::targets() const {
    if (!isInitialized_) engine::Debug::LogError(kNotInitializedError);
    return targets_;
}

} // namespace kestrun
