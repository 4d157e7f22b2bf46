// UI widgets on real UI objects, tweens and animators: the show/hide
// controller and its counted hide animations, the pager, the upgrade
// button, the progressor, the tinting button and the joystick graphic.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/text_label.h"
#include "studio/data/item_records.h"
#include "studio/widgets/progressor.h"
#include "studio/widgets/simple_joystick.h"
#include "studio/widgets/ui_animatable.h"
#include "studio/widgets/ui_button.h"
#include "studio/widgets/ui_page_view.h"
#include "studio/widgets/ui_upgradable.h"

namespace {

using engine::Application;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Builds UI widgets from real engine objects, steps the loop in frames of 0.125 s and checks
// positions, colours, texts and active flags. Widgets that read their settings when they wake are
// put on an inactive object, configured, and only then activated, so the order of setup matters.
// Tests then call the widget directly or raise the event it listens to, and run enough frames to
// cover its delays and tweens. Frame times add up exactly in binary, which allows exact float
// checks. Nothing is deleted here: the test main resets the engine before and after each test.
constexpr float kFrame = 0.125f;

// The cast gives null for a transform that is not a RectTransform, and callers use the result
// unchecked, so pass only objects made with CreateUI.
engine::RectTransform* RectOf(SceneObject* object) { return dynamic_cast<engine::RectTransform*>(object->transform()); }

// A UI object that is set up (its Awake run) when the test activates it.
SceneObject* Inactive(const char* name) {
    SceneObject* object = SceneObject::CreateUI(name);
    // Switched off before the caller adds components, so their Awake waits until the public fields
    // are filled in.
    object->SetActive(false);
    return object;
}

// Leaves the object inactive after SetUp, so that each test can choose its animations first and
// then call Awake. The widget starts hidden, which means the object is inactive again after Awake
// and needs a Show.
class UIAnimatableTest : public testing::Test {
protected:
    void SetUp() override {
        object = Inactive("Panel");
        widget = object->AddComponent<velmor::UIAnimatable>();
    }
    void Awake() { object->SetActive(true); }

