#pragma once
// A polyline through a list of points. Headless runs draw nothing: the line
// is its points, widths and colours, which code sets and reads back.
// Points are in world space unless useWorldSpace is off, when they are in
// the object's local space.

#include <vector>

#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; dropped points are gone.
    void SetPositionCount(int count);
    // An index outside [0, positionCount) is logged and changes nothing.
    void SetPosition(int index, Vector3 position);
    // The point at index; the origin (logged) outside the range.
    Vector3 GetPosition(int index) const;
    // Replaces every point; the count follows the list.
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    const std::vector<Vector3>& positions() const { return positions_; }

    static void Describe(TypeBuilder<LineRenderer>& t);

private:
    bool InRange(int index, const char* operation) const;

    std::vector<Vector3> positions_;
};

} // namespace engine
