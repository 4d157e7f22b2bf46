// The small components of the game's screens: panel requests and fades,
// buttons, the page changer, the click task, texts and screen markers.

#include <gtest/gtest.h>

#include "framework/actors/core/mains/unit.h"

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/url_opener.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/mains/unit.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/ui_panels/commands/button_click_task.h"
#include "framework/ui_panels/commands/button_components.h"
#include "framework/ui_panels/screens/panel_glue_states.h"
#include "framework/ui_panels/screens/screen_space_states.h"
#include "framework/ui_panels/displays/value_displays.h"
#include "ui_panels_test_support.h"

namespace kestrun {
namespace {

using test_support::Calls;

// An actor with a plain blackboard, and variables filed under keys.
struct Host {
    StrippedActor* actor = nullptr;
    VariableBlackboard* board = nullptr;

    // The board is attached before the actor is initialized, so initialization already finds it.
    // The host keeps plain pointers and destroys nothing itself.
    explicit Host(const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        actor = object->AddComponent<StrippedActor>();
        board = object->AddComponent<VariableBlackboard>();
        actor->SetBlackboard(board);
        actor->InitializeIfNot();
    }
    // Makes a variable through the key, gives it the value and files it on the board. The key is
    // returned because the states under test are given keys, not variables: they reach the value
    // through the board of the actor they are entered with.
    template <class TKey, class TValue>
    TKey* File(const char* id, TValue value) {
        auto* key = test_support::Key<TKey>(id);
        auto variable = key->CreateVariable();
        variable->SetValue(std::move(value));
        board->ReplaceOrCreateAdd(*key, variable);
        return key;
    }
};

TEST(ActivatePanel, RequestsItsPanelWithTheWaitFlagAndReportsAMissingKey) {
    test_support::PanelSignals s;
    Calls heard;
    s.openRequest->Register(Action<PanelRequestArg>([&heard](const PanelRequestArg& arg) {
        // Each request is flattened into one text: the key's name, then a word for each flag that
        // is set. "Shop wait" is thus a request for Shop that waits for the other panel and does
        // not ask it to close at once.
        heard.push_back(test_support::NameOf(arg.PanelKey.get()) + (arg.WaitForOtherPanelDisappear ? " wait" : "") +
                        (arg.OtherClosesImmediately ? " now" : ""));
    }));
    auto* with = engine::SceneObject::Create("With")->AddComponent<ActivatePanel>();
    with->Configure(test_support::MakeKey("Shop"), s.openRequest);
    auto* without = engine::SceneObject::Create("Without")->AddComponent<ActivatePanel>();
    without->Configure(nullptr, s.openRequest);
    engine::LogCapture log;
    with->CheckoutEnter(nullptr);
    // A missing key is logged as an error, yet the request is still raised, without a key, which
    // is heard as "none wait". The state finishes all the same.
    without->CheckoutEnter(nullptr);
    EXPECT_FALSE(log.Contains("Panel open request for Shop sended")) << "a state without a main writes no information";
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (Calls{"Panel key is null !"}));
    EXPECT_EQ(heard, (Calls{"Shop wait", "none wait"}));
    EXPECT_TRUE(with->IsFinished() && without->IsFinished());

