#pragma once
// Placement matrices taken apart and rebuilt. Matrices are values: every
// operation returns a new one. Column 3 holds the translation.

#include "engine/core/scene/transform.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace kestrun {

struct KMatrixExtensions final {
    KMatrixExtensions() = delete;

    // World position, world rotation and lossy scale.
    static engine::Matrix4x4 GetTransformMatrix(const engine::Transform& transform);
    static engine::Vector3 ExtractPosition(const engine::Matrix4x4& matrix);
    // Column lengths over all four rows, the bottom row included.
    static engine::Vector3 ExtractScale(const engine::Matrix4x4& matrix);
    // Look rotation of column 2 (forward) and column 1 (up).
    static engine::Quaternion ExtractRotation(const engine::Matrix4x4& matrix);
    // Column 3 becomes pos with its old fourth entry kept.
    static engine::Matrix4x4 SetPositionGet(const engine::Matrix4x4& matrix, engine::Vector3 pos);
    static engine::Matrix4x4 SetQuaternionGet(const engine::Matrix4x4& matrix, engine::Quaternion quaternion);
    static engine::Matrix4x4 SetEulerGet(const engine::Matrix4x4& matrix, engine::Vector3 euler);
};

} // namespace kestrun
