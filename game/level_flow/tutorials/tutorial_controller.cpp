/*
 * Guides the player through the couples of the level's solutions with one halo and one hand.
 * Events start a single tutorial, a hint or the full tutorial; each picks a couple, passes it to
 * ActivateHint and subscribes a handler to the rope controller's pin-connected event. That handler
 * decides whether the guidance closes or, in the full tutorial, moves on to the next couple. A
 * separate handler, subscribed in Start, recomputes after each connection which solution can still
 * be finished, and ShowHint depends on its result. All of them share guidance_, handRoutine_ and
 * activeSolutionCouple_, so one couple is shown at a time.
 */
#include "game/level_flow/tutorials/tutorial_controller.h"

#include <algorithm>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_player.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "game/level_flow/tutorials/drawn_ropes.h"
#include "game/rope/drawing/rope_controller.h"
#include "game/rope/drawing/rope_pack.h"
#include "game/rope/drawing/rope_pin.h"

namespace game {

namespace {

using PinHandler = void (TutorialController::*)(RopePin*, RopePin*, engine::Rope*);

// One lasting empty list, so callers can bind a reference to it when there is no rope controller.
const DrawnRopes& NoRopes() {
    static const DrawnRopes none;
    return none;
}

} // namespace

// --- set-up

RopeGuidance& TutorialController::Guidance() {
    // Copied on each call, so a changed authored field takes effect the next time guidance is
    // shown. The halo is not among them: Awake creates it inside guidance_ and it must be kept.
    guidance_.hand = PointingHand;
    guidance_.handPlayer = PointingHandKinora;
    guidance_.scaleUp = PointingHandScaleUpAnimation;
    guidance_.scaleDown = PointingHandScaleDownAnimation;
    guidance_.repeatCooldown = HandAnimationRepeatCooldown;
    // Despite its name, HandMoveSpeed is the length of the move in seconds: 2 makes the hand
    // slower than 1.
    guidance_.moveDuration = HandMoveSpeed;
    guidance_.offset = HandOffset;
    return guidance_;
}

void TutorialController::Awake() {
    guidance_.Create(*sceneObject(), RopeHaloTemplate.get());
    // ShowFullTutorial has two overloads; the cast picks the one that takes the event's payload.
    // The removal in OnDestroy must name the same one.
    if (auto* event = ActivateTutorialEvent.get())
        event->AddInstantListener(this, static_cast<void (TutorialController::*)(engine::Boxed)>(
                                            &TutorialController::ShowFullTutorial));
    if (auto* event = GetHintEvent.get()) event->AddInstantListener(this, &TutorialController::ShowHint);
    if (auto* event = ShowSingleTutorialEvent.get())
        event->AddInstantListener(this, &TutorialController::ShowSingleTutorial);
}

void TutorialController::Start() {
    if (auto* signal = GameModeStartedEvent.get()) {
        signal->Register(kestrun::Action<>(this, &TutorialController::OnGameModeStarted));
        // Remembered so that OnDestroy unregisters only what was registered; an object destroyed
        // before Start never joined the signal.
        listensToGameMode_ = true;
    }
    // Before any rope is drawn the first solution serves hints; CheckForHintAvailability replaces
    // it after each connection.
    foundSolution_ = FirstSolution();
    if (foundSolution_ == nullptr || foundSolution_->SolutionCouples.empty())
        engine::Debug::LogError("TutorialController: levelSolutions holds no known solution with a couple; no "
                                "tutorial or hint is shown.",
                                this);
    if (!RopeController) engine::Debug::LogError("TutorialController: no RopeController; drawn ropes are not followed.", this);
    if (auto* data = hintAvailableData.get()) data->SetData(true);
    Subscribe(&TutorialController::CheckForHintAvailability);
}

// Takes off the handlers of every mode, because the object can be destroyed while a hint or a
// tutorial is still waiting for its rope.
void TutorialController::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (listensToGameMode_)
        if (auto* signal = GameModeStartedEvent.get())
            signal->Unregister(kestrun::Action<>(this, &TutorialController::OnGameModeStarted));
    listensToGameMode_ = false;
    // The event assets outlive the level.
    if (auto* event = ActivateTutorialEvent.get())
        event->RemoveInstantListener(this, static_cast<void (TutorialController::*)(engine::Boxed)>(
                                               &TutorialController::ShowFullTutorial));
    if (auto* event = GetHintEvent.get()) event->RemoveInstantListener(this, &TutorialController::ShowHint);
    if (auto* event = ShowSingleTutorialEvent.get())
        event->RemoveInstantListener(this, &TutorialController::ShowSingleTutorial);
    if (auto* event = GameStartedEvent.get()) event->RemoveInstantListener(this, &TutorialController::OnGameStarted);
    Unsubscribe(&TutorialController::CheckForHintAvailability);
    Unsubscribe(&TutorialController::OnHintShownPinConnected);
    Unsubscribe(&TutorialController::OnFullTutorialPinConnected);
}