    SceneObject* object = nullptr;
    velmor::UIAnimatable* widget = nullptr;
};

TEST_F(UIAnimatableTest, StartsHiddenAndAShowWhileShownAnimatesOnce) {
    widget->Move = true;
    widget->moveAnimation.Time = 0.5f;
    int shows = 0;
    widget->onShow.AddListener([&shows] { ++shows; });
    Awake();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE(widget->isActive());
    widget->Show();
    EXPECT_TRUE(object->activeSelf());
    Application::Run(2, kFrame);
    const float x = RectOf(object)->anchoredPosition.x;
    widget->Show(); // ignored: the slide is not restarted
    EXPECT_EQ(RectOf(object)->anchoredPosition.x, x);
    // Six frames since the first Show cover the 0.5 s slide, which ends at the anchored origin.
    // onShow is told once for both calls, so an ignored Show does not notify either.
    Application::Run(4, kFrame);
    EXPECT_EQ(RectOf(object)->anchoredPosition.x, 0.0f);
    EXPECT_EQ(shows, 1);
}

TEST_F(UIAnimatableTest, SlidesInFromTheOppositeSideOfItsNamedEdge) {
    struct Case {
        velmor::ScreenPosition from;
        Vector2 start;
    };
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // On a screen of 1000 by 800, Left starts at x = 1000 and Right at x = -1000, while Top starts
    // at y = 1200 and Bottom at y = -1200. Horizontal starts are one full width away, vertical
    // ones one and a half heights.
    for (const Case& c : {Case{velmor::ScreenPosition::Left, {w, 0.0f}}, Case{velmor::ScreenPosition::Right, {-w, 0.0f}},
                          Case{velmor::ScreenPosition::Top, {0.0f, 1.5f * h}},
                          Case{velmor::ScreenPosition::Bottom, {0.0f, -1.5f * h}}}) {
        velmor::UIMoveAnimation move;
        move.From = c.from;
        EXPECT_EQ(move.GetScreenPosition(), c.start) << static_cast<int>(c.from);
    }
    widget->Move = true;
    widget->moveAnimation.From = velmor::ScreenPosition::Left;
    widget->moveAnimation.Time = 0.5f;
    Awake();
    // No frame runs between Show and the check, so Show itself must place the panel at its start;
    // otherwise it would be seen at its resting place first.
    widget->Show();
    EXPECT_EQ(RectOf(object)->anchoredPosition, Vector2(w, 0.0f));
}

TEST_F(UIAnimatableTest, DeactivatesOnlyAfterEveryCountedHideTweenEnded) {
    widget->Move = true;
    widget->moveAnimation.Time = 0.5f;
    widget->Scale = true;
    widget->scaleAnimation.Time = 1.0f;
    Awake();
    widget->Show();
    // Ten frames, 1.25 s, let the longer show tween of 1 s finish, so that the count read after
    // Hide holds hide tweens only.
    Application::Run(10, kFrame);
    widget->Hide(false);
    EXPECT_EQ(widget->animationCount(), 2);
    // The hide slide takes four frames and the scale eight. After five frames one tween is left
    // and keeps the object active; after nine both have reported, and the count reaching 0
    // switches the object off.
    Application::Run(5, kFrame); // the slide ended
    EXPECT_EQ(widget->animationCount(), 1);
    EXPECT_TRUE(object->activeSelf());
    Application::Run(4, kFrame); // and the scale
    EXPECT_EQ(widget->animationCount(), 0);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(RectOf(object)->localScale(), Vector3::Zero());
}

// Both animations have a delay of 1 s, but only the slide obeys it on a show. After 0.25 s the
// fade of 0.5 s is already under way while the panel still stands at its start, 1.5 screen heights
// up.
TEST_F(UIAnimatableTest, AFadeShowStartsAtOnceWhateverItsDelay) {
    widget->Move = true;
    widget->moveAnimation.Time = 0.5f;
    widget->moveAnimation.Delay = 1.0f;
    widget->Fade = true;
    widget->fadeAnimation.Time = 0.5f;
    widget->fadeAnimation.Delay = 1.0f;
    auto* group = object->AddComponent<engine::CanvasGroup>();
    Awake();
    widget->Show();
    EXPECT_EQ(group->alpha(), 0.0f);
    Application::Run(2, kFrame);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_EQ(RectOf(object)->anchoredPosition.y, 1.5f * static_cast<float>(engine::Screen::height())); // still waiting
}

TEST_F(UIAnimatableTest, AFadeWithoutACanvasGroupIsSkippedAndNotCounted) {
    widget->Fade = true;
    Awake();
    // Capturing begins after Awake, so the two expected warnings are one from Show and one from
    // Hide.
    engine::LogCapture log;
    widget->Show();
    widget->Hide(false);
    EXPECT_EQ(widget->animationCount(), 0);
    EXPECT_TRUE(object->activeSelf()); // nothing counted, nothing ends the hide
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"There is no canvas group", "There is no canvas group"}));
}

TEST_F(UIAnimatableTest, AnInstantHideDeactivatesAtOnceAndTellsOnHide) {
    widget->Move = true;
    int hides = 0;
    widget->onHide.AddListener([&hides] { ++hides; });
    Awake();
    widget->Show();
    widget->Hide(true);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(hides, 1);
    // Hiding a widget that is already hidden is ignored, as a second Show is, so onHide is not
    // told again.
    widget->Hide(true);
    EXPECT_EQ(hides, 1);
}

// HasAnimator alone makes Hide count one animation, and the count drops only when something
// reports its end. With no animator there is no state to do so, and after 5 s the object is still
// active.
TEST_F(UIAnimatableTest, AnAnimatorHideWithoutAnAnimatorIsCountedAndNeverReported) {
    widget->HasAnimator = true;
    Awake();
    widget->Show();
    widget->Hide(false);
    EXPECT_EQ(widget->animationCount(), 1);
    Application::Run(40, kFrame);
    EXPECT_TRUE(object->activeSelf());
}

