/*
 * Lays the pages out in a row, moves their parent with the drag and snaps it to a page when the
 * drag ends. Start measures the width that the layout, the drag limits and the snapping use, and
 * collects the dots. Page i is in view when the parent's x is minus i times that width. lastIndex_
 * changes only when a drag ends, so the dots keep marking the old page until then.
 */
#include "studio/widgets/ui_page_view.h"

#include <algorithm>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/mathf.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_tweens.h"

namespace velmor {

void UIPageView::Describe(engine::TypeBuilder<UIPageView>& t) {
    t.Base<engine::Component>()
        .Field<&UIPageView::pages>("pages")
        .Field<&UIPageView::pageDots>("pageDots")
        .Field<&UIPageView::pageParent>("pageParent")
        .Field<&UIPageView::intensity>("intensity");
}

void UIPageView::Start() {
    const auto* own = dynamic_cast<const engine::RectTransform*>(transform());
    pageWidth_ = own ? static_cast<int>(own->rect().width) : 0;
    engine::Debug::Log("Width: " + std::to_string(pageWidth_));
    const int count = static_cast<int>(pages.size());
    range_ = pageWidth_ * count;
    for (int i = 0; i < count; ++i) {
        if (!pages[static_cast<size_t>(i)]) continue;
        // Equal min and max offsets shift a page without changing its size relative to its
        // anchors.
        const engine::Vector2 offset{static_cast<float>(i * pageWidth_), 0.0f};
        pages[static_cast<size_t>(i)]->SetOffsetMin(offset);
        pages[static_cast<size_t>(i)]->SetOffsetMax(offset);
    }
    imageDots_.clear();
    if (pageDots) {
        engine::Transform* dots = pageDots->transform();
        for (int i = 0; i < dots->childCount(); ++i) {
            engine::SceneObject* dot = dots->GetChild(i)->sceneObject();
            // A dot without an Image still takes its slot, so dot and page indices stay equal;
            // UpdateDots skips it.
            if (i < count) {
                imageDots_.push_back(dot->GetComponent<engine::Image>());
            } else {
                dot->SetActive(false);
            }
        }
    }
    UpdateDots();
}

void UIPageView::UpdateDots() {
    for (size_t i = 0; i < imageDots_.size(); ++i) {
        engine::Image* dot = imageDots_[i].get();
        if (!dot) continue;
        const bool current = static_cast<int>(i) == lastIndex_;
        dot->transform()->SetLocalScale(engine::Vector3::One() * (current ? 1.5f : 1.0f));
        dot->color = current ? engine::Color::White() : engine::Color{1.0f, 1.0f, 1.0f, 0.75f};
    }
}

void UIPageView::OnBeginDrag(const engine::PointerEventData& eventData) {
    // A snap still running would keep writing the position that the drag is about to change.
    if (sequence_.IsActive()) sequence_.Kill();
    lastDragPos_ = {eventData.position.x, eventData.position.y, 0.0f};
    engine::Debug::Log("BeginDragging");
}

void UIPageView::OnDrag(const engine::PointerEventData& eventData) {
    if (!pageParent) return;
    const float moved = pageParent->anchoredPosition.x + (eventData.position.x - lastDragPos_.x) * intensity;
    // The parent may go one page past either end: three pages 400 wide allow -1200 to 400, with
    // the last page at -800.
    const float x = std::clamp(moved, static_cast<float>(-range_), static_cast<float>(pageWidth_));
    lastDragPos_ = {eventData.position.x, eventData.position.y, 0.0f};
    pageParent->anchoredPosition = {x, 0.0f};
}

void UIPageView::OnEndDrag(const engine::PointerEventData&) {
    // A pager without pages, or one that has no width, has nothing to snap to.
    if (pages.empty() || pageWidth_ <= 0 || !pageParent) return;
    const int count = static_cast<int>(pages.size());
    // With those pages an x of -500 gives -1.25, rounded to -1, so the parent slides to -400 and
    // page 1 is marked. The clamp brings an overshoot back to the first or last page.
    const int k = std::clamp(engine::Mathf::RoundToInt(pageParent->anchoredPosition.x / static_cast<float>(pageWidth_)),
                             1 - count, 0);
    sequence_ = engine::Tweens::Sequence();
    sequence_.Append(engine::UiTweens::AnchorPos(pageParent.get(), {static_cast<float>(k * pageWidth_), 0.0f}, kSnapTime));
    engine::Debug::Log("Division: " + std::to_string(k));
    lastIndex_ = -k;
    UpdateDots();
}

} // namespace velmor