void TutorialController::OnGameModeStarted() {
    // Goes through the same delayed routine as the event, with an empty payload.
    if (ShowSingleTutorialOnStart) ShowSingleTutorial({});
}

// --- guidance

void TutorialController::ActivateHint(const SolutionCouple& couple) {
    // Stored before the pins are looked up, so OnHintShownPinConnected compares against this
    // couple even if nothing could be placed.
    activeSolutionCouple_ = couple;
    engine::Vector3 from;
    engine::Vector3 to;
    if (!PinPositions(couple, from, to)) return;
    Guidance().Show(from, to);
    // Two sweeps would pull the same hand to different pins, so the old one stops before the new
    // one starts.
    if (handRoutine_.IsRunning()) StopRoutine(handRoutine_);
    const float length = CoupleLength(couple);
    // The couple's length is measured once, the remaining rope anew before each sweep. With a
    // length of 5, the sweep goes on at 5 remaining and hides everything at 4.9. Without a rope
    // controller the remaining length is 0, so any couple with a positive length is hidden at the
    // first check. The routine works on guidance_ itself, so this object must outlive it.
    handRoutine_ = StartRoutine(guidance_.Sweep(from, to, [this, length] { return !(length > Remaining(nullptr)); }));
}

void TutorialController::DeactivateTutorial() {
    // The routine stops before Hide; otherwise it would go on with its next step and move the hand
    // again.
    if (handRoutine_.IsRunning()) StopRoutine(handRoutine_);
    handRoutine_ = {};
    Guidance().Hide();
}

// Moves the halo only: its visibility, the hand and the active couple stay as they are. Does
// nothing without a halo or when a pin of the couple is missing.
void TutorialController::SetHaloPositionAndRotation(const SolutionCouple& couple) {
    engine::Vector3 from;
    engine::Vector3 to;
    if (engine::SceneObject* halo = guidance_.halo.get(); halo != nullptr && PinPositions(couple, from, to))
        PlaceHalo(*halo->transform(), from, to, HandOffset);
}

// --- single tutorial and hints

void TutorialController::ShowSingleTutorial(engine::Boxed payload) {
    (void)payload;
    StartRoutine(SingleTutorial());
}

engine::Routine TutorialController::SingleTutorial() {
    co_await engine::WaitForSeconds{kSingleTutorialDelay};
    // Looked up after the wait, not before, so it reflects the solutions present when the guidance
    // appears.
    const LevelSolution* first = FirstSolution();
    if (first == nullptr || first->SolutionCouples.empty()) co_return;
    ActivateHint(first->SolutionCouples.front());
    // Follows ActivateHint because the handler reads the couple stored there.
    Subscribe(&TutorialController::OnHintShownPinConnected);
}

void TutorialController::ShowHint(engine::Boxed payload) {
    (void)payload;
    // A missing data asset counts as no hint available.
    const velmor::BoolData* available = hintAvailableData.get();
    if (available == nullptr || !available->Data()) {
        engine::Debug::Log("Hint is not available");
        return;
    }
    if (foundSolution_ == nullptr) return;
    const DrawnRopes& ropes = RopeController ? RopeController->Ropes() : NoRopes();
    // Picks the first couple in solution order that no rope joins. With couples 1-2, 2-3 and 3-4
    // and a rope on 1-2, it shows 2-3. When all are joined nothing happens.
    for (const SolutionCouple& couple : foundSolution_->SolutionCouples) {
        if (AnyRopeJoins(ropes, couple)) continue;
        ActivateHint(couple);
        Subscribe(&TutorialController::OnHintShownPinConnected);
        return;
    }
}

