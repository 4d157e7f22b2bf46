// The UI's tweens on the frame loop's clock: rect transforms, canvas groups
// and graphics, their loops and their refusals.

#include "engine/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

class UiTweensTest : public testing::Test {
protected:
    // At the default 0.1 s a frame, five frames play a tween of 0.5 s to its end.
    static void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) Application::Step(dt);
    }
    static RectTransform* NewRect() { return static_cast<RectTransform*>(SceneObject::CreateUI("rect")->transform()); }

    int completed = 0;
    // The callback holds `this`, so it must not run once the fixture is gone.
    std::function<void()> Count() {
        return [this] { ++completed; };
    }
};

// Green goes from 1 to 0 and back. Seven frames are 0.2 s into the second loop of 0.5 s, hence
// 0.4. The callback counts once for the whole tween, not once a loop.
TEST_F(UiTweensTest, YoyoLoopsGoThereAndBack) {
    auto* image = SceneObject::Create("blink")->AddComponent<Image>();
    UiTweens::Tint(image, Color::Red(), 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete(Count());
    Frames(5);
    EXPECT_EQ(image->color, Color::Red());
    Frames(2);
    EXPECT_NEAR(image->color.g, 0.4f, 1e-4f) << "on the way back";
    Frames(3);
    EXPECT_EQ(image->color, Color::White());
    EXPECT_EQ(completed, 1);
}

// With endless loops Duration() reports -1. At 0.2 of 0.5 s red has gone 40% of the way from 1 to
// 0. Kill leaves the value where it stands and does not call OnComplete.
TEST_F(UiTweensTest, EndlessYoyoNeverCompletesUntilKilled) {
    auto* image = SceneObject::Create("blink")->AddComponent<Image>();
    Tween blink = UiTweens::Tint(image, Color::Black(), 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    blink.OnComplete(Count());
    EXPECT_EQ(blink.Duration(), -1.0f);
    Frames(42); // 4.2 s: loop 8 (forward), 0.2 s in
    EXPECT_NEAR(image->color.r, 0.6f, 1e-3f);
    EXPECT_TRUE(blink.IsActive());
    blink.Kill();
    Frames(3);
    EXPECT_NEAR(image->color.r, 0.6f, 1e-3f);
    EXPECT_EQ(completed, 0);
}

// Three frames run past the 0.2 s, so the final write must be the exact end value, even for the
// elastic ease, which overshoots on its way. The x of 7 would show up an AnchorPosY that touched
// both axes.
TEST_F(UiTweensTest, EachKindOfTweenLandsOnItsEndValue) {
    RectTransform* rect = NewRect();
    rect->anchoredPosition = {7.0f, 1.0f};
    auto* group = SceneObject::Create("group")->AddComponent<CanvasGroup>();
    auto* image = SceneObject::Create("image")->AddComponent<Image>();
    UiTweens::AnchorPosY(rect, 150.0f, 0.2f);
    UiTweens::SizeDelta(rect, {40.0f, 20.0f}, 0.2f);
    UiTweens::Fade(group, 0.0f, 0.2f);
    UiTweens::Fade(image, 0.3f, 0.2f).SetEase(Ease::OutElastic);
    Frames(3);
    EXPECT_EQ(rect->anchoredPosition, Vector2(7.0f, 150.0f)) << "one axis only";
    EXPECT_EQ(rect->sizeDelta, Vector2(40.0f, 20.0f));
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(image->color.a, 0.3f);
    EXPECT_EQ(image->color.r, 1.0f);
}

// At 0.3 s the second part is half done: 100 to 0 gives 50. Had it taken its start when it was
// built, x would have been 0 throughout. The killed fade never reports, so the sequence alone
// makes the count 1.
TEST_F(UiTweensTest, AWholeAnchorMoveChainsInASequenceAndFadesKillByTheirObject) {
    RectTransform* rect = NewRect();
    Tween sequence = Tweens::Sequence()
                         .Append(UiTweens::AnchorPos(rect, {100.0f, 50.0f}, 0.2f).SetEase(Ease::Linear))
                         .Append(UiTweens::AnchorPosX(rect, 0.0f, 0.2f).SetEase(Ease::Linear))
                         .OnComplete(Count());
    auto* group = SceneObject::Create("group")->AddComponent<CanvasGroup>();
    UiTweens::Fade(group, 0.0f, 1.0f).OnComplete(Count());
    Frames(3);
    EXPECT_NEAR(rect->anchoredPosition.x, 50.0f, 1e-3f) << "the second part starts where the first ended";
    EXPECT_EQ(rect->anchoredPosition.y, 50.0f);
    EXPECT_EQ(Tweens::Kill(group), 1);
    Frames(1);
    EXPECT_EQ(rect->anchoredPosition, Vector2(0.0f, 50.0f));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(completed, 1);
    EXPECT_LT(group->alpha(), 1.0f);
    EXPECT_GT(group->alpha(), 0.0f);
}

TEST_F(UiTweensTest, ANullTargetIsRefusedByName) {
    LogCapture log;
    // The cast picks the overload, since Fade takes a group or a graphic. A refused call still
    // returns a handle, one that is not active.
    EXPECT_FALSE(UiTweens::Fade(static_cast<CanvasGroup*>(nullptr), 0.0f, 1.0f).IsActive());
    EXPECT_FALSE(UiTweens::AnchorPosX(nullptr, 1.0f, 1.0f).IsActive());
    EXPECT_TRUE(log.Contains("UiTweens.Fade: the target is null"));
    EXPECT_TRUE(log.Contains("UiTweens.AnchorPosX: the target is null"));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

} // namespace
} // namespace engine
