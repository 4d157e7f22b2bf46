/*
 * Keeps only each transform's local position, rotation and scale, and derives world values by
 * walking up parent_ on every call, so a change to a parent shows at once in its descendants.
 * World setters convert back into the parent's space before storing. A parent lists its children
 * in children_, and each child remembers its place there in slot_; removal may leave null holes
 * until CompactChildren renumbers the slots. SetParent ties this together: it updates the child
 * lists, the scene and the local values, in that order. The RectTransform part computes rectangles
 * from anchors, pivot and the parent's size.
 */
#include "engine/core/scene/transform.h"

#include <algorithm>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"

namespace engine {

Transform::~Transform() = default;

// A transform may go only when its object is already being destroyed, or when it has no object.
// Any other request is logged and refused, since the object and its children rely on the
// transform.
bool Transform::RefusesDestroy() const {
    SceneObject* object = sceneObject();
    if (object == nullptr || object->IsBeingDestroyed()) return false;
    Debug::LogError("Destroying the transform component is not permitted; destroy the scene object instead", this);
    return true;
}

// The angles are worked out from the quaternion, so reading may give a different triple from the
// one set, though for the same rotation.
Vector3 Transform::localEulerAngles() const { return localRotation_.EulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) { localRotation_ = Quaternion::Euler(degrees); }

// The local position is a point in the parent's space. With a parent at (10, 0, 0), unrotated and
// with scale 2, local (1, 0, 0) gives world (12, 0, 0).
Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so the parent's inverse goes on the left to solve for
    // local.
    localRotation_ = parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * q : q;
}

Vector3 Transform::eulerAngles() const { return rotation().EulerAngles(); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

// Multiplies scales component by component and ignores rotation, so it is only approximate below a
// rotated parent with uneven scale.
Vector3 Transform::lossyScale() const {
    if (parent_ == nullptr) return localScale_;
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::forward() const { return rotation() * Vector3::Forward(); }
Vector3 Transform::right() const { return rotation() * Vector3::Right(); }
Vector3 Transform::up() const { return rotation() * Vector3::Up(); }
void Transform::SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction)); }
// The result depends on direction alone: any earlier turn around that axis is lost.
void Transform::SetUp(const Vector3& direction) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), direction)); }
void Transform::SetRight(const Vector3& direction) {
    SetRotation(Quaternion::FromToRotation(Vector3::Right(), direction));
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

// A zero scale on this transform or an ancestor leaves the matrix without a true inverse.
Matrix4x4 Transform::worldToLocalMatrix() const { return Matrix4x4::Inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
// Directions use rotation only and keep their length, whereas TransformVector goes through the
// matrix and picks up scale.
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // Self turns the translation but does not scale it, so the distance moved is in world units
    // even under a scaled parent.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        localRotation_ = localRotation_ * turn;
    } else {
        Quaternion world = rotation();
        // The product reduces to turn * world, which turns about the world axes; the Self branch
        // multiplies on the right to turn about the transform's own axes.
        SetRotation(world * (Quaternion::Inverse(world) * turn * world));
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        localRotation_ = localRotation_ * Quaternion::AngleAxis(angle, axis);
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Orbits the position, then turns the orientation by the same amount. Around the origin, 180
    // degrees about up takes (1, 0, 0) to (-1, 0, 0).
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - position();
    // Closer than about 0.00001 units there is no usable direction, so the rotation stays as it
    // is.
    if (direction.SqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.position(), worldUp); }

// Returns null for a root. children() is called for its effect on the list, not its result, before
// callers use slot_ as an index into the raw vector.
std::vector<Transform*>* Transform::SiblingList() const {
    if (parent_ == nullptr) return nullptr;
    parent_->children();
    return &parent_->children_;
}

// Leaves child->parent_ alone; SetParent sets it before calling.
void Transform::AddChild(Transform* child) {
    child->slot_ = static_cast<uint32_t>(children_.size());
    children_.push_back(child);
}

void Transform::RemoveChild(Transform* child) {
    const uint32_t slot = child->slot_;
    if (slot >= children_.size() || children_[slot] != child) {
        // The slot is stale only if the list was edited behind it: find it.
        CompactChildren();
        auto it = std::find(children_.begin(), children_.end(), child);
        if (it == children_.end()) return;
        children_.erase(it);
        // The erase shifted later children down by one, so their slots must be renumbered.
        CompactChildren();
        return;
    }
    if (slot + 1 == children_.size()) {
        children_.pop_back();
    } else {
        // Leaving a hole spares moving the later siblings and keeps their slots valid.
        children_[slot] = nullptr;
        ++childHoles_;
    }
    // Compacts once holes exceed half the list. With four children removed from the front, the
    // third removal leaves 3 holes in 4 entries and triggers it.
    if (childHoles_ * 2 > children_.size()) CompactChildren();
}

// Packs in place and keeps the order; kept never passes the reading position, so no unread entry
// is overwritten.
void Transform::CompactChildren() const {
    size_t kept = 0;
    for (Transform* child : children_)
        if (child != nullptr) {
            child->slot_ = static_cast<uint32_t>(kept);
            children_[kept++] = child;
        }
    children_.resize(kept);
    childHoles_ = 0;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    // Such a link would close a loop, and walks up parent_, as in root() or position(), would
    // never end.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Debug::LogError("SetParent: a transform cannot become a child of its own child", this);
        return;
    }
    // World values must be read before parent_ changes, as they are derived through it.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    SceneObject* object = sceneObject();

    if (parent_ != nullptr) {
        // Must come before AddChild, which overwrites the slot_ that this removal looks up.
        parent_->RemoveChild(this);
    } else if (object->scene() != nullptr) {
        object->scene()->RemoveRoot(object);
    }
    parent_ = parent;
    if (parent != nullptr) {
        parent->AddChild(this);
        Scene* scene = parent->sceneObject()->scene();
        if (scene != object->scene()) object->SetSceneRecursive(scene);
    } else if (object->scene() != nullptr) {
        // An unparented object stays in its scene and becomes one of its roots; one without a
        // scene joins no list.
        object->scene()->AddRoot(object);
    }

    // Without this step the local values stay untouched, so the object moves with its new parent's
    // space.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        if (parent != nullptr) {
            Vector3 parentScale = parent->lossyScale();
            // A parent scale of zero yields 0 instead of a division by zero. Otherwise world scale
            // 6 under parent scale 2 becomes local 3.
            auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
            localScale_ = Vector3{divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                  divide(worldScale.z, parentScale.z)};
        } else {
            localScale_ = worldScale;
        }
    }
    object->RecomputeActiveInHierarchy();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw IndexOutOfRangeError("Transform child out of bounds");
    return children()[static_cast<size_t>(index)];
}