void TutorialController::OnHintShownPinConnected(RopePin* startPin, RopePin* endPin, engine::Rope* rope) {
    const bool drawn = startPin != nullptr && endPin != nullptr &&
                       activeSolutionCouple_.Equals(startPin->PinID, endPin->PinID);
    // Closes the hint when its couple was drawn, or when another rope used up the length it needs.
    // For a couple of length 3, 2.5 remaining closes it, while exactly 3 keeps it open.
    if (!drawn && !(Remaining(rope) < CoupleLength(activeSolutionCouple_))) return;
    Unsubscribe(&TutorialController::OnHintShownPinConnected);
    DeactivateTutorial();
}

// --- full tutorial

void TutorialController::ShowFullTutorial(engine::Boxed payload) {
    (void)payload;
    const LevelSolution* first = FirstSolution();
    if (first == nullptr || first->SolutionCouples.empty()) return;
    ActivateHint(first->SolutionCouples.front());
    Subscribe(&TutorialController::OnFullTutorialPinConnected);
    if (auto* event = GameStartedEvent.get()) {
        // Removed before it is added, so showing the tutorial repeatedly leaves a single listener
        // on the event.
        event->RemoveInstantListener(this, &TutorialController::OnGameStarted);
        event->AddInstantListener(this, &TutorialController::OnGameStarted);
    }
}

// Starts at the first couple no rope joins yet and records its index, from which
// OnFullTutorialPinConnected goes on. Shows nothing when all couples are drawn.
void TutorialController::ShowFullTutorial() {
    const LevelSolution* first = FirstSolution();
    if (first == nullptr) return;
    const DrawnRopes& ropes = RopeController ? RopeController->Ropes() : NoRopes();
    const auto& couples = first->SolutionCouples;
    for (size_t i = 0; i < couples.size(); ++i) {
        if (AnyRopeJoins(ropes, couples[i])) continue;
        activeFullTutorialHintIndex_ = static_cast<int>(i);
        ActivateHint(couples[i]);
        Subscribe(&TutorialController::OnFullTutorialPinConnected);
        if (auto* event = GameStartedEvent.get()) {
            event->RemoveInstantListener(this, &TutorialController::OnGameStarted);
            event->AddInstantListener(this, &TutorialController::OnGameStarted);
        }
        engine::Debug::Log("Found");
        return;
    }
}

void TutorialController::OnFullTutorialPinConnected(RopePin* startPin, RopePin* endPin, engine::Rope* rope) {
    const LevelSolution* first = FirstSolution();
    if (first == nullptr || first->SolutionCouples.empty()) return;
    const auto& couples = first->SolutionCouples;
    const int last = static_cast<int>(couples.size()) - 1;
    // Keeps the index inside the list, which is read anew on each call and may be shorter than
    // when the index was set.
    if (activeFullTutorialHintIndex_ > last) activeFullTutorialHintIndex_ = last;
    const SolutionCouple& shown = couples[static_cast<size_t>(activeFullTutorialHintIndex_)];
    const bool drawnShown = startPin != nullptr && endPin != nullptr && shown.Equals(startPin->PinID, endPin->PinID);
    if (!drawnShown) {
        if (Remaining(rope) > CoupleLength(shown)) CompleteFullTutorial();
        return;
    }
    // Steps past couples the player has already drawn. With three couples, index 0 just drawn and
    // couple 1 drawn earlier, it shows couple 2; drawing that one finds the index at last and
    // completes the tutorial. The index grows on each pass, so the loop ends.
    while (true) {
        if (activeFullTutorialHintIndex_ >= last) {
            CompleteFullTutorial();
            return;
        }
        ++activeFullTutorialHintIndex_;
        const SolutionCouple& next = couples[static_cast<size_t>(activeFullTutorialHintIndex_)];
        // Asks the first pin for its connections instead of searching the rope list. A pin that
        // cannot be found counts as not drawn, and ActivateHint then logs the missing pin.
        const RopePin* pinOne = nullptr;
        if (levelSolutions)
            if (const auto* entry = levelSolutions->PinsDictionary().Find(next.PinOne)) pinOne = entry->get();
        const bool alreadyDrawn = pinOne != nullptr && std::find(pinOne->ConnectedPins.begin(),
                                                                 pinOne->ConnectedPins.end(),
                                                                 next.PinTwo) != pinOne->ConnectedPins.end();
        if (alreadyDrawn) continue;
        ActivateHint(next);
        return;
    }
}

