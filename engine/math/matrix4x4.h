#pragma once
// A 4x4 float matrix, column-major: mRC is row R of column C, and column 3
// holds the translation. Points are columns multiplied from the right.

#include <stdexcept>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

struct Matrix4x4 {
    // Declared column by column, the order of operator[].
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w),
          m01(column1.x), m11(column1.y), m21(column1.z), m31(column1.w),
          m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
          m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w) {}

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity() {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f},
                {0.0f, 0.0f, 0.0f, 1.0f}};
    }

    // Translation, then rotation, then scale applied to a point: T * R * S.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 position) { return TRS(position, Quaternion::Identity(), Vector3::One()); }
    static Matrix4x4 Rotate(Quaternion rotation) { return TRS(Vector3::Zero(), rotation, Vector3::One()); }
    static Matrix4x4 Scale(Vector3 scale) { return TRS(Vector3::Zero(), Quaternion::Identity(), scale); }
    // A singular matrix has no inverse: the zero matrix.
    static Matrix4x4 Inverse(const Matrix4x4& m);
    static Matrix4x4 Transpose(const Matrix4x4& m);

    // Element by column-major index 0..15.
    float& operator[](int index);
    float operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }
    float& operator()(int row, int column) { return (*this)[CheckedIndex(row, column)]; }
    float operator()(int row, int column) const { return (*this)[CheckedIndex(row, column)]; }

    Vector4 GetColumn(int index) const {
        return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
    }
    Vector4 GetRow(int index) const {
        return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
    }
    void SetColumn(int index, Vector4 column);
    void SetRow(int index, Vector4 row);

    // The full projective transform, divided by the resulting w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // The affine part only: rotation, scale and translation, no projection.
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m00 * p.x + m01 * p.y + m02 * p.z + m03,
                m10 * p.x + m11 * p.y + m12 * p.z + m13,
                m20 * p.x + m21 * p.y + m22 * p.z + m23};
    }
    // Rotation and scale only: directions ignore translation.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m00 * v.x + m01 * v.y + m02 * v.z,
                m10 * v.x + m11 * v.y + m12 * v.z,
                m20 * v.x + m21 * v.y + m22 * v.z};
    }

    friend Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
    friend constexpr Vector4 operator*(const Matrix4x4& m, Vector4 v) {
        return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
                m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
                m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
                m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
    }

    // The engine's equality: each column equal as a Vector4.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        for (int column = 0; column < 4; ++column) {
            if (!(a.GetColumn(column) == b.GetColumn(column))) return false;
        }
        return true;
    }
    // Exact element-wise equality.
    bool Equals(const Matrix4x4& other) const;

private:
    static int CheckedIndex(int row, int column) {
        if (row < 0 || row > 3 || column < 0 || column > 3) throw std::out_of_range("Invalid matrix index!");
        return row + column * 4;
    }
};

namespace detail {

// Column-major index to element, so that indexing needs neither a switch nor
// pointer arithmetic across separate fields.
inline constexpr float Matrix4x4::*kMatrixElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

} // namespace detail

inline float& Matrix4x4::operator[](int index) {
    if (index < 0 || index > 15) throw std::out_of_range("Invalid matrix index!");
    return this->*detail::kMatrixElements[index];
}

} // namespace engine
