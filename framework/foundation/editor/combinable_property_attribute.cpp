#include "framework/foundation/editor/combinable_property_attribute.h"

#include "engine/core/debug.h"

namespace kestrun {

void CombinablePropertyAttribute::Init(const engine::FieldInfo* fieldInfo,
                                       std::vector<engine::Ref<engine::Object>> targets) {
    _fieldInfo = fieldInfo;
    _targets = std::move(targets);
    _isInitialized = true;
}

const engine::FieldInfo* CombinablePropertyAttribute::fieldInfo() const {
    if (!_isInitialized) engine::Debug::LogError(kNotInitializedError);
    return _fieldInfo;
}

const std::vector<engine::Ref<engine::Object>>& CombinablePropertyAttribute::targets() const {
    if (!_isInitialized) engine::Debug::LogError(kNotInitializedError);
    return _targets;
}

} // namespace kestrun