void TutorialController::CompleteFullTutorial() {
    // Unsubscribed before the event is raised, so a rope connected by one of its listeners cannot
    // complete the tutorial a second time. The halo and the hand are still up while the listeners
    // run.
    Unsubscribe(&TutorialController::OnFullTutorialPinConnected);
    if (auto* event = TutorialCompleted.get()) event->Raise();
    DeactivateTutorial();
}

void TutorialController::OnGameStarted(engine::Boxed payload) {
    (void)payload;
    // Only the two ShowFullTutorial overloads add this listener, so a game start without a full
    // tutorial leaves hints and their availability check running.
    if (auto* event = GameStartedEvent.get()) event->RemoveInstantListener(this, &TutorialController::OnGameStarted);
    DeactivateTutorial();
    Unsubscribe(&TutorialController::OnFullTutorialPinConnected);
    // Once the game runs, no pin handler stays behind, not even the availability check.
    Unsubscribe(&TutorialController::OnHintShownPinConnected);
    Unsubscribe(&TutorialController::CheckForHintAvailability);
}

// --- answers

int TutorialController::GetUsedSolution() {
    // The answer is the index of the first solution the drawn ropes form, or -1 for none; if they
    // form both 1 and 2, it is 1. It is also kept in usedSolution_.
    int answer = -1;
    if (levelSolutions) {
        const DrawnRopes& ropes = RopeController ? RopeController->Ropes() : NoRopes();
        const auto& solutions = levelSolutions->Solutions;
        for (size_t i = 0; i < solutions.size(); ++i) {
            if (!RopesFormSolution(ropes, solutions[i])) continue;
            answer = static_cast<int>(i);
            break;
        }
    }
    usedSolution_ = answer;
    return answer;
}

bool TutorialController::IsHintAvabilable(const LevelSolution*& foundSolution) {
    foundSolution = nullptr;
    if (!levelSolutions) return false;
    // announcedRope_ is set only while CheckForHintAvailability runs; in other calls it is null
    // and the controller's plain remaining length is used.
    const float remaining = Remaining(announcedRope_);
    const DrawnRopes& ropes = RopeController ? RopeController->Ropes() : NoRopes();
    for (const LevelSolution& solution : levelSolutions->Solutions) {
        // A rope outside the solution rules that solution out, whatever length is left.
        if (!RopesArePartOf(ropes, solution)) continue;
        for (const SolutionCouple& couple : solution.SolutionCouples) {
            if (AnyRopeJoins(ropes, couple)) continue;
            // Only the first undrawn couple decides. With 6 remaining, a couple of length 4 or
            // exactly 6 makes this solution the answer, while one of 7 drops it and the next
            // solution is tried.
            if (!(CoupleLength(couple) > remaining)) {
                // Points into levelSolutions->Solutions, so that list must not be resized or
                // replaced while foundSolution_ is in use.
                foundSolution = &solution;
                return true;
            }
            break; // later couples of this solution are not tried
        }
    }
    return false;
}

void TutorialController::CheckForHintAvailability(RopePin* startPin, RopePin* endPin, engine::Rope* rope) {
    (void)startPin;
    (void)endPin;
    // Handed over through a field because IsHintAvabilable takes no rope. It is cleared right
    // after, so a later call does not measure with a rope from an old event.
    announcedRope_ = rope;
    const bool available = IsHintAvabilable(foundSolution_);
    announcedRope_ = nullptr;
    if (auto* data = hintAvailableData.get()) data->SetData(available);
    // After the first negative answer this handler stops listening, so the flag and foundSolution_
    // keep that result through later connections.
    if (!available) Unsubscribe(&TutorialController::CheckForHintAvailability);
}

bool TutorialController::IsSolutionApplied(const SolutionCouple& couple) const {
    return RopeController && AnyRopeJoins(RopeController->Ropes(), couple);
}

bool TutorialController::IsSolutionApplied(const LevelSolution& solution) const {
    // Without a rope controller the solution is compared with an empty list of ropes.
    return RopesFormSolution(RopeController ? RopeController->Ropes() : NoRopes(), solution);
}

// --- helpers

