/*
 * Explicitly instantiates the ScriptableObjectData template for four value types.
 */
#include "studio/data/data_assets.h"

namespace velmor {

template class ScriptableObjectData<bool>;
template class ScriptableObjectData<int>;
template class ScriptableObjectData<float>;
template class ScriptableObjectData<std::string>;

} // namespace velmor
