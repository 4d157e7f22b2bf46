/*
 * Resolves the pointer to the engine::Transform at its end, through KPointerUtil's
 * GetFinalPointed.
 */
#include "framework/foundation/transform_pointer.h"

#include "framework/foundation/k_pointer_util.h"

namespace kestrun {

engine::Transform* TransformPointer::GetFinal() const { return KPointerUtil::GetFinalPointed<engine::Transform>(*this); }

} // namespace kestrun
