/*
 * Holds the pager's settings and the state its drag handlers share. One gesture is a begin, some
 * drags and an end: the begin sets the pointer position that the first drag measures from, and the
 * end picks the page index that UpdateDots shows. The widths are zero until Start has run.
 */
#pragma once
// A horizontally dragged pager: pages side by side under a parent rect,
// snapping to the nearest page when the drag ends, with one dot per page.

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/ui/image.h"

namespace velmor {

class UIPageView : public engine::Component,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    static constexpr float kSnapTime = 0.25f;

    std::vector<engine::Ref<engine::RectTransform>> pages;
    engine::Ref<engine::SceneObject> pageDots;
    engine::Ref<engine::RectTransform> pageParent;
    // Parent movement per unit of pointer movement; at 2 the pages move twice as far as the
    // pointer.
    float intensity = 1.0f;

    void UpdateDots();
    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

    int pageWidth() const { return pageWidth_; }
    int lastIndex() const { return lastIndex_; }
    const std::vector<engine::Ref<engine::Image>>& imageDots() const { return imageDots_; }

    static void Describe(engine::TypeBuilder<UIPageView>& t);

protected:
    void Start() override;
    // Until Start has collected the dots the list is empty and this does nothing.
    void OnEnable() override { UpdateDots(); }

private:
    engine::Vector3 lastDragPos_{};
    int pageWidth_ = 0;
    int range_ = 0;
    // Kept so that a new drag can kill a snap in progress.
    engine::Tween sequence_;
    std::vector<engine::Ref<engine::Image>> imageDots_;
    int lastIndex_ = 0;
};

} // namespace velmor
