/*
 * Builds, inverts, transposes, multiplies and compares matrices, using glm only for the
 * determinant and the inverse. Inverse copies its input into a glm matrix and copies the result
 * back; the other functions work through the class's own row, column and index accessors.
 */
#include "engine/math/matrix4x4.h"

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

// glm is column-major too (m[column][row]), so elements map one to one.
glm::mat4 ToGlm(const Matrix4x4& m) {
    // A default glm::mat4 may hold unset values, so the loops must write all sixteen elements.
    glm::mat4 out;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) out[column][row] = m(row, column);
    }
    return out;
}

Matrix4x4 FromGlm(const glm::mat4& m) {
    Matrix4x4 out;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) out(row, column) = m[column][row];
    }
    return out;
}

} // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Rotation matrix columns are the rotated axes, each stretched by its scale.
    Vector3 right = rotation * Vector3::Right() * scale.x;
    Vector3 up = rotation * Vector3::Up() * scale.y;
    Vector3 forward = rotation * Vector3::Forward() * scale.z;
    // The w of 0 keeps translation off directions, while the 1 applies it to points. Unrotated,
    // with x scale 2 and position (5, 0, 0), the point (1, 0, 0) lands on (7, 0, 0).
    return {Vector4(right, 0.0f), Vector4(up, 0.0f), Vector4(forward, 0.0f), Vector4(position, 1.0f)};
}

Matrix4x4 Matrix4x4::Inverse(const Matrix4x4& m) {
    glm::mat4 g = ToGlm(m);
    // Tested first because the inverse divides by the determinant. Only an exact zero counts as
    // singular.
    if (glm::determinant(g) == 0.0f) return Zero();
    return FromGlm(glm::inverse(g));
}

Matrix4x4 Matrix4x4::Transpose(const Matrix4x4& m) {
    // The constructor takes columns, so passing rows swaps the two.
    return {m.GetRow(0), m.GetRow(1), m.GetRow(2), m.GetRow(3)};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
    // A bad index throws on the first write, before any element has changed.
    for (int row = 0; row < 4; ++row) (*this)(row, index) = column[row];
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    for (int column = 0; column < 4; ++column) (*this)(index, column) = row[column];
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 h = *this * Vector4(p, 1.0f);
    // A TRS matrix has the bottom row (0, 0, 0, 1), so w stays 1 and the division changes nothing;
    // a w of 2 halves each component.
    return Vector3{h.x, h.y, h.z} / h.w;
}

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    Matrix4x4 out;
    // Each result column is lhs applied to that column of rhs, so rhs acts on a point first.
    for (int column = 0; column < 4; ++column) out.SetColumn(column, lhs * rhs.GetColumn(column));
    return out;
}

bool Matrix4x4::Equals(const Matrix4x4& other) const {
    for (int i = 0; i < 16; ++i) {
        // Exact comparison: a NaN element makes a matrix unequal even to itself.
        if ((*this)[i] != other[i]) return false;
    }
    return true;
}

} // namespace engine