// Shown -> Hidden (length 0.5) on the trigger "Hide"; the hide state may carry a UIAnimationState.
engine::AnimatorController* ShowHideController(bool reporting) {
    auto* controller = engine::DataAsset::Create<engine::AnimatorController>();
    // Both triggers are declared, but only Hide drives a transition: the layer already enters at
    // Shown, so a show needs no change of state.
    for (const char* trigger : {"Show", "Hide"}) {
        engine::AnimatorParameter p;
        p.name = trigger;
        p.type = engine::AnimatorParameterType::Trigger;
        controller->parameters.push_back(p);
    }
    engine::AnimatorLayerDefinition layer;
    layer.name = "Base";
    layer.entryState = "Shown";
    engine::AnimatorStateDefinition shown;
    shown.name = "Shown";
    engine::AnimatorTransition toHidden;
    toHidden.destination = "Hidden";
    toHidden.conditions = {{"Hide", engine::AnimatorConditionMode::If, 0.0f}};
    shown.transitions = {toHidden};
    engine::AnimatorStateDefinition hidden;
    hidden.name = "Hidden";
    hidden.length = 0.5f;
    // The reporting behaviour is the one difference between the two animator tests. Without it the
    // hide state plays the same way but tells the widget nothing.
    if (reporting) hidden.behaviours = {std::make_shared<velmor::UIAnimationState>()};
    // The braces copy the local definitions, so each state must be complete before it goes into
    // the layer, and the layer before it goes into the controller. Later edits to the locals would
    // be lost.
    layer.states = {shown, hidden};
    controller->layers = {layer};
    return controller;
}

TEST_F(UIAnimatableTest, AnAnimatorHideEndsOnlyWhenTheHideStateCarriesAUIAnimationState) {
    object->AddComponent<engine::Animator>()->SetController(ShowHideController(true));
    widget->HasAnimator = true; // the animator is found on the object
    Awake();
    widget->Show();
    Application::Step(kFrame);
    widget->Hide(false);
    Application::Step(kFrame); // the hide state entered
    Application::Run(4, kFrame);
    EXPECT_TRUE(object->activeSelf()); // 0.5 s counted down to exactly 0, not below
    // The countdown has to fall below 0, so a state of 0.5 s ends the hide on the fifth frame
    // after the one that entered it, not on the fourth.
    Application::Step(kFrame);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(widget->animationCount(), 0);
}

TEST_F(UIAnimatableTest, AnAnimatorHideStateWithoutAUIAnimationStateNeverEndsTheHide) {
    object->AddComponent<engine::Animator>()->SetController(ShowHideController(false));
    widget->HasAnimator = true;
    Awake();
    widget->Show();
    Application::Step(kFrame);
    widget->Hide(false);
    // Twenty frames are 2.5 s, five times the length of the hide state, so the state has long
    // played out and the count of 1 is not just a late report.
    Application::Run(20, kFrame);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(widget->animationCount(), 1);
}

// Sets up three pages 500 wide and four dots, one more than needed, to show that a surplus dot is
// switched off. The view gets its size, pages and dots while inactive and is activated last; one
// frame then lets the pager finish its layout before a test looks at it.
class UIPageViewTest : public testing::Test {
protected:
    void SetUp() override {
        SceneObject* view = Inactive("Pager");
        RectOf(view)->sizeDelta = {500.0f, 800.0f};
        pager = view->AddComponent<velmor::UIPageView>();
        SceneObject* parent = SceneObject::CreateUI("Pages");
        pager->pageParent = RectOf(parent);
        for (int i = 0; i < 3; ++i) {
            SceneObject* page = SceneObject::CreateUI("Page" + std::to_string(i));
            page->transform()->SetParent(parent->transform());
            pager->pages.push_back(RectOf(page));
        }
        SceneObject* dots = SceneObject::CreateUI("Dots");
        for (int i = 0; i < 4; ++i) {
            SceneObject* dot = SceneObject::CreateUI("Dot" + std::to_string(i));
            dot->AddComponent<engine::Image>();
            dot->transform()->SetParent(dots->transform());
        }
        pager->pageDots = dots;
        view->SetActive(true);
        Application::Step(kFrame); // first frame
    }

