/*
 * Turns a path of Bezier control points into evenly spaced rope particles. Generation has three
 * steps in fixed order: BeginGeneration starts the sample list, SampleSegment extends it once per
 * segment, and FinishGeneration walks the samples by arc length and fills the particle arrays.
 * GenerateImmediate runs them in one call, while Generate yields a frame after each segment. The
 * previous particle arrays stay readable until the final step replaces them.
 */
#include "engine/rope/rope_blueprint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/content_error.h"
#include "engine/core/scene/content_origin.h"
#include "engine/core/diagnostics/debug.h"

namespace engine {
namespace {

Vector3 Bezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

} // namespace

void RopePath::AddControlPoint(Vector3 position, Vector3 inTangent, Vector3 outTangent, Vector3 normal, float mass,
                               float rotationalMass, float thickness, int32_t filter, Color color, std::string name) {
    points_.push_back({std::move(name), position, inTangent, outTangent, normal, mass, rotationalMass, thickness,
                       filter, color});
}

// The floor keeps the divisions by this length finite when thickness is zero or negative.
float RopeBlueprint::elementLength() const { return std::max(2.0f * thickness, 1e-4f); }

void RopeBlueprint::BeginGeneration() {
    generated_ = false;
    samples_.clear();
    if (!path.points().empty()) samples_.push_back(path.points().front().position);
}

void RopeBlueprint::SampleSegment(size_t segment) {
    const RopeControlPoint& a = path.points()[segment];
    const RopeControlPoint& b = path.points()[segment + 1];
    float chord = Vector3::Distance(a.position, b.position);
    float res = std::clamp(resolution, 0.01f, 1.0f);
    // The step count follows the straight chord, not the curve. With thickness 0.25 and resolution
    // 0.5 the step is 0.25, so a chord of 2 gives 8 + 1 = 9 samples.
    int count = std::clamp(static_cast<int>(std::ceil(chord / (elementLength() * res))) + 1, 2, 100000);
    Vector3 p1 = a.position + a.outTangent, p2 = b.position + b.inTangent;
    // Starts at 1 because the segment's start point is already the last sample, from
    // BeginGeneration or the segment before.
    for (int i = 1; i <= count; ++i)
        samples_.push_back(Bezier(a.position, p1, p2, b.position, static_cast<float>(i) / static_cast<float>(count)));
}

void RopeBlueprint::FinishGeneration() {
    positions_.clear();
    invMasses_.clear();
    filters_.clear();
    radii_.clear();
    const auto& points = path.points();
    // A path too short still counts as a finished generation, with empty arrays and a new
    // generation number.
    if (points.size() < 2) {
        Debug::LogError("Rope blueprint needs at least two control points");
        activeCount_ = 0;
        restLength_ = 0.0f;
        generated_ = true;
        ++generation_;
        return;
    }
    std::vector<float> along(samples_.size(), 0.0f);
    for (size_t i = 1; i < samples_.size(); ++i) along[i] = along[i - 1] + Vector3::Distance(samples_[i - 1], samples_[i]);
    restLength_ = along.back();
    // Rounding to whole links stretches or shrinks the spacing slightly so the last particle lands
    // on the path's end: length 1.1 with element length 0.25 gives 4 links of 0.275 and 5
    // particles.
    int elements = std::max(1, static_cast<int>(std::lround(restLength_ / elementLength())));
    size_t k = 0;
    for (int e = 0; e <= elements; ++e) {
        // s only grows, so k never has to move back; the k + 2 bound keeps sample k + 1 valid.
        float s = restLength_ * static_cast<float>(e) / static_cast<float>(elements);
        while (k + 2 < samples_.size() && along[k + 1] < s) ++k;
        float span = along[k + 1] - along[k];
        float t = span > 0.0f ? std::clamp((s - along[k]) / span, 0.0f, 1.0f) : 0.0f;
        positions_.push_back(Vector3::LerpUnclamped(samples_[k], samples_[k + 1], t));
        // Mass, thickness and filter come from the nearer control point's segment end.
        float f = static_cast<float>(e) / static_cast<float>(elements) * static_cast<float>(points.size() - 1);
        const RopeControlPoint& cp = points[std::min(points.size() - 1, static_cast<size_t>(std::lround(f)))];
        // Zero or negative mass becomes inverse mass 0, which marks a fixed particle.
        invMasses_.push_back(cp.mass > 0.0f ? 1.0f / cp.mass : 0.0f);
        filters_.push_back(cp.filter);
        radii_.push_back(thickness * cp.thickness);
    }
    // Counted before the pool is appended, so slots from activeCount_ upward are the spares.
    activeCount_ = static_cast<int>(positions_.size());
    for (int i = 0; i < std::max(0, pooledParticles); ++i) {
        positions_.push_back(positions_.front());
        invMasses_.push_back(invMasses_.front());
        filters_.push_back(filters_.front());
        radii_.push_back(radii_.front());
    }
    samples_.clear();
    generated_ = true;
    ++generation_;
}

void RopeBlueprint::GenerateImmediate() {
    BeginGeneration();
    for (size_t s = 0; s + 1 < path.points().size(); ++s) SampleSegment(s);
    FinishGeneration();
}

Routine RopeBlueprint::Generate() {
    // The coroutine can outlive the blueprint, so the reference is checked after each wait, before
    // any member is touched again.
    Ref<RopeBlueprint> self(this);
    BeginGeneration();
    for (size_t s = 0; s + 1 < path.points().size(); ++s) {
        SampleSegment(s);
        co_await NextFrame{};
        if (self.get() == nullptr) co_return; // destroyed while generating
    }
    self->FinishGeneration();
}

void RopeBlueprint::OnAfterDeserialize() {
    if (pooledParticles < 0 || pooledParticles > kMaxPooledParticles) {
        const int clamped = pooledParticles < 0 ? 0 : kMaxPooledParticles;
        LogContentError(ContentOriginOf(this), "RopeBlueprint.pooledParticles",
                        std::to_string(pooledParticles) + " is outside 0.." + std::to_string(kMaxPooledParticles) + "; " +
                            std::to_string(clamped) + " is used");
        pooledParticles = clamped;
    }
    if (path.points().size() >= 2) GenerateImmediate();
}

} // namespace engine
