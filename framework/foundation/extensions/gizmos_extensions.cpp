/*
 * Draws wire shapes as gizmo lines, and only in the editor. A rotatable shape first opens a
 * DrawingSpace, which settles where its local origin lies, then builds its outline around that
 * origin from arcs, rings and side lines. The space must live until the last line is drawn,
 * because its destructor puts the matrix back. Arrows skip this step and draw straight in the
 * current matrix.
 */
#include "framework/foundation/extensions/gizmos_extensions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/loop/application.h"
#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/gizmos.h"

namespace kestrun {
namespace {

using engine::Gizmos;
using engine::Quaternion;
using engine::Vector3;

// Where a shape's local origin lies while it draws: around the centre in the
// current matrix, or at the origin of a temporary one that is put back.
class DrawingSpace {
public:
    // The matrix is saved before it can change. With the identity rotation it stays untouched and
    // origin() is the centre; otherwise the centre goes into the matrix and origin() stays zero,
    // so the offset is not applied twice.
    DrawingSpace(Vector3 center, Quaternion rotation) : previous_(Gizmos::matrix()) {
        if (rotation == Quaternion::Identity()) {
            origin_ = center;
            return;
        }
        // Multiplying on the right places the shape inside the caller's own drawing space instead
        // of replacing it.
        Gizmos::SetMatrix(previous_ * engine::Matrix4x4::TRS(center, rotation, Vector3::One()));
        restore_ = true;
    }
    ~DrawingSpace() {
        if (restore_) Gizmos::SetMatrix(previous_);
    }
    // A copy would put the matrix back a second time, possibly in the middle of another shape.
    DrawingSpace(const DrawingSpace&) = delete;
    DrawingSpace& operator=(const DrawingSpace&) = delete;

