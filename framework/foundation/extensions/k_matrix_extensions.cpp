/*
 * Takes position, rotation and scale out of a matrix and builds new matrices with one of them
 * replaced. The Euler setter turns its angles into a quaternion and hands over to the quaternion
 * setter, which composes a fresh matrix from the extracted parts.
 */
#include "framework/foundation/extensions/k_matrix_extensions.h"

namespace kestrun {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

namespace {
Vector3 Head(Vector4 column) { return {column.x, column.y, column.z}; }
} // namespace

Matrix4x4 KMatrixExtensions::GetTransformMatrix(const engine::Transform& transform) {
    return Matrix4x4::TRS(transform.position(), transform.rotation(), transform.lossyScale());
}

Vector3 KMatrixExtensions::ExtractPosition(const Matrix4x4& matrix) { return Head(matrix.GetColumn(3)); }

Vector3 KMatrixExtensions::ExtractScale(const Matrix4x4& matrix) {
    // Lengths are never negative, so a matrix made with scale (-2, 1, 1) reads back as (2, 1, 1).
    return {matrix.GetColumn(0).Magnitude(), matrix.GetColumn(1).Magnitude(), matrix.GetColumn(2).Magnitude()};
}

Quaternion KMatrixExtensions::ExtractRotation(const Matrix4x4& matrix) {
    return Quaternion::LookRotation(Head(matrix.GetColumn(2)), Head(matrix.GetColumn(1)));
}

Matrix4x4 KMatrixExtensions::SetPositionGet(const Matrix4x4& matrix, Vector3 pos) {
    Matrix4x4 copy = matrix;
    copy.SetColumn(3, {pos.x, pos.y, pos.z, matrix.m33});
    return copy;
}

Matrix4x4 KMatrixExtensions::SetQuaternionGet(const Matrix4x4& matrix, Quaternion quaternion) {
    // Only position and column lengths are carried over, so shear in the input does not reach the
    // result.
    return Matrix4x4::TRS(ExtractPosition(matrix), quaternion, ExtractScale(matrix));
}

Matrix4x4 KMatrixExtensions::SetEulerGet(const Matrix4x4& matrix, Vector3 euler) {
    return SetQuaternionGet(matrix, Quaternion::Euler(euler));
}

} // namespace kestrun
