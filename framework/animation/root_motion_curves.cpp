/*
 * Builds engine curves from authored keys when first asked, then samples three or four of them at
 * one time into a stored vector or quaternion, so the sampling call has to come before any read of
 * LastEvaluation.
 */
#include "framework/animation/root_motion_curves.h"

namespace kestrun {

void CurveKey::Describe(engine::TypeBuilder<CurveKey>& t) {
    t.Field<&CurveKey::time>("time")
        .Field<&CurveKey::value>("value")
        .Field<&CurveKey::inTangent>("inTangent")
        .Field<&CurveKey::outTangent>("outTangent");
}

KeyedCurve KeyedCurve::Of(const engine::AnimationCurve& curve) {
    std::vector<CurveKey> keys;
    keys.reserve(curve.keys().size());
    for (const engine::Keyframe& key : curve.keys()) keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
    return KeyedCurve(std::move(keys));
}

// A separate flag marks the work as done, so a curve without keys is also built just once. Nothing
// here clears it: keys_ changed after the first call would not show in the result.
const engine::AnimationCurve& KeyedCurve::Curve() const {
    if (!isBuilt_) {
        std::vector<engine::Keyframe> keys;
        keys.reserve(keys_.size());
        for (const CurveKey& key : keys_) keys.emplace_back(key.time, key.value, key.inTangent, key.outTangent);
        built_ = engine::AnimationCurve(std::move(keys));
        isBuilt_ = true;
    }
    return built_;
}

float KeyedCurve::Evaluate(float time) const { return Curve().Evaluate(time); }

void KeyedCurve::Describe(engine::TypeBuilder<KeyedCurve>& t) { t.Field<&KeyedCurve::keys_>("keys"); }

engine::Vector3 CurveVector3::Evaluate(float time) {
    lastEvaluation_ = {X.Evaluate(time), Y.Evaluate(time), Z.Evaluate(time)};
    return lastEvaluation_;
}

void CurveVector3::Describe(engine::TypeBuilder<CurveVector3>& t) {
    t.Field<&CurveVector3::X>("X").Field<&CurveVector3::Y>("Y").Field<&CurveVector3::Z>("Z");
}

engine::Quaternion CurveQuaternion::Evaluate(float time) {
    // Each component is sampled by itself: linear curves halfway from (0, 0, 0, 1) to (0, 1, 0, 0)
    // give (0, 0.5, 0, 0.5), whose length is about 0.71.
    lastEvaluation_ = {X.Evaluate(time), Y.Evaluate(time), Z.Evaluate(time), W.Evaluate(time)};
    return lastEvaluation_;
}

void CurveQuaternion::Describe(engine::TypeBuilder<CurveQuaternion>& t) {
    t.Field<&CurveQuaternion::X>("X")
        .Field<&CurveQuaternion::Y>("Y")
        .Field<&CurveQuaternion::Z>("Z")
        .Field<&CurveQuaternion::W>("W");
}

} // namespace kestrun