    Vector3 origin() const { return origin_; }

private:
    engine::Matrix4x4 previous_;
    Vector3 origin_ = Vector3::Zero();
    bool restore_ = false;
};

// The arc of points center + (a cos t + b sin t) r for t from `from` to `to`
// degrees, as `segments` lines.
void Arc(Vector3 center, Vector3 a, Vector3 b, float radius, float from, float to, int segments) {
    // Also keeps the division by segments in point() away from zero.
    if (segments <= 0) return;
    auto point = [&](int i) {
        // Each angle comes from its index, not from a running sum, so rounding does not build up.
        // From -45 to 45 in 2 segments gives -45, 0 and 45.
        const float t = (from + (to - from) * static_cast<float>(i) / static_cast<float>(segments)) *
                        engine::Mathf::Deg2Rad;
        return center + (a * std::cos(t) + b * std::sin(t)) * radius;
    };
    Vector3 previous = point(0);
    for (int i = 1; i <= segments; ++i) {
        const Vector3 next = point(i);
        Gizmos::DrawLine(previous, next);
        previous = next;
    }
}

void Ring(Vector3 center, float radius, int segments) {
    // Both ends fall on the point opposite forward, which closes the ring.
    Arc(center, Vector3::Forward(), Vector3::Right(), radius, -180.0f, 180.0f, segments);
}

// Four lines joining two rings, at local right, left, forward and back.
void SideLines(Vector3 top, Vector3 bottom, float radius) {
    for (Vector3 side : {Vector3::Right(), Vector3::Left(), Vector3::Forward(), Vector3::Back()})
        Gizmos::DrawLine(top + side * radius, bottom + side * radius);
}

} // namespace

void GizmosExtensions::DrawWireCube(Vector3 center, Vector3 size, Quaternion rotation) {
    if (!engine::Application::isEditor()) return;
    DrawingSpace space(center, rotation);
    Gizmos::DrawWireCube(space.origin(), size);
}

void GizmosExtensions::DrawWireSphere(Vector3 center, float radius, int segments, Quaternion rotation) {
    if (!engine::Application::isEditor()) return;
    DrawingSpace space(center, rotation);
    const Vector3 o = space.origin();
    Ring(o, radius, segments);
    Arc(o, Vector3::Up(), Vector3::Right(), radius, -180.0f, 180.0f, segments);
    Arc(o, Vector3::Up(), Vector3::Forward(), radius, -180.0f, 180.0f, segments);
}

void GizmosExtensions::DrawWireCircle(Vector3 center, float radius, int segments, Quaternion rotation) {
    // The editor check and the drawing space are left to DrawWireArc.
    DrawWireArc(center, radius, 360.0f, segments, rotation);
}

void GizmosExtensions::DrawWireArc(Vector3 center, float radius, float angle, int segments, Quaternion rotation) {
    if (!engine::Application::isEditor()) return;
    DrawingSpace space(center, rotation);
    // Half the angle goes to each side of forward: 90 degrees runs from -45 to 45.
    Arc(space.origin(), Vector3::Forward(), Vector3::Right(), radius, -angle * 0.5f, angle * 0.5f, segments);
}

void GizmosExtensions::DrawWireCylinder(Vector3 center, float radius, float height, int segments,
                                        Quaternion rotation) {
    if (!engine::Application::isEditor()) return;
    DrawingSpace space(center, rotation);
    // The height is split about the centre: a height of 2 puts the rings 1 above and 1 below it.
    const Vector3 top = space.origin() + Vector3::Up() * (height * 0.5f);
    const Vector3 bottom = space.origin() - Vector3::Up() * (height * 0.5f);
    Ring(top, radius, segments);
    Ring(bottom, radius, segments);
    SideLines(top, bottom, radius);
}

void GizmosExtensions::DrawWireCapsule(Vector3 center, float radius, float height, Quaternion rotation) {
    if (!engine::Application::isEditor()) return;
    DrawingSpace space(center, rotation);
    // Distance from the centre to each cap's centre. Height 2 and radius 0.5 give 0.5, so the caps
    // end at 1 either way. A height below two radii is held at 0, where the caps meet and form a
    // sphere.
    const float halfBody = std::max(0.0f, height * 0.5f - radius);
    const Vector3 top = space.origin() + Vector3::Up() * halfBody;
    const Vector3 bottom = space.origin() - Vector3::Up() * halfBody;
    Ring(top, radius, kCapsuleArcSegments);
    Ring(bottom, radius, kCapsuleArcSegments);
    // Each cap as two half circles, in the XY and ZY planes.
    for (Vector3 across : {Vector3::Right(), Vector3::Forward()}) {
        // Angle 0 points away from the body, up here and down for the other cap, and the ends at
        // -90 and 90 degrees land on the cap's ring.
        Arc(top, Vector3::Up(), across, radius, -90.0f, 90.0f, kCapsuleArcSegments);
        Arc(bottom, Vector3::Down(), across, radius, -90.0f, 90.0f, kCapsuleArcSegments);
    }
    SideLines(top, bottom, radius);
}

void GizmosExtensions::DrawArrow(Vector3 from, Vector3 direction, float headLength, float headAngle) {
    if (!engine::Application::isEditor()) return;
    const Vector3 tip = from + direction;
    Gizmos::DrawLine(from, tip);
    // The shaft is already drawn; a zero direction gives LookRotation nothing to face.
    if (direction.Magnitude() == 0.0f) return;
    const Quaternion look = Quaternion::LookRotation(direction);
    // Backward from the tip, turned either way about the arrow's own up.
    const Vector3 right = look * Quaternion::Euler(0.0f, 180.0f + headAngle, 0.0f) * Vector3::Forward();
    // The yaw applies in the arrow's local space before look turns it. A headAngle of 20 gives
    // yaws of 200 and 160, each 20 degrees off straight back.
    const Vector3 left = look * Quaternion::Euler(0.0f, 180.0f - headAngle, 0.0f) * Vector3::Forward();
    Gizmos::DrawLine(tip, tip + right * headLength);
    Gizmos::DrawLine(tip, tip + left * headLength);
}

} // namespace kestrun
