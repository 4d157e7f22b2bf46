/*
 * Turns the fields of a content-given area into settings for the bake, and binds those fields to
 * their content names. The agent, cell and size numbers each pass one range check on the way,
 * which reports a bad value and replaces it, so a mistake in content does not stop the bake. The
 * layers are not part of the settings and are read from the component itself.
 */
#include "engine/navigation/nav_mesh_area.h"

#include <cmath>
#include <string>

#include "engine/content/content_error.h"
#include "engine/core/scene/content_origin.h"
#include "engine/core/scene/transform.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {

// NaN and infinity become the low limit, other values the nearer limit: a maxSlope of 95 becomes
// 89, a NaN agentHeight 0.05.
float Checked(const NavMeshArea& area, const char* field, float value, float low, float high) {
    if (std::isfinite(value) && value >= low && value <= high) return value;
    const float clamped = std::isfinite(value) ? Mathf::Clamp(value, low, high) : low;
    LogContentError(ContentOriginOf(&area), std::string("NavMeshArea.") + field,
                    std::to_string(value) + " is outside " + std::to_string(low) + " to " + std::to_string(high) +
                        "; using " + std::to_string(clamped));
    return clamped;
}

} // namespace

NavMeshSettings NavMeshArea::Settings() const {
    NavMeshSettings s;
    s.agentRadius = Checked(*this, "agentRadius", agentRadius, 0.0f, 50.0f);
    s.agentHeight = Checked(*this, "agentHeight", agentHeight, 0.05f, 100.0f);
    s.maxClimb = Checked(*this, "maxClimb", maxClimb, 0.0f, 100.0f);
    s.maxSlope = Checked(*this, "maxSlope", maxSlope, 0.0f, 89.0f);
    s.cellSize = Checked(*this, "cellSize", cellSize, 0.01f, 10.0f);
    s.cellHeight = Checked(*this, "cellHeight", cellHeight, 0.01f, 10.0f);
    const Vector3 side(Checked(*this, "size.x", size.x, 0.0f, kMaxSide), Checked(*this, "size.y", size.y, 0.0f, kMaxSide),
                       Checked(*this, "size.z", size.z, 0.0f, kMaxSide));
    // Both horizontal sides must be positive to limit the bake: a size of (20, 5, 0) sets no box,
    // and all the geometry is taken.
    if (side.x > 0.0f && side.z > 0.0f) {
        s.limitToBounds = true;
        // A flat area still takes what stands on it: no height bakes the full height.
        const Vector3 height = side.y > 0.0f ? side : Vector3(side.x, 2.0f * kMaxSide, side.z);
        // The box follows the object's position only. A size of (20, 0, 30) is passed on as (20,
        // 20000, 30).
        s.bounds = Bounds(transform()->position() + center, height);
    }
    return s;
}

void NavMeshArea::Describe(TypeBuilder<NavMeshArea>& t) {
    t.Base<Component>()
        .Field<&NavMeshArea::center>("center")
        .Finite()
        .Field<&NavMeshArea::size>("size")
        .Finite()
        .Field<&NavMeshArea::agentRadius>("agentRadius")
        .Field<&NavMeshArea::agentHeight>("agentHeight")
        .Field<&NavMeshArea::maxClimb>("maxClimb")
        .Field<&NavMeshArea::maxSlope>("maxSlope")
        .Field<&NavMeshArea::cellSize>("cellSize")
        .Field<&NavMeshArea::cellHeight>("cellHeight")
        .Field<&NavMeshArea::layers>("layers");
}

} // namespace engine