    // The event data starts at position zero, so toX is the distance dragged from wherever the
    // pages stand, not a target. Three frames, 0.375 s, outlast the snap, so callers see the
    // settled position.
    void Drag(float toX) {
        engine::PointerEventData data;
        pager->OnBeginDrag(data);
        data.position = {toX, 0.0f};
        pager->OnDrag(data);
        pager->OnEndDrag(data);
        Application::Run(3, kFrame); // the 0.25 s snap
    }

    velmor::UIPageView* pager = nullptr;
};

TEST_F(UIPageViewTest, LaysPagesSideBySideAndKeepsOneDotPerPage) {
    EXPECT_EQ(pager->pageWidth(), 500);
    // The third page begins two page widths in: 2 * 500 = 1000.
    EXPECT_EQ(pager->pages[2]->offsetMin().x, 1000.0f);
    ASSERT_EQ(pager->imageDots().size(), 3u);
    EXPECT_FALSE(pager->pageDots->transform()->GetChild(3)->sceneObject()->activeSelf());
    EXPECT_EQ(pager->imageDots()[0]->transform()->localScale(), Vector3::One() * 1.5f);
}

TEST_F(UIPageViewTest, ADragEndingAtMinus760SnapsToTheThirdPage) {
    // -760 / 500 is -1.52, and the nearest page is 2, at -1000. The dot of the current page is
    // white and 1.5 times as large; the others go back to size 1 and an alpha of 0.75.
    Drag(-760.0f);
    EXPECT_EQ(pager->pageParent->anchoredPosition, Vector2(-1000.0f, 0.0f));
    EXPECT_EQ(pager->lastIndex(), 2);
    const auto& dots = pager->imageDots();
    EXPECT_EQ(dots[2]->transform()->localScale(), Vector3::One() * 1.5f);
    EXPECT_EQ(dots[2]->color, engine::Color::White());
    EXPECT_EQ(dots[0]->transform()->localScale(), Vector3::One());
    EXPECT_EQ(dots[0]->color, engine::Color(1.0f, 1.0f, 1.0f, 0.75f));
}

// From the first page the content may be pulled at most one page width to the right, so 800 is
// held at 500. There is no page on that side, and the release returns to 0 with the index still 0.
TEST_F(UIPageViewTest, ADragPastTheRightEdgeIsClampedAndSnapsBack) {
    engine::PointerEventData data;
    pager->OnBeginDrag(data);
    data.position = {800.0f, 0.0f};
    pager->OnDrag(data);
    EXPECT_EQ(pager->pageParent->anchoredPosition.x, 500.0f);
    pager->OnEndDrag(data);
    Application::Run(3, kFrame);
    EXPECT_EQ(pager->pageParent->anchoredPosition.x, 0.0f);
    EXPECT_EQ(pager->lastIndex(), 0);
}

TEST_F(UIPageViewTest, AHalfwayDragRoundsToTheEvenPage) {
    // -750 is exactly between the pages at -500 and -1000, and the tie goes to index 2. The second
    // drag starts from the snapped -1000, not from -750, and so ends at -500, which is index 1.
    Drag(-750.0f); // -1.5 pages
    EXPECT_EQ(pager->pageParent->anchoredPosition.x, -1000.0f);
    Drag(500.0f); // a drag of +500 from there ends on the second page
    EXPECT_EQ(pager->lastIndex(), 1);
}

