// The start button on a real drawing rig: hidden until the first rope is
// connected (or until a tutorial that started first has ended), one
// accepted press raises the simulation signal, and a refusing check keeps
// the button up without starting anything.

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/rope/drawing/start_simulation_button.h"
#include "rope_level.h"

namespace game::test {
namespace {

// The signal assets are made by the member initialisers, after the RopeLevel base is complete and
// before the constructor body runs, so the body can wire them to the button straight away.
struct StartButtonLevel : RopeLevel {
    StartButtonLevel() {
        engine::SceneObject* object = engine::SceneObject::Create("StartButton");
        // The object stays inactive while the signals are assigned, so the button is activated
        // with all of them set.
        object->SetActive(false);
        image = object->AddComponent<engine::Image>();
        clickable = object->AddComponent<engine::Button>();
        // The label is not a child of the button's object. Its visibility therefore shows what the
        // button does through ActivationList.
        shown = engine::SceneObject::Create("StartLabel");
        start = object->AddComponent<StartSimulationButton>();
        start->GameModeStartedSignal = gameModeStarted;
        start->TutorialStartedEvent = tutorialStarted;
        start->TutorialEndedEvent = tutorialEnded;
        start->FirstPinConnectedEvent = firstPinConnected;
        start->SimulationStateSignal = simulationState;
        start->ActivationList = {engine::Ref<engine::SceneObject>(shown)};
        object->SetActive(true);
        simulationState->Register(kestrun::Action<>([this] { ++starts; }));
        // Raised last, once the button is active and wired; a signal raised earlier would have
        // found no listener. Tests thus begin with the game mode started and the button still
        // hidden.
        gameModeStarted->Raise();
    }

    kestrun::EventSignalContainer<>* gameModeStarted = Asset<kestrun::EventSignalContainer<>>("GameModeStarted");
    kestrun::EventSignalContainer<>* simulationState = Asset<kestrun::EventSignalContainer<>>("SimulationState");
    velmor::GameEvent* tutorialStarted = Asset<velmor::GameEvent>("TutorialStarted");
    velmor::GameEvent* tutorialEnded = Asset<velmor::GameEvent>("TutorialEnded");
    engine::Image* image = nullptr;
    engine::Button* clickable = nullptr;
    engine::SceneObject* shown = nullptr;
    StartSimulationButton* start = nullptr;
    int starts = 0;
};

TEST(StartSimulationButton, ShowsAtTheFirstRopeAndStartsOnceAtItsPress) {
    StartButtonLevel level;
    EXPECT_FALSE(level.start->IsActivated());
    EXPECT_FALSE(level.image->enabled());
    EXPECT_FALSE(level.shown->activeSelf());
    level.Draw(3, 5);
    ASSERT_EQ(level.controller->Ropes().size(), 1u);
    EXPECT_TRUE(level.start->IsActivated());
    EXPECT_TRUE(level.image->enabled());
    EXPECT_TRUE(level.shown->activeSelf());

    EXPECT_TRUE(level.clickable->Click());
    EXPECT_EQ(level.starts, 1);
    EXPECT_FALSE(level.start->IsActivated()) << "hidden after the accepted press";
    // Showing the button again by hand separates two causes: if this click starts nothing, it is
    // because the listener was removed, not because the button was hidden.
    level.start->Activate();
    level.clickable->Click();
    EXPECT_EQ(level.starts, 1) << "the click listener is gone after the first start";
}

TEST(StartSimulationButton, ARefusingCheckKeepsTheSimulationFromStarting) {
    StartButtonLevel level;
    int asked = 0;
    int shownCount = 0;
    level.start->OnActivated.Subscribe(kestrun::Action<>([&] { ++shownCount; }));
    // Refuses the first press and accepts the second: asked becomes 1, and 1 > 1 is false; then 2,
    // and 2 > 1 is true. The final count of 2 also shows that the check runs once per press.
    level.start->SimulationButtonAccepted = [&] { return ++asked > 1; };
    level.Draw(3, 5);
    EXPECT_EQ(shownCount, 1);
    level.clickable->Click();
    EXPECT_EQ(level.starts, 0);
    EXPECT_TRUE(level.start->IsActivated()) << "a refused press changes nothing";
    level.clickable->Click();
    EXPECT_EQ(level.starts, 1);
    EXPECT_EQ(asked, 2);
}

TEST(StartSimulationButton, ATutorialStartedFirstDecidesWhenTheButtonShows) {
    StartButtonLevel level;
    // The order matters: the tutorial has to start before the first rope is connected. The rope
    // then leaves the button hidden, and the end of the tutorial shows it without another rope
    // being drawn.
    level.tutorialStarted->Raise();
    level.Draw(3, 5);
    ASSERT_EQ(level.controller->Ropes().size(), 1u);
    EXPECT_FALSE(level.start->IsActivated()) << "the rope does not show it while the tutorial runs";
    level.tutorialEnded->Raise();
    EXPECT_TRUE(level.start->IsActivated());
}

TEST(StartSimulationButton, ADestroyedButtonLeavesNoListenerOnItsAssets) {
    StartButtonLevel level;
    // Immediate destruction means the component is gone before the signals are raised. A listener
    // left behind would be called on a destroyed object. The level's start pointer must not be
    // used after this.
    engine::Object::DestroyImmediate(level.start->sceneObject());
    level.firstPinConnected->Raise();
    level.tutorialStarted->Raise();
    level.gameModeStarted->Raise();
    EXPECT_EQ(level.starts, 0);
}

} // namespace
} // namespace game::test
