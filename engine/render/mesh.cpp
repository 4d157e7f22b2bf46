#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/diagnostics/debug.h"

namespace engine {

namespace {

int HighestIndex(const std::vector<int>& triangles) {
    int highest = -1;
    for (int index : triangles) highest = std::max(highest, index);
    return highest;
}

template <class T>
void DropIfStale(std::vector<T>& attribute, size_t vertexCount) {
    if (attribute.size() != vertexCount) attribute.clear();
}

// Any unit vector perpendicular to n.
Vector3 Perpendicular(Vector3 n) {
    const Vector3 axis = std::fabs(n.x) < 0.9f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    return Vector3::Normalize(Vector3::Cross(axis, n));
}

} // namespace

void Mesh::SetVertices(std::span<const Vector3> vertices) {
    if (HighestIndex(triangles_) >= static_cast<int>(vertices.size())) {
        Debug::LogError("Mesh " + name() + ": " + std::to_string(vertices.size()) +
                            " vertices are fewer than the triangles use; the vertices are kept.",
                        this);
        return;
    }
    vertices_.assign(vertices.begin(), vertices.end());
    DropIfStale(normals_, vertices_.size());
    DropIfStale(tangents_, vertices_.size());
    DropIfStale(uv_, vertices_.size());
}

void Mesh::SetTriangles(std::span<const int> triangles, bool calculateBounds) {
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Mesh " + name() + ": " + std::to_string(triangles.size()) +
                            " triangle indices are not a multiple of three; the triangles are kept.",
                        this);
        return;
    }
    for (int index : triangles)
        if (index < 0 || index >= vertexCount()) {
            Debug::LogError("Mesh " + name() + ": triangle index " + std::to_string(index) + " is outside the " +
                                std::to_string(vertexCount()) + " vertices; the triangles are kept.",
                            this);
            return;
        }
    triangles_.assign(triangles.begin(), triangles.end());
    if (calculateBounds) RecalculateBounds();
}

namespace {

template <class T>
bool SameCount(std::span<const T> values, int vertexCount, const char* what, Mesh* mesh) {
    if (values.empty() || static_cast<int>(values.size()) == vertexCount) return true;
    Debug::LogError("Mesh " + mesh->name() + ": " + std::to_string(values.size()) + " " + what + " for " +
                        std::to_string(vertexCount) + " vertices; they are kept as they were.",
                    mesh);
    return false;
}

} // namespace

void Mesh::SetNormals(std::span<const Vector3> normals) {
    if (SameCount(normals, vertexCount(), "normals", this)) normals_.assign(normals.begin(), normals.end());
}

void Mesh::SetTangents(std::span<const Vector4> tangents) {
    if (SameCount(tangents, vertexCount(), "tangents", this)) tangents_.assign(tangents.begin(), tangents.end());
}

void Mesh::SetUVs(std::span<const Vector2> uv) {
    if (SameCount(uv, vertexCount(), "uvs", this)) uv_.assign(uv.begin(), uv.end());
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vector3::Zero());
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // Twice the area along the face normal: larger faces weigh more.
        const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += face;
        normals_[b] += face;
        normals_[c] += face;
    }
    for (Vector3& n : normals_) n = Vector3::Normalize(n);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    Vector3 low = vertices_.front(), high = vertices_.front();
    for (const Vector3& v : vertices_) {
        low = Vector3::Min(low, v);
        high = Vector3::Max(high, v);
    }
    bounds_ = Bounds((low + high) * 0.5f, high - low);
}

void Mesh::RecalculateTangents() {
    const size_t count = vertices_.size();
    std::vector<Vector3> tan(count, Vector3::Zero()), bitan(count, Vector3::Zero());
    const bool mapped = uv_.size() == count;
    if (mapped)
        for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
            const int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
            const Vector3 e1 = vertices_[b] - vertices_[a], e2 = vertices_[c] - vertices_[a];
            const Vector2 d1 = uv_[b] - uv_[a], d2 = uv_[c] - uv_[a];
            const float det = d1.x * d2.y - d2.x * d1.y;
            if (std::fabs(det) < 1e-12f) continue;
            const float r = 1.0f / det;
            const Vector3 sdir = (e1 * d2.y - e2 * d1.y) * r;
            const Vector3 tdir = (e2 * d1.x - e1 * d2.x) * r;
            for (int i : {a, b, c}) {
                tan[i] += sdir;
                bitan[i] += tdir;
            }
        }
    tangents_.assign(count, Vector4{1, 0, 0, 1});
    const bool hasNormals = normals_.size() == count;
    for (size_t i = 0; i < count; ++i) {
        const Vector3 n = hasNormals ? normals_[i] : Vector3::Zero();
        // Gram-Schmidt against the normal; a degenerate frame takes any perpendicular.
        Vector3 t = Vector3::Normalize(tan[i] - n * Vector3::Dot(n, tan[i]));
        if (t == Vector3::Zero()) t = n == Vector3::Zero() ? Vector3{1, 0, 0} : Perpendicular(n);
        const float w = Vector3::Dot(Vector3::Cross(n, t), bitan[i]) < 0.0f ? -1.0f : 1.0f;
        tangents_[i] = Vector4(t, w);
    }
}

void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    normals_.clear();
    tangents_.clear();
    uv_.clear();
    bounds_ = Bounds{};
}

Mesh* Mesh::Copy(const Mesh& original) {
    Mesh* copy = Object::New<Mesh>();
    copy->SetName(original.name());
    copy->vertices_ = original.vertices_;
    copy->triangles_ = original.triangles_;
    copy->normals_ = original.normals_;
    copy->tangents_ = original.tangents_;
    copy->uv_ = original.uv_;
    copy->bounds_ = original.bounds_;
    return copy;
}

void Mesh::Describe(TypeBuilder<Mesh>& t) {
    t.Base<Object>()
        .Field<&Mesh::vertices_>("vertices")
        .Field<&Mesh::triangles_>("triangles")
        .Field<&Mesh::normals_>("normals")
        .Field<&Mesh::uv_>("uv");
}

} // namespace engine
