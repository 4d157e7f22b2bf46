/*
 * Solves a limb in two steps: the lower bone bends until the end is at the right distance from the
 * upper bone, then the upper bone swings that line onto the goal. The order matters, because the
 * swing reads the end's position again after the bend. Only rotations are written.
 */
#include "engine/animation/ik_two_bone.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace engine {
namespace {

constexpr float kTiny = 0.00001f;

void TurnAbout(Transform& bone, float degrees, Vector3 axis) {
    bone.SetRotation(Quaternion::AngleAxis(degrees, axis) * bone.rotation());
}

void TurnFromTo(Transform& bone, Vector3 from, Vector3 to) {
    if (from.Magnitude() < kTiny || to.Magnitude() < kTiny) return;
    bone.SetRotation(Quaternion::FromToRotation(from, to) * bone.rotation());
}

} // namespace

void SolveTwoBone(Transform& upper, Transform& lower, const Transform& end, Vector3 target, float weight) {
    weight = Mathf::Clamp01(weight);
    if (weight <= 0.0f) return;
    const Vector3 a = upper.position();
    const Vector3 b = lower.position();
    // The weight moves the goal rather than scaling the angles.
    const Vector3 goal = Vector3::Lerp(end.position(), target, weight);
    const float upperLength = Vector3::Distance(a, b);
    const float lowerLength = Vector3::Distance(b, end.position());
    if (upperLength < kTiny || lowerLength < kTiny) return;

    // Bend: the angle at the middle joint that puts the end at the goal's distance.
    const float reach = Mathf::Clamp(Vector3::Distance(a, goal), std::fabs(upperLength - lowerLength) + kTiny,
                                     upperLength + lowerLength - kTiny);
    // Law of cosines: lengths 3 and 4 with a reach of 5 give (9 + 16 - 25) / 24 = 0, a joint angle
    // of 90 degrees.
    const float cosine = (upperLength * upperLength + lowerLength * lowerLength - reach * reach) /
                         (2.0f * upperLength * lowerLength);
    const float wanted = std::acos(Mathf::Clamp(cosine, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    const Vector3 toUpper = a - b;
    const Vector3 toEnd = end.position() - b;
    Vector3 axis = Vector3::Cross(toUpper, toEnd);
    // A straight or fully folded limb has no bend plane, and its near-zero cross product could not
    // be normalized.
    if (axis.Magnitude() < kTiny) axis = upper.right();
    axis = axis.Normalized();
    const float current = Vector3::SignedAngle(toUpper, toEnd, axis);
    // Turns by the difference only: a joint at 120 degrees that wants 90 turns by -30.
    TurnAbout(lower, (current < 0.0f ? -wanted : wanted) - current, axis);

    // Swing: the whole limb turns so the end points at the goal.
    TurnFromTo(upper, end.position() - a, goal - a);
}

} // namespace engine
