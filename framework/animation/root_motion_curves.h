#pragma once
// Custom root-motion curves of a play data: a translation of three curves
// and a rotation of four, each evaluated at the playing state's time and
// kept as the last evaluation for the movement code that reads it.
//
//   play->CustomRootT.Evaluate(state->time());
//   Vector3 step = play->CustomRootT.LastEvaluation();
//
// A curve is authored as its keys (time and value; tangents as given) and
// built into an engine curve on first use, so evaluating costs nothing per
// frame. The rotation's four values are kept as they are, not normalized.

#include <vector>

#include "engine/core/types/type_builder.h"
#include "engine/math/animation_curve.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace kestrun {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    static void Describe(engine::TypeBuilder<CurveKey>& t);
};

class KeyedCurve {
public:
    KeyedCurve() = default;
    explicit KeyedCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {}

    // The keys of an engine curve, tangents and all (the presets:
    // KeyedCurve::Of(engine::AnimationCurve::EaseInOut(0, 0, 1, 1))).
    static KeyedCurve Of(const engine::AnimationCurve& curve);

    const std::vector<CurveKey>& Keys() const { return keys_; }
    float Evaluate(float time) const;
    // The engine curve these keys make.
    const engine::AnimationCurve& Curve() const;

    static void Describe(engine::TypeBuilder<KeyedCurve>& t);

private:
    std::vector<CurveKey> keys_;
    mutable engine::AnimationCurve built_;
    mutable bool isBuilt_ = false;
};

struct CurveVector3 {
    KeyedCurve X, Y, Z;

    engine::Vector3 Evaluate(float time);
    engine::Vector3 LastEvaluation() const { return lastEvaluation_; }

    static void Describe(engine::TypeBuilder<CurveVector3>& t);

private:
    engine::Vector3 lastEvaluation_{};
};

struct CurveQuaternion {
    KeyedCurve X, Y, Z, W;

    engine::Quaternion Evaluate(float time);
    engine::Quaternion LastEvaluation() const { return lastEvaluation_; }

    static void Describe(engine::TypeBuilder<CurveQuaternion>& t);

private:
    // Zero before the first evaluation, as its curves read nothing yet.
    engine::Quaternion lastEvaluation_{0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace kestrun