    // With a main, the line follows its debug flag.
    for (bool debug : {false, true}) {
        auto* main = engine::SceneObject::Create("Main")->AddComponent<EmptyUnit>();
        main->SetCanDebug(debug);
        auto* state = engine::SceneObject::Create("Again")->AddComponent<ActivatePanel>();
        state->Configure(test_support::MakeKey("Shop"), s.openRequest);
        // Cleared on each turn, so that a line from an earlier turn cannot satisfy the check of
        // this one.
        log.Clear();
        state->CheckoutEnter(main);
        EXPECT_EQ(log.Contains("Panel open request for Shop sended"), debug);
    }
}

TEST(SimpleHideShowPanel, ShowsAtOnceAndFadesTheImageOutOverHalfASecond) {
    auto* show = test_support::Asset<EventSignalContainer<>>("Show");
    auto* hide = test_support::Asset<EventSignalContainer<>>("Hide");
    auto* image = engine::SceneObject::Create("Image")->AddComponent<engine::Image>();
    auto* state = engine::SceneObject::Create("Fade")->AddComponent<SimpleHideShowPanelState>();
    state->ConfigureEvents(show, hide);
    state->UseImage(image);
    state->CheckoutEnter(nullptr);
    // Entering alone already makes the image invisible, before either event is raised.
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    show->Raise();
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    hide->Raise();
    // A quarter of a second is half the fade, so alpha lies strictly between 0 and 1. The two
    // further steps go past the half second, and alpha must end at exactly 0, not below it.
    engine::Application::Step(0.25f);
    EXPECT_GT(image->color.a, 0.0f);
    EXPECT_LT(image->color.a, 1.0f);
    engine::Application::Step(0.25f);
    engine::Application::Step(0.25f);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);

    auto* group = engine::SceneObject::Create("Group")->AddComponent<engine::CanvasGroup>();
    // The state is left before its target is swapped and entered again afterwards, so the next
    // events act on the canvas group. No frame is stepped before the last check, so its alpha has
    // to reach 0 inside the raise.
    state->CheckoutExit();
    state->UseCanvasGroup(group);
    state->CheckoutEnter(nullptr);
    show->Raise();
    hide->Raise();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "a canvas group goes at once";
}

TEST(BaseUIBlackboardVBO, InstallsTheCurrentPanelWithoutOverridingIt) {
    Host host("Ui");
    UIPanelKey* menu = test_support::MakeKey("Menu");
    auto* vbo = engine::SceneObject::Create("Vbo")->AddComponent<BaseUIBlackboardVBO>();
    vbo->currentPanel().Key = test_support::Key<UIPanelKeyCVK>("current");
    vbo->currentPanel().InitialValue = menu;
    vbo->ApplyOverrides(*host.board);
    EXPECT_EQ(vbo->currentPanel().Key->Get(host.board)->Value().get(), menu);
    // An empty value counts as installed: the second call finds the variable on the board and
    // leaves it alone, so Menu does not come back.
    vbo->currentPanel().Key->Get(host.board)->SetValue(nullptr);
    vbo->ApplyOverrides(*host.board);
    EXPECT_EQ(vbo->currentPanel().Key->Get(host.board)->Value().get(), nullptr);
}

TEST(InitializeActorsOnEnter, InitializesTheGroupInListOrder) {
    Host host("Ui");
    auto* group = engine::SceneObject::Create("Group")->AddComponent<ActorGroup>();
    auto* first = engine::SceneObject::Create("First")->AddComponent<StrippedActor>();
    group->actorList().push_back(first);
    auto* key = host.File<ActorGroupCVK>("actors", engine::Ref<ActorGroup>(group));
    auto* state = engine::SceneObject::Create("Init")->AddComponent<InitializeActorsOnEnterState>();
    state->SetKey(key);
    state->CheckoutEnter(host.actor);
    EXPECT_TRUE(first->IsInitialized());
    // The work is done on entering, but the state does not report itself finished.
    EXPECT_FALSE(state->IsFinished());
}

TEST(ButtonOnClickSender, RelaysClicksWithTheButtonAndKeepsItsListenerOnRemoval) {
    engine::SceneObject* object = engine::SceneObject::Create("Play");
    auto* button = object->AddComponent<engine::Button>();
    auto* sender = object->AddComponent<ButtonOnClickSender>();
    std::vector<engine::Button*> clicked;
    ButtonOnClickSender::ClickAction note([&clicked](engine::Button* b) { clicked.push_back(b); });
    sender->SubscribeOnButtonClicked(note);
    // The one listener is the sender's own. Subscribers are kept by the sender and not by the
    // button, so the count stays at 1 when the subscriber leaves and falls to 0 only when the
    // sender is destroyed.
    EXPECT_EQ(button->onClick.listenerCount(), 1);
    button->Click();
    // Removal is given the same action object that was subscribed; the click after it is not
    // recorded, so the list holds the button once.
    sender->UnsubscribeOnButtonClicked(note);
    button->Click();
    EXPECT_EQ(clicked, (std::vector<engine::Button*>{button}));
    EXPECT_EQ(button->onClick.listenerCount(), 1);
    engine::Object::DestroyImmediate(sender);
    EXPECT_EQ(button->onClick.listenerCount(), 0) << "no listener outlives the sender";
}

