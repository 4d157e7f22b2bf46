#include "engine/render/gizmos.h"

#include "engine/core/loop/application.h"

namespace engine {
namespace {

struct GizmoState {
    Color color = Color::White();
    Matrix4x4 matrix = Matrix4x4::Identity();
    std::vector<Gizmos::Line> lines;
    std::vector<Gizmos::Sphere> spheres;
};

void ResetGizmos();

// Registers its reset on first use, so a test that draws starts the next clean.
GizmoState& State() {
    static GizmoState state;
    static const bool hooked = (AddResetHook(&ResetGizmos), true);
    (void)hooked;
    return state;
}

void ResetGizmos() { State() = GizmoState{}; }

} // namespace

Color Gizmos::color() { return State().color; }
void Gizmos::SetColor(Color color) { State().color = color; }
const Matrix4x4& Gizmos::matrix() { return State().matrix; }
void Gizmos::SetMatrix(const Matrix4x4& matrix) { State().matrix = matrix; }

bool Gizmos::Recording() { return Application::isEditor(); }

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    if (!Recording()) return;
    GizmoState& state = State();
    state.lines.push_back({state.matrix.MultiplyPoint3x4(from), state.matrix.MultiplyPoint3x4(to), state.color});
}

void Gizmos::DrawWireSphere(Vector3 center, float radius) {
    if (!Recording()) return;
    GizmoState& state = State();
    state.spheres.push_back({state.matrix.MultiplyPoint3x4(center), radius, state.color, state.matrix});
}

void Gizmos::DrawWireCube(Vector3 center, Vector3 size) {
    if (!Recording()) return;
    const Vector3 h = size * 0.5f;
    // Corner i has +x when bit 0 is set, +y for bit 1, +z for bit 2.
    auto corner = [&](int i) {
        return center + Vector3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    };
    // Each edge joins two corners one bit apart.
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if ((i & bit) == 0) DrawLine(corner(i), corner(i | bit));
}

const std::vector<Gizmos::Line>& Gizmos::lines() { return State().lines; }
const std::vector<Gizmos::Sphere>& Gizmos::spheres() { return State().spheres; }

void Gizmos::Clear() {
    State().lines.clear();
    State().spheres.clear();
}

} // namespace engine
