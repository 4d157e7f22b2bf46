/*
 * Finds the graphics under a screen point, one canvas at a time. Raycast starts Collect at the
 * canvas's own object; Collect walks the tree depth first, numbers the graphics and appends those
 * that pass the hit tests, with ReachableFrom checking the canvases and groups above them. Results
 * are appended, not cleared or sorted, so one list can gather several raycasters' hits.
 */
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

namespace {

std::vector<GraphicRaycaster*>& Active() {
    static std::vector<GraphicRaycaster*> raycasters;
    return raycasters;
}

// Canvases enabled and no group letting the pointer through, from the
// graphic's object up to the raycaster's.
bool ReachableFrom(const SceneObject& element, const SceneObject& canvasObject) {
    // Once a group ignores its parents, groups on higher objects are skipped, though canvases
    // there are still checked. Other groups on the same object still count, since the flag is
    // tested only before the loop.
    bool groupsDecided = false;
    for (const Transform* at = element.transform(); at != nullptr; at = at->parent()) {
        const SceneObject& object = *at->sceneObject();
        if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas != nullptr && !canvas->enabled()) return false;
        if (!groupsDecided) {
            // Walked in place: the hit test runs every frame and allocates nothing.
            for (Component* component : object.components()) {
                auto* group = dynamic_cast<CanvasGroup*>(component);
                if (group == nullptr || !group->enabled()) continue;
                if (!group->blocksRaycasts) return false;
                if (group->ignoreParentGroups) groupsDecided = true;
            }
        }
        if (&object == &canvasObject) return true;
    }
    return false;
}

void Collect(const Transform& node, const SceneObject& canvasObject, int sortingOrder, Vector2 point, int& depth,
             std::vector<RaycastResult>& results) {
    SceneObject& object = *node.sceneObject();
    if (!object.activeInHierarchy()) return;
    for (Component* component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component);
        if (graphic == nullptr) continue;
        // Numbered before the filters, so a skipped graphic still uses up a number: a panel, a
        // disabled image and a label get 0, 1 and 2. Parents come before children and earlier
        // siblings before later ones, so a higher number means later in the walk. Inactive
        // subtrees use none.
        int order = depth++;
        if (!graphic->enabled() || !graphic->raycastTarget) continue;
        const auto* rt = dynamic_cast<const RectTransform*>(&node);
        if (rt == nullptr || !UiGeometry::ContainsScreenPoint(*rt, point)) continue;
        if (!ReachableFrom(object, canvasObject)) continue;
        results.push_back(RaycastResult{Ref<SceneObject>(&object), Ref<Graphic>(graphic), sortingOrder, order, point});
    }
    for (int i = 0; i < node.childCount(); ++i) {
        const Transform& child = *node.GetChild(i);
        // A nested canvas with its own raycaster is hit through that one, at its own order.
        if (child.sceneObject()->GetComponent<GraphicRaycaster>() != nullptr) continue;
        Collect(child, canvasObject, sortingOrder, point, depth, results);
    }
}

} // namespace

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    if (!isActiveAndEnabled()) return;
    const Canvas* canvas = sceneObject()->GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->enabled()) return;
    // Starts at zero for each raycaster, so depth gives an order within one canvas's walk.
    int depth = 0;
    Collect(*transform(), *sceneObject(), canvas->sortingOrder, eventData.position, depth, results);
}

const std::vector<GraphicRaycaster*>& GraphicRaycaster::active() { return Active(); }

void GraphicRaycaster::OnEnable() {
    AddResetHook(&GraphicRaycaster::ResetState);
    Active().push_back(this);
}

void GraphicRaycaster::OnDisable() {
    auto& list = Active();
    // The list holds plain pointers, so a disabled raycaster has to be removed from it.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void GraphicRaycaster::ResetState() { Active().clear(); }

} // namespace engine
