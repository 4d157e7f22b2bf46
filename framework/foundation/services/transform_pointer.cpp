/*
 * Hands the walk along chained pointers to the shared KPointerUtil helper, starting from this one.
 */
#include "framework/foundation/services/transform_pointer.h"

#include "framework/foundation/extensions/k_pointer_util.h"

namespace kestrun {

engine::Transform* TransformPointer::GetFinal() const { return KPointerUtil::GetFinalPointed<engine::Transform>(*this); }

} // namespace kestrun