TEST(LinkButton, OpensItsAddressWhenClicked) {
    engine::SceneObject* object = engine::SceneObject::Create("Link");
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<LinkButton>()->LinkURL = "https://example.org/terms";
    // Gives the new component a frame for its start-up before the button is clicked.
    engine::Application::Step(0.02f);
    button->Click();
    EXPECT_EQ(engine::UrlOpener::Opened(), (std::vector<std::string>{"https://example.org/terms"}));
}

// Three pages under one parent and three buttons, matched by index. Both lists, the page index and
// the current page are filed on the host's board, and the changer is given only their keys. Page 0
// is current and running when a test begins.
struct PageFixture : ::testing::Test {
    Host host{"Pages"};
    StrippedActor* pages[3] = {};
    engine::Button* buttons[3] = {};
    PageChangerState* changer = engine::SceneObject::Create("Changer")->AddComponent<PageChangerState>();
    engine::SceneObject* pageParent = engine::SceneObject::Create("PageParent");

    PageFixture() {
        auto pageList = std::make_shared<std::vector<ActorValue>>();
        auto buttonList = std::make_shared<std::vector<engine::Ref<engine::Button>>>();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* page = engine::SceneObject::Create("Page" + std::to_string(i));
            page->transform()->SetParent(pageParent->transform(), false);
            pages[i] = page->AddComponent<StrippedActor>();
            pageList->push_back(pages[i]);
            engine::SceneObject* button = engine::SceneObject::Create("Button" + std::to_string(i));
            buttons[i] = button->AddComponent<engine::Button>();
            // The sender passes the clicked button along, which lets a single listener tell the
            // three buttons apart.
            button->AddComponent<ButtonOnClickSender>();
            buttonList->push_back(buttons[i]);
        }
        changer->pageList().Key = host.File<ListActorCVK>("pages", pageList);
        changer->buttonList().Key = host.File<ListButtonCVK>("buttons", buttonList);
        changer->pageIndex().Key = host.File<intCVK>("pageIndex", 0);
        changer->currentPage().Key = host.File<ActorCVK>("currentPage", ActorValue(pages[0]));
        // Page 0 is begun by hand, so that the first click has a running page to stop. The changer
        // is entered last, once both lists are full and all four keys are set.
        pages[0]->InitializeIfNot();
        pages[0]->BeginIfNot();
        changer->CheckoutEnter(host.actor);
    }
    int Index() { return changer->pageIndex().Value(); }
    // Topmost means last among the siblings, which is child 2 with three pages.
    bool OnTop(int i) { return pageParent->transform()->GetChild(2) == pages[i]->transform(); }
};

TEST_F(PageFixture, AClickMakesItsPageCurrentTopmostAndBegunAndStopsTheOldOne) {
    buttons[2]->Click();
    EXPECT_EQ(changer->currentPage().Value().get(), pages[2]);
    EXPECT_EQ(Index(), 2);
    EXPECT_FALSE(pages[0]->IsRunning());
    EXPECT_TRUE(pages[2]->IsRunning());
    EXPECT_TRUE(OnTop(2));
    // Page 2 is pushed to the back while it is still current. The next click on its button has to
    // bring it back to the last place and leave it running.
    pages[2]->transform()->SetSiblingIndex(0);
    buttons[2]->Click();
    EXPECT_TRUE(pages[2]->IsRunning()) << "the current page is not stopped again";
    EXPECT_TRUE(OnTop(2)) << "only brought to the top";
    // After the exit the click on button 1 no longer reaches the changer, so the index stays at 2
    // and does not become 1.
    changer->CheckoutExit();
    buttons[1]->Click();
    EXPECT_EQ(Index(), 2) << "nothing is heard after exit";
}