class UIUpgradableTest : public testing::Test {
protected:
    void SetUp() override {
        item = engine::DataAsset::Create<velmor::UpgradeableItemData>();
        item->SetName("Cannon");
        icon = engine::Object::New<engine::Sprite>();
        // The first record is the level the item starts on; the button offers the one after it. A
        // new item therefore shows cost 100 and the icon, and two upgrades reach the last record
        // with nothing left to offer.
        item->upgradeItems() = {{0, nullptr}, {100, icon}, {200, nullptr}};
        SceneObject* object = SceneObject::CreateUI("Upgrade");
        widget = object->AddComponent<velmor::UIUpgradable>();
        widget->UpgradeableItem = item;
        widget->Cost = SceneObject::CreateUI("Cost")->AddComponent<engine::TextLabel>();
        widget->CoinIcon = SceneObject::CreateUI("Coin");
        widget->VideoIcon = SceneObject::CreateUI("Video");
        widget->UpgradeIcon = SceneObject::CreateUI("Icon")->AddComponent<engine::Image>();
        widget->Button = object->AddComponent<engine::Button>();
        widget->lvlText = SceneObject::CreateUI("Level")->AddComponent<engine::TextLabel>();
        widget->Finger = SceneObject::CreateUI("Finger");
    }

    velmor::UpgradeableItemData* item = nullptr;
    engine::Sprite* icon = nullptr;
    velmor::UIUpgradable* widget = nullptr;
};

// The cost counts as covered when the coins equal it: 100 shows the price, 99 the video icon
// instead. The level text counts from 1. Refreshing the same widget twice also proves that the
// icons switch back.
TEST_F(UIUpgradableTest, CoinsEqualToTheCostShowTheCostAndCoinIcon) {
    widget->Refresh(100);
    EXPECT_TRUE(widget->Cost->sceneObject()->activeSelf());
    EXPECT_TRUE(widget->CoinIcon->activeSelf());
    EXPECT_FALSE(widget->VideoIcon->activeSelf());
    EXPECT_EQ(widget->Cost->text, "100");
    EXPECT_EQ(widget->UpgradeIcon->sprite(), icon);
    EXPECT_TRUE(widget->Button->interactable);
    EXPECT_EQ(widget->lvlText->text, "1");

    widget->Refresh(99);
    EXPECT_TRUE(widget->VideoIcon->activeSelf());
    EXPECT_FALSE(widget->Cost->sceneObject()->activeSelf());
    EXPECT_FALSE(widget->CoinIcon->activeSelf());
}

// Two upgrades move from the first of three records to the last, so the level reads 3 and no next
// cost exists. The 1000 coins would cover any price here, so the disabled button comes from the
// missing next level and not from a lack of coins.
TEST_F(UIUpgradableTest, AFullyUpgradedItemShowsMax) {
    item->Upgrade();
    item->Upgrade();
    widget->Refresh(1000);
    EXPECT_EQ(widget->Cost->text, "MAX");
    EXPECT_TRUE(widget->Cost->sceneObject()->activeSelf());
    EXPECT_TRUE(widget->CoinIcon->activeSelf());
    EXPECT_FALSE(widget->VideoIcon->activeSelf());
    EXPECT_FALSE(widget->Button->interactable);
    EXPECT_FALSE(widget->UpgradeIcon->sceneObject()->activeSelf());
    EXPECT_FALSE(widget->Finger->activeSelf());
    EXPECT_EQ(widget->lvlText->text, "3");
}

TEST_F(UIUpgradableTest, AClickOfTheButtonIsPassedOnWithTheWidget) {
    velmor::UIUpgradable* clicked = nullptr;
    // The lambda holds a reference to the local above, so the button may only be invoked while
    // this test is running.
    widget->OnClick = [&clicked](velmor::UIUpgradable& w) { clicked = &w; };
    Application::Step(kFrame); // subscribes at its first frame
    widget->Button->onClick.Invoke();
    EXPECT_EQ(clicked, widget);
}

