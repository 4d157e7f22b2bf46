/*
 * Turns vectors into a unit direction plus length, and averages points with equal weight.
 */
#include "framework/foundation/extensions/dd_vector_math.h"

namespace kestrun {

using engine::Vector2;
using engine::Vector3;

namespace {
// Both Normalize overloads share this cutoff, which keeps a near-zero length out of the division.
constexpr float kDirectionless = 0.00001f;
}

Vector3 DDVectorMath::Normalize(Vector3 v, float& magnitude) {
    magnitude = v.Magnitude();
    return magnitude > kDirectionless ? v / magnitude : Vector3::Zero();
}

Vector2 DDVectorMath::Normalize(Vector2 v, float& magnitude) {
    magnitude = v.Magnitude();
    return magnitude > kDirectionless ? v / magnitude : Vector2::Zero();
}

Vector3 DDVectorMath::GetMidPoint(std::span<const Vector3> vectors) {
    if (vectors.empty()) return Vector3::Zero();
    Vector3 sum = Vector3::Zero();
    // A repeated point counts each time: x values 0, 0 and 3 average to 1.
    for (Vector3 v : vectors) sum += v;
    return sum / static_cast<float>(vectors.size());
}

} // namespace kestrun
