/*
 * Decides when the start button is visible and when its clicks count, two states that are kept
 * apart. The button is hidden from Awake and shown by the first pin connection, or by the
 * tutorial's end once a tutorial has started. Clicks are listened to from the game mode's start
 * until one is accepted, which raises the simulation signal and hides the button again. OnDestroy
 * takes the listeners off the kept assets.
 */
#include "game/rope/drawing/start_simulation_button.h"

#include "engine/core/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

void StartSimulationButton::Awake() {
    if (auto* signal = GameModeStartedSignal.get()) {
        signal->Register(kestrun::Action<>(this, &StartSimulationButton::OnGameModeStarted));
        registeredSignal_ = signal;
    }
    // Kept so that the listeners come off the assets they went on.
    tutorialStarted_ = TutorialStartedEvent;
    tutorialEnded_ = TutorialEndedEvent;
    firstPinConnected_ = FirstPinConnectedEvent;
    if (auto* event = tutorialStarted_.get())
        event->AddInstantListener(this, &StartSimulationButton::OnTutorialStarted);
    if (auto* event = firstPinConnected_.get())
        event->AddInstantListener(this, &StartSimulationButton::OnFirstPinConnected);
    button_ = sceneObject()->GetComponent<engine::Button>();
    Deactivate();
}

void StartSimulationButton::OnGameModeStarted() {
    if (statistics_ != nullptr) {
        statistics_->StartGameInfoTj(0);
        statistics_->ClosePushView();
    }
    // Clicks are connected while the button is still hidden; showing it later through Activate
    // does not touch the click listener.
    ListenToClicks(true);
    Deactivate();
}

void StartSimulationButton::Activate() {
    // The event runs before anything is shown, so its handlers still find the earlier state. It
    // also runs again when Activate is called on a button already shown.
    OnActivated.Invoke();
    SetShown(true);
}

void StartSimulationButton::Deactivate() { SetShown(false); }

void StartSimulationButton::SetShown(bool shown) {
    activated_ = shown;
    // Just the image is switched off, so the button's own scene object stays active; the objects
    // in the list are deactivated as a whole, and empty entries are skipped.
    if (auto* image = sceneObject()->GetComponent<engine::Image>()) image->SetEnabled(shown);
    for (const engine::Ref<engine::SceneObject>& object : ActivationList)
        if (engine::SceneObject* shownObject = object.get()) shownObject->SetActive(shown);
}

// A tutorial that starts before the first rope decides when the button shows.
void StartSimulationButton::OnTutorialStarted(engine::Boxed payload) {
    (void)payload;
    // From here on a first rope no longer shows the button, and nothing in this class adds that
    // listener back.
    if (auto* event = firstPinConnected_.get())
        event->RemoveInstantListener(this, &StartSimulationButton::OnFirstPinConnected);
    // The flag keeps a tutorial that starts twice from adding the end listener twice, which could
    // run Activate twice for one end.
    if (!awaitsTutorialEnd_) {
        if (auto* event = tutorialEnded_.get())
            event->AddInstantListener(this, &StartSimulationButton::OnTutorialEnded);
        awaitsTutorialEnd_ = true;
    }
}

void StartSimulationButton::OnTutorialEnded(engine::Boxed payload) {
    (void)payload;
    Activate();
}

void StartSimulationButton::OnFirstPinConnected(engine::Boxed payload) {
    (void)payload;
    Activate();
}

void StartSimulationButton::OnButtonClicked() {
    // With no SimulationButtonAccepted set, every click passes. A refused click returns before any
    // change, so the button stays visible and can be pressed again.
    if (SimulationButtonAccepted && !SimulationButtonAccepted()) return;
    if (auto* signal = SimulationStateSignal.get()) signal->Raise();
    ListenToClicks(false);
    Deactivate();
}

void StartSimulationButton::ListenToClicks(bool on) {
    engine::Button* target = button_.get();
    // Asking for the state already in force does nothing, so repeated game mode starts leave a
    // single click listener, and OnDestroy may call this after an accepted click has already
    // removed it.
    if (target == nullptr || on == listeningToClicks_) return;
    if (on) target->onClick.AddListener(this, &StartSimulationButton::OnButtonClicked);
    else target->onClick.RemoveListener(this, &StartSimulationButton::OnButtonClicked);
    listeningToClicks_ = on;
}

void StartSimulationButton::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (auto* signal = registeredSignal_.get())
        signal->Unregister(kestrun::Action<>(this, &StartSimulationButton::OnGameModeStarted));
    if (auto* event = tutorialStarted_.get())
        event->RemoveInstantListener(this, &StartSimulationButton::OnTutorialStarted);
    // Removal does not ask whether the listener is there: this one is missing if no tutorial ever
    // started, and the first-pin one may already have gone in OnTutorialStarted.
    if (auto* event = tutorialEnded_.get())
        event->RemoveInstantListener(this, &StartSimulationButton::OnTutorialEnded);
    if (auto* event = firstPinConnected_.get())
        event->RemoveInstantListener(this, &StartSimulationButton::OnFirstPinConnected);
    ListenToClicks(false);
}

void StartSimulationButton::Describe(engine::TypeBuilder<StartSimulationButton>& t) {
    t.Base<engine::Component>()
        .Field<&StartSimulationButton::GameModeStartedSignal>("GameModeStartedSignal")
        .Field<&StartSimulationButton::TutorialStartedEvent>("TutorialStartedEvent")
        .Field<&StartSimulationButton::TutorialEndedEvent>("TutorialEndedEvent")
        .Field<&StartSimulationButton::FirstPinConnectedEvent>("FirstPinConnectedEvent")
        .Field<&StartSimulationButton::ActivationList>("ActivationList")
        .Field<&StartSimulationButton::SimulationStateSignal>("SimulationStateSignal");
}

} // namespace game