// One progressor feeds two targets, an image fill and a text, from the same value. It is
// configured while inactive, so a test can still set ReanimateOnEnable before the first enable.
// Delay and run take two and four frames, 0.75 s together.
class ProgressorTest : public testing::Test {
protected:
    void SetUp() override {
        object = Inactive("Bar");
        image = object->AddComponent<engine::Image>();
        auto* fill = object->AddComponent<velmor::ImageProgressorTarget>();
        text = object->AddComponent<velmor::TextMeshProgressorTarget>();
        text->textMeshPro = object->AddComponent<engine::TextLabel>();
        text->prefix = "x";
        text->suffix = "%";
        // The value is multiplied before it is rounded and framed by prefix and suffix: 0.5
        // becomes 50 and is shown as x50%.
        text->multiplier = 100.0f;
        progressor = object->AddComponent<velmor::Progressor>();
        progressor->progressorTargets = {fill, text};
        progressor->Time = 0.5f;
        progressor->Delay = 0.25f;
        progressor->OnReachedTargetValue = [this](float v) { reached.push_back(v); };
    }

    SceneObject* object = nullptr;
    engine::Image* image = nullptr;
    velmor::TextMeshProgressorTarget* text = nullptr;
    velmor::Progressor* progressor = nullptr;
    std::vector<float> reached;
};

TEST_F(ProgressorTest, AnImmediateChangeSetsTheTargetsAndReportsNothing) {
    object->SetActive(true);
    progressor->SetValue(0.5f, false);
    EXPECT_EQ(image->fillAmount(), 0.5f);
    EXPECT_EQ(text->textMeshPro->text, "x50%");
    // One second is longer than the delay and run of an animated change, so a report that was only
    // late would have arrived by now.
    Application::Run(8, kFrame);
    EXPECT_TRUE(reached.empty());
}

TEST_F(ProgressorTest, AnAnimatedChangeWaitsItsDelayRunsUnscaledAndReportsItsEnd) {
    object->SetActive(true);
    // The clock is stopped for the whole change, so both delay and run must use unscaled time.
    // TargetValue gives the goal at once, while GetCurrentValue stays at 0 until the delay is
    // over.
    engine::Time::SetTimeScale(0.0f);
    progressor->SetValue(1.0f, true);
    EXPECT_EQ(progressor->TargetValue(), 1.0f);
    Application::Run(2, kFrame); // the delay
    EXPECT_EQ(progressor->GetCurrentValue(), 0.0f);
    Application::Run(4, kFrame);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(progressor->GetCurrentValue(), 1.0f);
    EXPECT_EQ(reached, std::vector<float>{1.0f});
}

TEST_F(ProgressorTest, TheLatestAnimatedChangeWins) {
    object->SetActive(true);
    progressor->SetValue(1.0f, true);
    // Three frames put the first change past its delay and into its run. The second must cancel it
    // fully: if it lived on, 1.0 would also be reported or would overwrite 0.2.
    Application::Run(3, kFrame);
    progressor->SetValue(0.2f, true);
    Application::Run(10, kFrame);
    EXPECT_EQ(progressor->GetCurrentValue(), 0.2f);
    EXPECT_EQ(reached, std::vector<float>{0.2f});
}

TEST_F(ProgressorTest, EnablingReplaysTheLastStretch) {
    progressor->ReanimateOnEnable = true;
    object->SetActive(true);
    progressor->SetValue(0.8f, false);
    object->SetActive(false);
    object->SetActive(true);
    // Enabling again sets the value back by 0.25, from 0.8 to 0.55, and animates up from there.
    // The subtraction is not exact in binary, hence the tolerant comparison; the end value is set
    // exactly.
    EXPECT_FLOAT_EQ(progressor->GetCurrentValue(), 0.55f);
    EXPECT_TRUE(progressor->Animated);
    Application::Run(7, kFrame);
    EXPECT_EQ(progressor->GetCurrentValue(), 0.8f);
}