// Follows a path such as "Arm/Hand" one level per part, looking at direct children only. Each
// level commits to the first child with a matching name, so a later sibling of the same name is
// not tried if the rest of the path fails.
Transform* Transform::Find(std::string_view name) const {
    const Transform* current = this;
    while (true) {
        size_t slash = name.find('/');
        std::string_view part = name.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children())
            if (child->sceneObject()->name() == part) {
                next = child;
                break;
            }
        if (next == nullptr) return nullptr;
        if (slash == std::string_view::npos) return const_cast<Transform*>(next);
        current = next;
        name = name.substr(slash + 1);
    }
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::DetachChildren() {
    // Works on a copy, because each SetParent call removes an entry from the list being walked.
    std::vector<Transform*> children = this->children();
    for (Transform* child : children) child->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* siblings = SiblingList();
    if (siblings == nullptr) {
        Scene* scene = sceneObject()->scene();
        if (scene == nullptr) return 0;
        const auto& roots = scene->GetRootGameObjects();
        auto it = std::find(roots.begin(), roots.end(), sceneObject());
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    return static_cast<int>(slot_);
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>* siblings = SiblingList();
    if (siblings == nullptr) return;
    siblings->erase(siblings->begin() + slot_);
    // Clamped after the erase, so the index counts positions without this transform. Moving A to 1
    // in [A, B, C] gives [B, C], then [B, A, C].
    index = std::clamp(index, 0, static_cast<int>(siblings->size()));
    siblings->insert(siblings->begin() + index, this);
    parent_->CompactChildren(); // renumbers the slots
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
// The huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// ---- RectTransform ----

Rect RectTransform::rect() const {
    Vector2 parentSize{0.0f, 0.0f};
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) {
        Rect r = p->rect();
        parentSize = Vector2{r.width, r.height};
    }
    // The anchors take a share of the parent and sizeDelta adds to it: parent width 200, anchors
    // 0.25 to 0.75 and sizeDelta 20 give 120. Without a RectTransform parent, sizeDelta is the
    // whole size.
    float width = (anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x;
    float height = (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y;
    // The origin is the pivot, so width 120 with pivot 0.5 starts at x = -60.
    return Rect{-pivot.x * width, -pivot.y * height, width, height};
}

Vector2 RectTransform::offsetMin() const {
    return Vector2{anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return Vector2{anchoredPosition.x + sizeDelta.x * (1.0f - pivot.x),
                   anchoredPosition.y + sizeDelta.y * (1.0f - pivot.y)};
}

// Moves the minimum corner and keeps the maximum one. With position 0, size 100 and pivot 0.5,
// raising the minimum from -50 to -30 gives size 80 and position 10, so the maximum stays at 50.
void RectTransform::SetOffsetMin(const Vector2& value) {
    Vector2 offset{value.x - offsetMin().x, value.y - offsetMin().y};
    sizeDelta = Vector2{sizeDelta.x - offset.x, sizeDelta.y - offset.y};
    anchoredPosition =
        Vector2{anchoredPosition.x + offset.x * (1.0f - pivot.x), anchoredPosition.y + offset.y * (1.0f - pivot.y)};
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    Vector2 offset{value.x - offsetMax().x, value.y - offsetMax().y};
    sizeDelta = Vector2{sizeDelta.x + offset.x, sizeDelta.y + offset.y};
    // Shifting by the pivot's share holds the minimum corner still while the size grows.
    anchoredPosition = Vector2{anchoredPosition.x + offset.x * pivot.x, anchoredPosition.y + offset.y * pivot.y};
}

// Solves the size formula of rect() for sizeDelta: 120 wanted, with parent 200 and an anchor span
// of 0.5, gives 20. The anchored position is unchanged, so the rectangle grows around its pivot.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize{0.0f, 0.0f};
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) {
        Rect r = p->rect();
        parentSize = Vector2{r.width, r.height};
    }
    if (axis == Axis::Horizontal) {
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
    }
}

} // namespace engine
