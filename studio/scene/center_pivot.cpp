/*
 * Rearranges a parent and its direct children in place, working on the transforms immediately.
 * Centring runs in two stages: the children's world positions and their mean are recorded, then
 * the parent moves to that mean while the children are put back where they stood. The recorded map
 * is rebuilt at the start of each centring, and the other operations read the current child list
 * instead.
 */
#include "studio/scene/center_pivot.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/render/renderer.h"

namespace velmor {

using engine::Transform;
using engine::Vector3;

// With renderers the bounds centre only feeds the mean; the map still stores the pivot position,
// because that is what MoveTo restores. Children at x 0 and 4 give a centre at x 2.
bool CenterPivot::Record(bool useRenderers) {
    children_.Clear();
    Vector3 sum{};
    for (Transform* child : transform()->children()) {
        Vector3 point = child->position();
        if (useRenderers)
            if (auto* renderer = child->sceneObject()->GetComponent<engine::Renderer>()) point = renderer->bounds().center;
        sum += point;
        children_.Insert(child, child->position());
    }
    engine::Debug::Log("Child Count : " + std::to_string(children_.size()), this);
    // No children has no centre (the mean would be 0 / 0): nothing moves.
    if (children_.size() == 0) return false;
    currentCenter_ = sum / static_cast<float>(children_.size());
    return true;
}

void CenterPivot::MoveTo(Vector3 center) {
    // Children are detached before the parent moves, otherwise they would be carried along with
    // it.
    for (auto& [child, position] : children_) child->SetParent(nullptr, true);
    transform()->SetPosition(center);
    for (auto& [child, position] : children_) {
        child->SetParent(transform(), true);
        child->SetPosition(position);
    }
}

void CenterPivot::CenterUsingPivots() {
    if (Record(false)) MoveTo(currentCenter_);
}

void CenterPivot::CenterUsingRenderers() {
    if (Record(true)) MoveTo(currentCenter_);
}

void CenterPivot::LimitY() {
    for (Transform* child : transform()->children()) {
        Vector3 local = child->localPosition();
        // The floor applies to local y: with minY 1, a child at 0.25 rises to 1 and one at 3
        // stays.
        if (local.y < minY) child->SetLocalPosition({local.x, minY, local.z});
    }
}

void CenterPivot::SortByX() {
    // Works on a copy, since the re-parenting below changes the parent's own child list. Children
    // with equal x keep their relative order.
    std::vector<Transform*> sorted = transform()->children();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](Transform* a, Transform* b) { return a->position().x < b->position().x; });
    for (Transform* child : sorted) engine::Debug::Log("item pos : " + engine::detail::FormatNumber(child->position().x), this);
    for (Transform* child : sorted) child->SetParent(nullptr, true);
    for (Transform* child : sorted) child->SetParent(transform(), true);
}

void CenterPivot::UniformScale() {
    std::vector<Transform*> children = transform()->children();
    std::vector<Vector3> scales;
    for (Transform* child : children) {
        engine::Debug::Log("item pos : " + engine::detail::FormatNumber(child->position().x), this);
        // World scales must be read before the parent is reset. Under a root parent of scale 2, a
        // child of local scale 3 reads 6 and then gets 6 as its local scale.
        scales.push_back(child->lossyScale());
    }
    transform()->SetLocalScale(Vector3::One());
    for (size_t i = 0; i < children.size(); ++i) children[i]->SetLocalScale(scales[i]);
}

void CenterPivot::Describe(engine::TypeBuilder<CenterPivot>& t) {
    t.Base<engine::Component>().Field<&CenterPivot::minY>("minY");
}

} // namespace velmor