TEST(TextMeshProgressorTarget, RoundsHalvesToEven) {
    auto* object = SceneObject::CreateUI("Label");
    auto* target = object->AddComponent<velmor::TextMeshProgressorTarget>();
    target->textMeshPro = object->AddComponent<engine::TextLabel>();
    // Ties go to the even neighbour: 2.5 shows 2, 3.5 shows 4 and -2.5 shows -2. 2.51 is no tie
    // and goes up to 3. The halves are exact floats, so they really are ties.
    for (const auto& [value, shown] : std::vector<std::pair<float, std::string>>{
             {2.5f, "2"}, {3.5f, "4"}, {-2.5f, "-2"}, {2.51f, "3"}}) {
        target->SetValue(value);
        EXPECT_EQ(target->textMeshPro->text, shown) << value;
    }
}

TEST(UIButton, TintsItsImagesWhileNotInteractable) {
    SceneObject* object = Inactive("Play");
    auto* image = object->AddComponent<engine::Image>();
    image->color = {1.0f, 0.5f, 1.0f, 1.0f};
    auto* button = object->AddComponent<engine::Button>();
    auto* widget = object->AddComponent<velmor::UIButton>();
    widget->Images = {image};
    // The tint is given in bytes and multiplies the image colour. Red 0 removes the red, and 255
    // leaves the other channels alone, so the green of 0.5 stays 0.5.
    widget->UnInteractableColor = {0, 255, 255, 255};
    object->SetActive(true);
    engine::LogCapture log;
    widget->SetInteractable(false);
    EXPECT_EQ(image->color, engine::Color(0.0f, 0.5f, 1.0f, 1.0f));
    EXPECT_FALSE(button->interactable);
    widget->SetInteractable(false); // logs only
    // The original colour must return even after two calls with false. A second call that stored
    // the tinted colour as the original would leave red at 0 here.
    widget->SetInteractable(true);
    EXPECT_EQ(image->color, engine::Color(1.0f, 0.5f, 1.0f, 1.0f));
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"UI button Play Int : False", "UI button Play Int : False",
                                        "UI button Play Int : True"}));
}

} // namespace

namespace {

TEST(SimpleJoystick, PublishesItselfAndKeepsTheHoldPointWithinItsRadius) {
    auto* eye = engine::SceneObject::Create("UICamera")->AddComponent<engine::Camera>();
    // With an orthographic camera, a screen point gives the same x and y at any depth, so the
    // middle of the screen maps to x = 0 and y = 0 on the joystick's plane at z = 100.
    eye->orthographic = true;
    auto* data = engine::DataAsset::Create<velmor::SceneObjectData>();
    engine::SceneObject* object = Inactive("Joystick");
    auto* stick = object->AddComponent<velmor::SimpleJoystick>();
    stick->Data = data;
    stick->uiCamera = eye;
    stick->Radius = 1.0f;
    stick->BG = RectOf(engine::SceneObject::CreateUI("BG"));
    stick->HoldPoint = RectOf(engine::SceneObject::CreateUI("Hold"));
    // Activation writes the joystick's own object into the shared data asset, so Data has to be
    // assigned before this line.
    object->SetActive(true);
    EXPECT_EQ(data->Data().get(), object);

    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    stick->SetCenter({w * 0.5f, h * 0.5f});
    EXPECT_EQ(object->transform()->position(), Vector3(0.0f, 0.0f, 100.0f));
    // The point is level with the centre, so the limit acts along x alone: the hold point keeps
    // its direction and stops at a distance of 1, the radius.
    stick->SetHoldPointPosition({w, h * 0.5f}); // the right edge, far beyond the radius
    EXPECT_EQ(stick->HoldPoint->position(), Vector3(1.0f, 0.0f, 100.0f));
    stick->Deactivate();
    EXPECT_FALSE(stick->BG->sceneObject()->activeSelf());
    EXPECT_FALSE(stick->HoldPoint->sceneObject()->activeSelf());
    stick->Activate();
    EXPECT_TRUE(stick->HoldPoint->sceneObject()->activeSelf());
}

} // namespace
