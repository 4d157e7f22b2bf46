#pragma once
// Selectors of the vector helpers: which components an operation touches or
// measures, and whether it takes the smallest or the largest.

#include <cstdint>

namespace velmor {

enum class V3AxisCombination : int32_t { XY = 0, XZ = 1, YZ = 2, XYZ = 3 };
enum class MinMaxValueType : int { Min = 0, Max = 1 };

} // namespace velmor
