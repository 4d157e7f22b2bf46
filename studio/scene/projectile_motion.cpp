/*
 * Answers ballistic questions in closed form, with no stepping: where a throw passes or drops, how
 * high it rises, and what speed or angle reaches a point. These calculations are static and need
 * no instance. Drawing is the exception: it samples one predictor along the span, stores the
 * points on the component and hands them to a line renderer if there is one. Both elevation
 * solvers share two helpers, and the discriminant has to be tested before the arc is computed.
 */
#include "studio/scene/projectile_motion.h"

#include <cmath>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"

namespace velmor {

using engine::Vector3;

namespace {

constexpr int kLinePoints = 11;

// v^4 - g (g dx^2 + 2 dy v^2) with dx, dy from `from` to `to`.
float ElevationDiscriminant(Vector3 from, Vector3 to, float velocity, float gravity) {
    // Only x and y enter; z is ignored. A negative result means no angle reaches the point at this
    // speed.
    float dx = to.x - from.x;
    float dy = to.y - from.y;
    float v2 = velocity * velocity;
    return v2 * v2 - gravity * (gravity * dx * dx + 2.0f * dy * v2);
}

// Needs discriminant >= 0, or the root is NaN. The minus sign picks the flatter of two arcs: speed
// 20, gravity 10 and a level target 20 along give 120000, so atan((400 - 346.4) / 200) is about 15
// degrees.
float LowerArcDegrees(Vector3 from, Vector3 to, float velocity, float gravity, float discriminant) {
    float v2 = velocity * velocity;
    return std::atan((v2 - std::sqrt(discriminant)) / (gravity * (to.x - from.x))) * engine::Mathf::Rad2Deg;
}

} // namespace

void ProjectileMotion::Awake() {
    if (!instance_) instance_ = this;
}

Vector3 ProjectileMotion::PredictHitPosition(Vector3 p0, Vector3 v, float gravity, Vector3 target) {
    // Summed horizontal distance over summed horizontal speed: offsets 6 and 8 at speeds 3 and 4
    // give 14 / 7 = 2. This is the true time when the velocity heads for the target horizontally.
    float t = (std::fabs(target.x - p0.x) + std::fabs(target.z - p0.z)) / (std::fabs(v.x) + std::fabs(v.z));
    return {p0.x + v.x * t, p0.y + v.y * t - 0.5f * gravity * t * t, target.z};
}

Vector3 ProjectileMotion::PredictDropPosition(Vector3 p0, Vector3 v, float gravity) {
    float flight = 2.0f * v.y / gravity;
    return {p0.x + v.x * flight, p0.y, p0.z + v.z * flight};
}

Vector3 ProjectileMotion::PredictDropPositionX(Vector3 p0, Vector3 v, float gravity, float yPosition) {
    // The later root of p0.y + v.y t - gravity t^2 / 2 = 0: from height 15 with v.y 10 and gravity
    // 10, (10 + 20) / 10 = 3. yPosition does not alter the flight time.
    float flight = (v.y + std::sqrt(v.y * v.y + 2.0f * gravity * p0.y)) / gravity;
    return {p0.x + v.x * flight, yPosition, p0.z + v.z * flight};
}

float ProjectileMotion::PredictMaxHeight(Vector3 p0, Vector3 v, float gravity) {
    return p0.y + v.y * v.y / (2.0f * gravity);
}

void ProjectileMotion::DrawProjectileLine(Vector3 p0, Vector3 v, float gravity) {
    float flight = 2.0f * v.y / gravity;
    float spanX = v.x * flight;
    float spanZ = v.z * flight;
    std::vector<Vector3> points(kLinePoints);
    for (int i = 0; i < kLinePoints; ++i) {
        float share = static_cast<float>(i) / static_cast<float>(kLinePoints);
        points[static_cast<size_t>(i)] =
            PredictHitPosition(p0, v, gravity, {p0.x + spanX * share, p0.y, p0.z + spanZ * share});
    }
    // Stored before the renderer is looked up, so LinePositions() is current even with no line to
    // draw.
    linePositions_ = points;
    engine::SceneObject* holder = lineRenderer.get();
    auto* line = holder == nullptr ? nullptr : holder->GetComponent<engine::LineRenderer>();
    if (line == nullptr) return;
    line->SetPositionCount(kLinePoints);
    line->SetPositions(points);
}

Vector3 ProjectileMotion::LaunchToPositionWithDegree(engine::SceneObject& objectToLaunch, float degree,
                                                     Vector3 launchPos, Vector3 targetPos, float gravity) {
    float theta = degree * engine::Mathf::Deg2Rad;
    Vector3 delta = targetPos - launchPos;
    float c = std::cos(theta);
    float speed = std::sqrt(std::fabs(delta.x * delta.x * gravity /
                                      (2.0f * c * c * (delta.x * std::tan(theta) - delta.y))));
    Vector3 velocity{c * speed * delta.x / delta.z, std::sin(theta) * speed, c * speed};
    if (auto* body = objectToLaunch.GetComponent<engine::Rigidbody>()) {
        body->SetVelocity(velocity);
    } else {
        engine::Debug::LogError("LaunchToPositionWithDegree: no rigid body on " + objectToLaunch.name(),
                                &objectToLaunch);
    }
    return velocity;
}

float ProjectileMotion::CalcAngleOfElevation(Vector3 from, Vector3 to, float velocity, float gravity) {
    float discriminant = ElevationDiscriminant(from, to, velocity, gravity);
    if (discriminant < 0.0f) {
        engine::Debug::Log("NotPossible " + engine::detail::FormatNumber(discriminant));
        return 45.0f;
    }
    engine::Debug::Log("Possible! " + engine::detail::FormatNumber(discriminant));
    return LowerArcDegrees(from, to, velocity, gravity, discriminant);
}

float ProjectileMotion::CalcAngleOfElevation(Vector3 from, Vector3 to, float velocity, float gravity, float range,
                                             bool& dropsInRange) {
    float discriminant = ElevationDiscriminant(from, to, velocity, gravity);
    if (discriminant < 0.0f) {
        engine::Debug::Log("NotPossible " + engine::detail::FormatNumber(discriminant));
        dropsInRange = false;
        return 45.0f;
    }
    float alpha = LowerArcDegrees(from, to, velocity, gravity, discriminant);
    float rise = velocity * std::sin(alpha * engine::Mathf::Deg2Rad);
    float flight = (rise + std::sqrt(2.0f * gravity * from.y + rise * rise)) / gravity;
    Vector3 drop{from.x + velocity * std::cos(alpha * engine::Mathf::Deg2Rad) * flight, 0.0f, from.z};
    // The drop point keeps from.z and height 0 and the distance is three-dimensional, so a z
    // offset or a raised target counts against range.
    dropsInRange = Vector3::Distance(drop, to) < range;
    engine::Debug::Log(std::string(dropsInRange ? "Possible! " : "NotPossible ") + engine::detail::FormatNumber(alpha) +
                       " drop pos: " + drop.ToString());
    return alpha;
}

void ProjectileMotion::Describe(engine::TypeBuilder<ProjectileMotion>& t) {
    t.Base<engine::Component>()
        .Field<&ProjectileMotion::lineRenderer>("lineRenderer")
        .RuntimeField<&ProjectileMotion::linePositions_>("linePositions", engine::FieldAccess::Private);
}

} // namespace velmor
