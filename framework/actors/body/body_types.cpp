/*
 * Registers the body area's types in one call, from the visibility operator's group to the
 * humanoid body.
 */
#include "framework/actors/body/body_types.h"

#include "engine/core/types/type_builder.h"
#include "framework/actors/body/animator_motion.h"
#include "framework/actors/body/humanoid_body_transform.h"
#include "framework/actors/body/motion_relay_states.h"
#include "framework/actors/body/visibility_operator.h"
#include "framework/blackboards/core/variable_class_table.h"

namespace kestrun {

void RegisterBodyTypes() {
    using engine::RegisterType;
    RegisterVisibilityOperatorTypes();
    RegisterType<MotionRelayState>();
    RegisterType<SetMoveDirectionFromRigidbodyState>();
    RegisterType<SetFacingDirectionFromTransformState>();
    RegisterType<AnimatorMotion>();
    RegisterType<AnimatorMotionCVK>();
    // This entry is for the value that AnimatorMotionCVK holds, a Ref to the component; the two
    // lines above register the component and the key class.
    VariableClassTable::Register<engine::Ref<AnimatorMotion>>();
    RegisterType<HumanoidBodyTransform>();
}

} // namespace kestrun
