/*
 * Records the pin couples connected during an attempt and, on a retry of the same level, lays
 * halos between them until a new rope is connected. OnExecute looks up the level's objects and
 * decides on halos one routine step later. The first draw or simulation event then makes
 * GetReadyToLevel wipe the record, and OnRopePinDrawn fills it anew. HandleRopeHaloUI stands apart
 * from that path: it turns a paid video into HaloActive and raises the restart signal.
 */
#include "game/rope/aids/control_rope_halo.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/transform.h"
#include "engine/graph/flow_node.h"
#include "engine/graph/graph_owner.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/rope/aids/global_variables.h"
#include "game/rope/aids/halo_placement.h"
#include "game/rope/aids/rewarded_video_proxy.h"
#include "game/rope/drawing/rope_controller.h"
#include "game/rope/drawing/rope_pin.h"

namespace game {

namespace {

using PinAction = kestrun::Action<RopePin*, RopePin*, engine::Rope*>;

// A missing board, key, variable, object or component gives null alike, so the caller cannot tell
// which link failed.
template <class T>
T* ComponentOnVariable(const kestrun::BlackboardKey* board, const kestrun::SceneObjectCVK* key) {
    auto variable = FindGlobalVariable<engine::Ref<engine::SceneObject>>(board, key);
    engine::SceneObject* object = variable ? variable->Value().get() : nullptr;
    return object == nullptr ? nullptr : object->GetComponent<T>();
}

const char* Text(bool value) { return value ? "True" : "False"; }

} // namespace

// --- ControlRopeHalo

ControlRopeHalo::~ControlRopeHalo() {
    ListenForInteraction(false);
    ListenForRopes(false);
    DestroyHalos();
}

void ControlRopeHalo::OnExecute() {
    engine::Debug::Log(std::string("Is rope halo active : ") + Text(HaloActive.Value()));
    ropeController_ = ComponentOnVariable<RopeController>(GameModeBlackboardKey.get(), RopeControllerCVK.get());
    levelSolutions_ = ComponentOnVariable<LevelSolutions>(GameModeBlackboardKey.get(), LevelSolutionsCVK.get());
    auto button = FindGlobalVariable<engine::Ref<engine::Button>>(GameplayUIBlackboardKey.get(), IngameRopeHaloButtonCVK.get());
    ingameHaloButton_ = button ? button->Value() : nullptr;
    if (!ropeController_ || !levelSolutions_)
        engine::Debug::LogError("ControlRopeHalo: the rope controller or the level solutions cannot be read from the "
                                "game-mode blackboard; no halo is shown.");
    ropePinDictionary_ = levelSolutions_ ? levelSolutions_->PinsDictionary() : PinDictionary{};
    // GetReadyToLevel sets this flag, and while it is set CheckForHaloActivation shows nothing, so
    // it starts over with the run. previousDrawn_ and previousLevel_ are kept, because the coming
    // check and Activate read them.
    interactionStarted_ = false;
    // A frame later, when the level's objects have started.
    bool waited = false;
    const engine::RoutineHandle wait = StartRoutine([this, waited]() mutable {
        if (!waited) {
            waited = true;
            return engine::RoutineStep::Continue;
        }
        // Decide before listening: a draw or simulation event handled first would empty
        // previousDrawn_ and set interactionStarted_, so no halo could appear.
        CheckForHaloActivation();
        ListenForInteraction(true);
        return engine::RoutineStep::Done;
    });
    if (!wait) {
        // No graph owner to wait on: decide now rather than never.
        CheckForHaloActivation();
        ListenForInteraction(true);
    }
}

void ControlRopeHalo::CheckForHaloActivation() {
    HideButtonHolder();
    // previousLevel_ is the level of the last attempt: with 7 stored, a retry at 7 passes and
    // moving on to 8 does not. Until an attempt has begun it is -1.
    if (!interactionStarted_ && HaloActive.Value() && LevelCount.Value() == previousLevel_ && !LevelSkipped.Value())
        Activate();
    if (auto* event = HaloButtonDecidedEvent.get()) event->Raise(engine::Boxed::Of(false));
}

// isActive_ turns true even if no couple gave a halo, as with an empty previousDrawn_. Without
// level solutions there is no parent for halos, and the flag stays as it was.
void ControlRopeHalo::Activate() {
    LevelSolutions* solutions = levelSolutions_.get();
    if (solutions == nullptr) return;
    halosParent_ = solutions->transform();
    for (const SolutionCouple& couple : previousDrawn_) SetHaloPositionAndRotation(couple.PinOne, couple.PinTwo);
    isActive_ = true;
}

// An id may be absent from the dictionary, or present with an empty handle, so both are tested. A
// bad couple costs its own halo; the loop in Activate goes on.
void ControlRopeHalo::SetHaloPositionAndRotation(int pinOne, int pinTwo) {
    engine::SceneObject* haloTemplate = RopeHaloTemplate.Value().get();
    const auto* one = ropePinDictionary_.Find(pinOne);
    const auto* two = ropePinDictionary_.Find(pinTwo);
    if (haloTemplate == nullptr || one == nullptr || two == nullptr || !one->get() || !two->get()) {
        engine::Debug::LogWarning("ControlRopeHalo: no halo for the couple " + std::to_string(pinOne) + "-" +
                                  std::to_string(pinTwo) + " (no template, or a pin the level does not have).");
        return;
    }
    engine::SceneObject* halo = engine::SceneObject::Instantiate(*haloTemplate, halosParent_.get());
    halo->SetActive(true);
    // The halo goes midway between the pins with its up axis along their line and a y scale of
    // half their distance: pins at x 0 and x 4 give a centre at x 2, before any offset, and a y
    // scale of 2.
    PlaceHalo(*halo->transform(), (*one)->transform()->position(), (*two)->transform()->position());
    ropeHalos_.emplace_back(halo);
}

void ControlRopeHalo::GetReadyToLevel(engine::Boxed payload) {
    (void)payload;
    HideButtonHolder();
    previousLevel_ = LevelCount.Value();
    previousDrawn_.clear();
    ListenForRopes(true);
    // Dropping both events keeps this to once per attempt. If drawing began first and the
    // simulation start came through here too, it would clear the couples recorded in between.
    ListenForInteraction(false);
    interactionStarted_ = true;
}

// Couples are stored in drawing order without a duplicate check: connecting 3-5 twice stores two
// entries. With a null pin nothing is stored, yet the halos still go.
void ControlRopeHalo::OnRopePinDrawn(RopePin* startPin, RopePin* endPin, engine::Rope* rope) {
    (void)rope;
    if (isActive_) Deactivate();
    if (startPin != nullptr && endPin != nullptr) previousDrawn_.push_back({startPin->PinID, endPin->PinID});
}

void ControlRopeHalo::Deactivate() {
    DestroyHalos();
    isActive_ = false;
}

// Acts only on a skipped level. Halos go in one update and the button in a later one; the
// activeInHierarchy test spares a hidden button from repeated handling.
void ControlRopeHalo::OnUpdate() {
    if (!LevelSkipped.Value()) return;
    if (isActive_) {
        Deactivate();
        return;
    }
    if (engine::Button* button = ingameHaloButton_.get(); button != nullptr && button->sceneObject()->activeInHierarchy())
        HideButtonHolder();
}

void ControlRopeHalo::OnIngameHaloButtonClicked() {
    RewardedVideoProxy::ShowRV(
        [this](bool success) {
            if (!success) return;
            HaloActive.SetValue(true);
            CheckForHaloActivation();
            if (auto* button = ingameHaloButton_.get())
                button->onClick.RemoveListener(this, &ControlRopeHalo::OnIngameHaloButtonClicked);
        },
        kHaloPlacement);
}

// previousLevel_ and previousDrawn_ survive the stop, since the next run compares the one and
// shows the other.
void ControlRopeHalo::OnStop() {
    ListenForInteraction(false);
    ListenForRopes(false);
    DestroyHalos();
}

// Removing before adding keeps one registration per event, even after two calls with true or when
// both fields name the same event.
void ControlRopeHalo::ListenForInteraction(bool on) {
    for (velmor::GameEvent* event : {SimulationStartedEvent.get(), DrawStartedEvent.get()}) {
        if (event == nullptr) continue;
        event->RemoveInstantListener(this, &ControlRopeHalo::GetReadyToLevel);
        if (on) event->AddInstantListener(this, &ControlRopeHalo::GetReadyToLevel);
    }
}

// Unregisters from the controller that was listened to, since OnExecute may have put another one
// in ropeController_ by now. A controller that is gone reads null and is skipped.
void ControlRopeHalo::ListenForRopes(bool on) {
    if (RopeController* previous = listenedController_.get())
        if (auto* event = previous->OnPinConnected()) *event -= PinAction(this, &ControlRopeHalo::OnRopePinDrawn);
    listenedController_ = nullptr;
    if (!on) return;
    if (RopeController* controller = ropeController_.get())
        if (auto* event = controller->OnPinConnected()) {
            *event += PinAction(this, &ControlRopeHalo::OnRopePinDrawn);
            listenedController_ = controller;
        }
}

void ControlRopeHalo::HideButtonHolder() {
    engine::Button* button = ingameHaloButton_.get();
    if (button == nullptr) return;
    button->onClick.RemoveListener(this, &ControlRopeHalo::OnIngameHaloButtonClicked);
    button->sceneObject()->SetActive(false);
}

void ControlRopeHalo::DestroyHalos() {
    for (const engine::Ref<engine::SceneObject>& halo : ropeHalos_)
        if (engine::SceneObject* object = halo.get()) engine::Object::Destroy(object);
    ropeHalos_.clear();
}

// The strings are the names by which authored graph data sets the fields; changing one cuts
// existing data off from its field.
void ControlRopeHalo::Describe(engine::TypeBuilder<ControlRopeHalo>& t) {
    t.Base<engine::ActionTask>()
        .Field<&ControlRopeHalo::HaloActive>("HaloActive")
        .Field<&ControlRopeHalo::RopeHaloTemplate>("RopeHaloTemplate")
        .Field<&ControlRopeHalo::LevelCount>("LevelCount")
        .Field<&ControlRopeHalo::GameModeBlackboardKey>("GameModeBlackboardKey")
        .Field<&ControlRopeHalo::RopeControllerCVK>("RopeControllerCVK")
        .Field<&ControlRopeHalo::LevelSolutionsCVK>("LevelSolutionsCVK")
        .Field<&ControlRopeHalo::GameplayUIBlackboardKey>("GameplayUIBlackboardKey")
        .Field<&ControlRopeHalo::IngameRopeHaloButtonCVK>("IngameRopeHaloButtonCVK")
        .Field<&ControlRopeHalo::LevelSkipped>("LevelSkipped")
        .Field<&ControlRopeHalo::DrawStartedEvent>("DrawStartedEvent")
        .Field<&ControlRopeHalo::SimulationStartedEvent>("SimulationStartedEvent")
        .Field<&ControlRopeHalo::HaloButtonDecidedEvent>("HaloButtonDecidedEvent");
}

// --- HandleRopeHaloUI

HandleRopeHaloUI::~HandleRopeHaloUI() {
    // The listener is removed here and not on stop: OnExecute ends the task at once, while the
    // button has to keep answering presses afterwards.
    if (auto* button = listenedButton_.get()) button->onClick.RemoveListener(this, &HandleRopeHaloUI::OnButtonClick);
    if (auto* signal = listenedSignal_.get())
        signal->Unregister(kestrun::Action<>(this, &HandleRopeHaloUI::OnRestartSignal));
}

void HandleRopeHaloUI::OnExecute() {
    if (engine::Button* button = Button.Value().get()) {
        // Once per button, however often the panel runs the task.
        button->onClick.RemoveListener(this, &HandleRopeHaloUI::OnButtonClick);
        button->onClick.AddListener(this, &HandleRopeHaloUI::OnButtonClick);
        listenedButton_ = button;
    }
    if (RVSuccessful.Value()) {
        // Cleared at once so that one paid video counts once: a later run finds false and skips
        // this block. HaloActive is set before Raise, so a listener that restarts the level
        // already finds the halo earned.
        RVSuccessful.SetValue(false);
        HaloActive.SetValue(true);
        engine::Debug::Log("RV is successfull");
        if (auto* signal = RestartLevelIfFailPanelSignal.get()) {
            if (!listenedSignal_) {
                signal->Register(kestrun::Action<>(this, &HandleRopeHaloUI::OnRestartSignal));
                listenedSignal_ = signal;
            }
            signal->Raise();
        }
    }
    if (HaloActive.Value())
        if (engine::Button* button = Button.Value().get()) button->sceneObject()->SetActive(false);
    EndAction(true);
}

void HandleRopeHaloUI::OnRestartSignal() { engine::Debug::Log("Signal raised correctly"); }

// A press just sends the event to the graph; the outcome is read from RVSuccessful the next time
// OnExecute runs.
void HandleRopeHaloUI::OnButtonClick() {
    engine::GraphOwner* graphOwner = owner();
    if (graphOwner == nullptr) {
        engine::Debug::LogError("HandleRopeHaloUI: no graph owner to send \"" + RequestRVEvent.Value() + "\" to.");
        return;
    }
    graphOwner->SendEvent(RequestRVEvent.Value());
}

void HandleRopeHaloUI::Describe(engine::TypeBuilder<HandleRopeHaloUI>& t) {
    t.Base<engine::ActionTask>()
        .Field<&HandleRopeHaloUI::Images>("Images")
        .Field<&HandleRopeHaloUI::Button>("Button")
        .Field<&HandleRopeHaloUI::HaloActive>("HaloActive")
        .Field<&HandleRopeHaloUI::RVAvailableDataCVK>("RVAvailableDataCVK")
        .Field<&HandleRopeHaloUI::RVBeingDisplayedCVK>("RVBeingDisplayedCVK")
        .Field<&HandleRopeHaloUI::RequestRVEvent>("RequestRVEvent")
        .Field<&HandleRopeHaloUI::RVSuccessful>("RVSuccessful")
        .Field<&HandleRopeHaloUI::RestartLevelIfFailPanelSignal>("RestartLevelIfFailPanelSignal")
        .Field<&HandleRopeHaloUI::ActiveColor>("ActiveColor")
        .Field<&HandleRopeHaloUI::DeActiveColor>("DeActiveColor");
}

} // namespace game
