#pragma once
// The two-bone limb solve: turns an upper bone and a lower bone so that
// the end bone (the lower bone's child) reaches a target, bending in the
// plane the limb already bends in.
//
//   SolveTwoBone(*thigh, *calf, *foot, stepPoint, 1.0f);
//
// A target beyond the limb's length stretches it straight toward the
// target; one nearer than the difference of the lengths folds it as far
// as it goes. weight blends from the end's current position (0) to the
// target (1). A straight limb bends about the upper bone's right axis.

#include "engine/core/scene/transform.h"
#include "engine/math/vector3.h"

namespace engine {

void SolveTwoBone(Transform& upper, Transform& lower, const Transform& end, Vector3 target, float weight);

} // namespace engine
