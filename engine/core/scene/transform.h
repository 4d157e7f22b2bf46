#pragma once
// Position, rotation and scale of a scene object, and its place in the
// hierarchy. Left-handed, Y up, +Z forward; world values are computed from
// the parent chain on demand.

#include <string_view>
#include <cstdint>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // Local placement.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) { localRotation_ = q; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) { localScale_ = s; }
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    // World placement.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void SetForward(const Vector3& direction);
    void SetUp(const Vector3& direction);
    void SetRight(const Vector3& direction);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::Up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::Up());

    // Hierarchy.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children().size()); }
    Transform* GetChild(int index) const; // throws IndexOutOfRangeError
    const std::vector<Transform*>& children() const {
        if (childHoles_ != 0) CompactChildren();
        return children_;
    }
    // A direct child by name; "a/b" walks down.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& other) const;
    void DetachChildren();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    static void Describe(TypeBuilder<Transform>& t);

protected:
    // A transform lives and dies with its scene object.
    bool RefusesDestroy() const override;

private:
    friend class SceneObject;
    std::vector<Transform*>* SiblingList() const;
    void AddChild(Transform* child);
    // Leaves a hole, closed at the next read (or once holes are half the list),
    // so that emptying a parent of n children costs O(n), not O(n^2).
    void RemoveChild(Transform* child);
    void CompactChildren() const;

    // The hierarchy first, beside the component's flags: activation walks it.
    Transform* parent_ = nullptr;
    mutable std::vector<Transform*> children_;
    mutable uint32_t childHoles_ = 0;
    // This transform's slot in its parent's children_.
    mutable uint32_t slot_ = 0;
    Vector3 localPosition_ = Vector3::Zero();
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
};

// The few members of a UI rectangle the system uses.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchoredPosition{0.0f, 0.0f};

    // Width and height of the rectangle, from the parent rectangle's size.
    Rect rect() const;
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2& value);
    void SetOffsetMax(const Vector2& value);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    static void Describe(TypeBuilder<RectTransform>& t);
};

} // namespace engine
