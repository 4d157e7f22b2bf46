#pragma once
// The start button: ends the drawing phase. Hidden until the level's first
// rope is connected (or until a tutorial that started first has ended), it
// raises SimulationStateSignal at its one accepted press; what the signal
// starts is the level's wiring.
//
//   button->SimulationButtonAccepted = [&] { return check.Accept(); };  // consulted once per press
//   button->OnActivated.Subscribe({&hook, &Hook::OnShown});           // each showing
//
// It checks nothing itself: a level that refuses some drawings sets
// SimulationButtonAccepted.

#include <functional>
#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/multicast_action.h"
#include "engine/ui/button.h"
#include "studio/events/game_event.h"

namespace game {

// What the edition's statistics front hears of a level start; nothing is
// sent while none is installed.
class ILevelStartStatistics {
public:
    virtual ~ILevelStartStatistics() = default;
    virtual void StartGameInfoTj(int result) = 0;
    virtual void ClosePushView() = 0;
};

class StartSimulationButton : public engine::Component {
public:
    engine::Ref<kestrun::EventSignalContainer<>> GameModeStartedSignal;
    engine::Ref<velmor::GameEvent> TutorialStartedEvent;
    engine::Ref<velmor::GameEvent> TutorialEndedEvent;
    engine::Ref<velmor::GameEvent> FirstPinConnectedEvent;
    std::vector<engine::Ref<engine::SceneObject>> ActivationList;
    engine::Ref<kestrun::EventSignalContainer<>> SimulationStateSignal;
    std::function<bool()> SimulationButtonAccepted;
    kestrun::MulticastAction<> OnActivated;

    static void SetStatistics(ILevelStartStatistics* statistics) { statistics_ = statistics; }

    void Activate();
    void Deactivate();
    // Shown and taking presses.
    bool IsActivated() const { return activated_; }
    engine::Button* button() const { return button_.get(); }
    // The button's click: the accepted press starts the simulation.
    void OnButtonClicked();

    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<StartSimulationButton>& t);

private:
    void OnGameModeStarted();
    void OnTutorialStarted(engine::Boxed payload);
    void OnTutorialEnded(engine::Boxed payload);
    void OnFirstPinConnected(engine::Boxed payload);
    void ListenToClicks(bool on);
    void SetShown(bool shown);

    engine::Ref<engine::Button> button_;
    engine::Ref<kestrun::EventSignalContainer<>> registeredSignal_;
    engine::Ref<velmor::GameEvent> tutorialStarted_, tutorialEnded_, firstPinConnected_;
    bool activated_ = false;
    bool listeningToClicks_ = false;
    bool awaitsTutorialEnd_ = false;
    static inline ILevelStartStatistics* statistics_ = nullptr;
};

} // namespace game