const LevelSolution* TutorialController::FirstSolution() const {
    if (!levelSolutions || levelSolutions->Solutions.empty()) return nullptr;
    // A pointer into the asset's list, not a copy; callers check for null and for an empty couple
    // list before using front().
    return &levelSolutions->Solutions.front();
}

bool TutorialController::PinPositions(const SolutionCouple& couple, engine::Vector3& from, engine::Vector3& to) const {
    if (!levelSolutions) return false;
    const auto& pins = levelSolutions->PinsDictionary();
    const auto* one = pins.Find(couple.PinOne);
    const auto* two = pins.Find(couple.PinTwo);
    // Covers both an id the dictionary does not know and an entry whose pin is gone. The two
    // outputs are written only on success.
    if (one == nullptr || two == nullptr || !one->get() || !two->get()) {
        engine::Debug::LogError("TutorialController: the couple " + std::to_string(couple.PinOne) + "-" +
                                    std::to_string(couple.PinTwo) + " names a pin the level does not have.",
                                this);
        return false;
    }
    from = (*one)->transform()->position();
    to = (*two)->transform()->position();
    return true;
}

float TutorialController::CoupleLength(const SolutionCouple& couple) const {
    // Without solutions the length is 0, so a length check against the remaining rope does not
    // rule the couple out.
    return levelSolutions ? couple.GetCoupleLength(levelSolutions->PinsDictionary()) : 0.0f;
}

float TutorialController::Remaining(const engine::Rope* announced) const {
    game::RopeController* controller = RopeController.get();
    if (controller == nullptr) return 0.0f;
    // Pin-connected handlers pass the rope just announced, so that the length is worked out for
    // the state after that connection; other callers pass null.
    return announced != nullptr ? RemainingAfterConnection(*controller, announced) : controller->RemainingRopeLength();
}

void TutorialController::Subscribe(PinHandler handler) {
    game::RopeController* controller = RopeController.get();
    auto* event = controller == nullptr ? nullptr : controller->OnPinConnected();
    if (event == nullptr) return;
    kestrun::Action<RopePin*, RopePin*, engine::Rope*> action(this, handler);
    // ShowHint and the tutorials can run repeatedly; without the Contains check a handler would be
    // called once for each time it was added.
    if (!event->Contains(action)) *event += action;
}

void TutorialController::Unsubscribe(PinHandler handler) {
    game::RopeController* controller = RopeController.get();
    auto* event = controller == nullptr ? nullptr : controller->OnPinConnected();
    if (event != nullptr) *event -= kestrun::Action<RopePin*, RopePin*, engine::Rope*>(this, handler);
}

void TutorialController::Describe(engine::TypeBuilder<TutorialController>& t) {
    // Lists the authored fields; the current couple, the tutorial index, the routine and the found
    // solution belong to one run and are left out.
    t.Base<engine::Component>()
        .Field<&TutorialController::RopeController>("RopeController")
        .Field<&TutorialController::ActivateTutorialEvent>("ActivateTutorialEvent")
        .Field<&TutorialController::ShowSingleTutorialEvent>("ShowSingleTutorialEvent")
        .Field<&TutorialController::GameStartedEvent>("GameStartedEvent")
        .Field<&TutorialController::GetHintEvent>("GetHintEvent")
        .Field<&TutorialController::TutorialCompleted>("TutorialCompleted")
        .Field<&TutorialController::GameModeStartedEvent>("GameModeStartedEvent")
        .Field<&TutorialController::ShowSingleTutorialOnStart>("ShowSingleTutorialOnStart")
        .Field<&TutorialController::hintAvailableData>("hintAvailableData")
        .Field<&TutorialController::PointingHand>("PointingHand")
        .Field<&TutorialController::PointingHandKinora>("PointingHandKinora")
        .Field<&TutorialController::PointingHandScaleUpAnimation>("PointingHandScaleUpAnimation")
        .Field<&TutorialController::PointingHandScaleDownAnimation>("PointingHandScaleDownAnimation")
        .Field<&TutorialController::HandAnimationRepeatCooldown>("HandAnimationRepeatCooldown")
        .Field<&TutorialController::HandMoveSpeed>("HandMoveSpeed")
        .Field<&TutorialController::HandOffset>("HandOffset")
        .Field<&TutorialController::RopeHaloTemplate>("RopeHaloTemplate")
        .Field<&TutorialController::levelSolutions>("levelSolutions");
}

} // namespace game