TEST(ButtonClickTask, EndsWithSuccessOnTheClickAndListensNoLonger) {
    auto* button = engine::SceneObject::Create("Go")->AddComponent<engine::Button>();
    ButtonClick task;
    task.Button.SetValue(button);
    engine::LogCapture log;
    // Executing only starts the wait: the task attaches itself to the button and reports Running.
    // The click then ends it from inside the button's event, with no further call to the task, and
    // takes the listener off again.
    EXPECT_EQ(task.Execute(), engine::TaskStatus::Running);
    EXPECT_TRUE(log.Contains("Button value : Go (Button)"));
    button->Click();
    EXPECT_EQ(task.status(), engine::TaskStatus::Success) << "no event name, no event, still success";
    EXPECT_EQ(button->onClick.listenerCount(), 0);

    ButtonClick again;
    again.Button.SetValue(button);
    again.Execute();
    // Stopped before any click, so the listener has to be removed by the stop and not by the
    // normal end of the task.
    again.Stop();
    EXPECT_EQ(button->onClick.listenerCount(), 0) << "stopping removes the listener";
    {
        // The scope closes while this task is still waiting, so its destructor is the last chance
        // to take the listener off the button, which lives on.
        ButtonClick dropped;
        dropped.Button.SetValue(button);
        dropped.Execute();
    }
    EXPECT_EQ(button->onClick.listenerCount(), 0) << "a task freed while waiting leaves nothing behind";
}

TEST(OnChangeStringSetText, TheLabelFollowsTheVariableWhileEntered) {
    Host host("Texts");
    auto* label = engine::SceneObject::Create("Label")->AddComponent<engine::TextLabel>();
    auto* state = engine::SceneObject::Create("Text")->AddComponent<OnChangeStringSetText>();
    auto* key = host.File<stringCVK>("title", std::string("Start"));
    state->textString().Key = key;
    state->SetLabel(label);
    state->CheckoutEnter(host.actor);
    // Entering writes the present value at once and does not wait for a change.
    EXPECT_EQ(label->text, "Start");
    key->Get(host.board)->SetValue("Level 2");
    EXPECT_EQ(label->text, "Level 2");
    state->CheckoutExit();
    // The variable now holds "Later" while the label keeps the last text it was given before the
    // exit.
    key->Get(host.board)->SetValue("Later");
    EXPECT_EQ(label->text, "Level 2");
}

// Sets up a tagged main camera ten units in front of the origin, a marker image, a target and one
// sprite for each side of the border. The state gets its inputs as direct values, and both show
// flags start on; each test then places the target and calls Enter.
struct MarkerFixture : ::testing::Test {
    test_support::PanelActorRig rig{"Hud", nullptr};
    engine::Camera* camera = nullptr;
    engine::Image* marker = engine::SceneObject::Create("Marker")->AddComponent<engine::Image>();
    engine::Transform* target = engine::SceneObject::Create("Target")->transform();
    engine::Sprite* inside = engine::Sprite::Create(nullptr, {}, {});
    engine::Sprite* outside = engine::Sprite::Create(nullptr, {}, {});
    ShowMarkerOnUIState* state = engine::SceneObject::Create("MarkerState")->AddComponent<ShowMarkerOnUIState>();

    MarkerFixture() {
        engine::SceneObject* eye = engine::SceneObject::Create("Camera");
        // The camera is never handed to the state, so the tag is what makes it known as the main
        // one.
        eye->SetTag(engine::Camera::kMainCameraTag);
        eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = eye->AddComponent<engine::Camera>();
        // Switches a field to a value of its own, so that the state can read it without a key or
        // an entry on a blackboard.
        auto direct = [](auto& field, auto value) {
            field.Options = VariableFieldOptions::Direct;
            field.SetDefaultValue(value);
        };
        direct(state->target(), engine::Ref<engine::Transform>(target));
        direct(state->markerTransform(), engine::Ref<engine::Transform>(marker->transform()));
        direct(state->markerInUI(), engine::Ref<engine::Image>(marker));
        direct(state->insideSprite(), engine::Ref<engine::Sprite>(inside));
        direct(state->outsideSprite(), engine::Ref<engine::Sprite>(outside));
        state->SetShowFlags(true, true);
        rig.Settle();
    }
    // The offset has to be in place before the state is entered. The actor's update then drives
    // the entered state once, which is enough to place the marker and choose its sprite.
    void Enter(engine::Vector2 offset) {
        state->screenOffset().Options = VariableFieldOptions::Direct;
        state->screenOffset().SetDefaultValue(offset);
        state->CheckoutEnter(rig.actor);
        rig.actor->Update();
    }
};

TEST_F(MarkerFixture, InsideShowsTheInsideSpriteAtTheScreenPoint) {
    target->SetPosition({1.0f, 1.0f, 0.0f});
    // The expected point comes from the same camera projection and not from fixed pixel numbers,
    // so the check does not depend on the screen's size.
    const engine::Vector3 s = camera->WorldToScreenPoint(target->position());
    Enter({10.0f, 10.0f});
    EXPECT_EQ(marker->sprite(), inside);
    EXPECT_FLOAT_EQ(marker->transform()->position().x, s.x);
    // The depth of the screen point is not copied; the marker stays at z 0.
    EXPECT_FLOAT_EQ(marker->transform()->position().z, 0.0f);
}

TEST_F(MarkerFixture, ATargetExactlyOnTheBorderIsOutsideAndClamped) {
    target->SetPosition({-1.0f, 1.0f, 0.0f});
    const engine::Vector3 s = camera->WorldToScreenPoint(target->position());
    // Taking the target's own screen x as the horizontal offset puts the border exactly through
    // it. Equality therefore counts as outside, and clamping to that border leaves x as it was.
    Enter({s.x, 10.0f});
    EXPECT_EQ(marker->sprite(), outside);
    EXPECT_FLOAT_EQ(marker->transform()->position().x, s.x);
    // Only the second flag goes off. The target is still outside, so that is the flag that
    // applies, and the next update deactivates the marker's object.
    state->SetShowFlags(true, false);
    rig.actor->Update();
    EXPECT_FALSE(marker->sceneObject()->activeSelf()) << "the applicable flag is off";
}

TEST_F(MarkerFixture, RotationCopiesXAndYWithTheOffsetAndLogsAMissingTarget) {
    auto* rotation = engine::SceneObject::Create("Rotation")->AddComponent<UIRotationState>();
    engine::Transform* looking = engine::SceneObject::Create("Looking")->transform();
    rotation->Configure(looking, {5.0f, 10.0f, 99.0f});
    engine::LogCapture log;
    rotation->CheckoutEnter(rig.actor);
    // No key has been set yet, so the update finds no target and logs a line that begins with the
    // actor's name.
    rig.actor->Update();
    EXPECT_TRUE(log.Contains("Hud returning null!!!"));
    // The state is left here because it is entered again below with another actor, whose board
    // holds the target.
    rotation->CheckoutExit();
    target->SetEulerAngles({20.0f, 30.0f, 40.0f});
    auto* key = test_support::Key<TransformCVK>("lookAt");
    Host host("LookHost");
    auto variable = key->CreateVariable();
    variable->SetValue(target);
    host.board->ReplaceOrCreateAdd(*key, variable);
    rotation->transformToLookAt().Key = key;
    rotation->CheckoutEnter(host.actor);
    rotation->OnUpdate();
    // The sums are 20 + 5 = 25 for x and 30 + 10 = 40 for y. The target's z of 40 and the offset's
    // z of 99 are both ignored, so z stays at 0.
    EXPECT_NEAR(looking->eulerAngles().x, 25.0f, 1e-3f);
    EXPECT_NEAR(looking->eulerAngles().y, 40.0f, 1e-3f);
    EXPECT_NEAR(looking->eulerAngles().z, 0.0f, 1e-3f);
}

} // namespace
} // namespace kestrun
