/*
 * Plays levels by itself through simulated mouse input and button clicks, as a state machine that
 * Step advances by one call at a time. FindLevel waits for a level, PlanMoves lists the ropes and
 * start presses, and each rope then passes through Press, Drag, Release and Settle. A start press
 * leads to Refused or Outcome, and from there a win goes to the result screen and a loss is
 * recorded or, with the retry option, taken to the fail panel. The attempt being played is
 * gathered in current_ and copied to records_ when it ends; Leave then waits for the level to go.
 */
#include "game/app/autoplay.h"

#include <algorithm>
#include <utility>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/graph/graph_blackboard.h"
#include "engine/graph/graph_owner.h"
#include "engine/input/input_source.h"
#include "engine/math/rect.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_geometry.h"
#include "game/level_flow/results/success_ui_element_set.h"
#include "game/level_flow/road/fail_panel.h"
#include "game/level_flow/tutorials/level_solution_corrected_level.h"
#include "game/level_flow/wiring/level_wiring.h"
#include "game/rope/drawing/level_solutions.h"
#include "game/rope/drawing/rope_pin.h"
#include "game/rope/drawing/start_simulation_button.h"

namespace game {

namespace {

// The frame limits here count calls of Step, not time.
constexpr int kDragFrames = 20;
constexpr int kHoldFrames = 3;
constexpr int kRefusalFrames = 90;
// The result screen's reveal and coins take a few seconds at most.
constexpr int kResultFrames = 60 * 10;
// The fail panel shows within a few frames of the loss; it is read for a
// second before its RETRY is clicked, as a player would.
constexpr int kFailPanelFrames = 60 * 5;
constexpr int kFailPanelReadFrames = 60;
constexpr const char* kExtraRopeOffer = "RV_Request_Extra_Rope_Endgame";
// The ad layer's result signal for a displayed interstitial.
constexpr const char* kInterstitialDisplayed = "ads/results/InterstitialDisplayed";

// Every active T of the loaded scenes, in scene order, until `visit` answers true.
template <class T, class Visit>
T* VisitLoaded(Visit visit) {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        if (!scene->isLoaded()) continue;
        for (engine::SceneObject* root : scene->GetRootGameObjects())
            for (T* found : root->GetComponentsInChildren<T>(false))
                if (visit(*found)) return found;
    }
    return nullptr;
}

template <class T>
T* FindInLoadedScenes() {
    return VisitLoaded<T>([](T&) { return true; });
}

// A click through the UI event system where the button lies on the screen.
bool ClickOnScreen(const engine::Button& button) {
    // False when there is no current event system, the button has no RectTransform, it has no
    // screen area or the click is not taken; callers then decide whether to click the button
    // directly. ScreenRect has to come before ClickAt because it fills the area whose center is
    // clicked.
    engine::Rect area;
    engine::EventSystem* events = engine::EventSystem::current();
    auto* place = dynamic_cast<engine::RectTransform*>(button.transform());
    return events != nullptr && place != nullptr && engine::UiGeometry::ScreenRect(*place, area) &&
           events->ClickAt(area.center());
}

} // namespace

Autoplay::~Autoplay() {
    // Takes the same object and method as the registration, so the signal does not call into a
    // destroyed Autoplay.
    if (kestrun::AdEventSignalContainer* signal = interstitialDisplayed_.get())
        signal->Unregister(kestrun::Action<kestrun::AdEventArgs>(this, &Autoplay::OnInterstitialDisplayed));
}

void Autoplay::WatchInterstitials() {
    // Set before the lookup, so a project without the signal is asked once and not on each Step.
    watchedInterstitials_ = true;
    if (!engine::Resources::Exists(kInterstitialDisplayed)) return;
    interstitialDisplayed_ = engine::Resources::Load<kestrun::AdEventSignalContainer>(kInterstitialDisplayed);
    if (kestrun::AdEventSignalContainer* signal = interstitialDisplayed_.get())
        signal->Register(kestrun::Action<kestrun::AdEventArgs>(this, &Autoplay::OnInterstitialDisplayed));
}

// Shown at a greet, before the level is found: the level is the loaded one.
void Autoplay::OnInterstitialDisplayed(kestrun::AdEventArgs args) {
    LevelWiring* wiring = FindInLoadedScenes<LevelWiring>();
    const std::string level = wiring == nullptr ? "the next level" : wiring->sceneObject()->scene()->name();
    engine::Debug::Log("Autoplay: interstitial \"" + args.Placement + "\" before " + level);
    // Kept until FindLevel moves it into the next record; another display before that replaces it.
    pendingInterstitial_ = args.Placement;
}

void Autoplay::Step() {
    if (!watchedInterstitials_) WatchInterstitials();
    // A level left before its drawing was done (skipped, reloaded) is looked for again.
    const bool drawing = phase_ != Phase::FindLevel && phase_ != Phase::Outcome && phase_ != Phase::FailPanel &&
                         phase_ != Phase::Leave;
    // A level can vanish in the middle of a drag, so the button is released here; otherwise it
    // would still be held when the next level is searched. The phase changes before the switch, so
    // the search starts in this same Step.
    if (drawing && (wiring_.get() == nullptr || solutions_.get() == nullptr)) {
        engine::InputSource::ReleaseMouseButton(0);
        phase_ = Phase::FindLevel;
    }
    switch (phase_) {
    case Phase::FindLevel: return FindLevel();
    case Phase::Press:
        // With kHoldFrames at 3, the pointer rests on the first pin for two Steps and the third
        // goes over to Drag.
        if (++frame_ < kHoldFrames) return;
        phase_ = Phase::Drag, frame_ = 0;
        return;
    case Phase::Drag:
        ++frame_;
        // Moves in a straight line between the pins in world space: frame 10 of 20 is halfway, and
        // frame 20 lands on the second pin. The cast matters, since integer division would give 0
        // up to frame 19 and the pointer would jump at the end.
        PointerAt(from_ + (to_ - from_) * (static_cast<float>(frame_) / kDragFrames));
        if (frame_ >= kDragFrames) phase_ = Phase::Release, frame_ = 0;
        return;
    case Phase::Release:
        engine::InputSource::ReleaseMouseButton(0);
        phase_ = Phase::Settle, frame_ = 0;
        return;
    case Phase::Settle:
        if (++frame_ < kHoldFrames) return;
        return NextMove();
    case Phase::Start: return PressStart();
    case Phase::Refused:
        // The refusal's pause and tutorial pass before the next rope.
        if (++frame_ < kRefusalFrames) return;
        return NextMove();
    case Phase::Outcome:
        // Wiring that is gone is recorded like a loss. While the level is neither won nor lost
        // this waits, with no frame limit.
        if (wiring_.get() == nullptr || wiring_->phase() == LevelWiring::Phase::Lost) return Record();
        if (wiring_->phase() == LevelWiring::Phase::Won) phase_ = Phase::Result, frame_ = 0;
        return;
    case Phase::Result: return PressNext();
    case Phase::FailPanel: return PressRetry();
    case Phase::Leave:
        // Waits until the old wiring is gone, so the level just finished is not picked up again.
        if (wiring_.get() == nullptr) phase_ = Phase::FindLevel;
        return;
    }
}

// A level is ready once its drawing graph runs (the game mode started).
void Autoplay::FindLevel() {
    LevelWiring* wiring = FindInLoadedScenes<LevelWiring>();
    if (wiring == nullptr || wiring->phase() != LevelWiring::Phase::Drawing) return;
    // A level without a drawing graph is ready on its wiring phase alone.
    if (wiring->DrawingGraph.get() != nullptr && !wiring->DrawingGraph->IsRunning()) return;
    wiring_ = wiring;
    solutions_ = FindInLoadedScenes<LevelSolutions>();
    current_ = LevelRecord{};
    current_.level = wiring->sceneObject()->scene()->name();
    current_.interstitial = std::exchange(pendingInterstitial_, std::string());
    // counted_ + 1 is the number of the level now starting: loseOnPurpose 3 applies once two
    // levels are counted. A retry does not raise counted_, so lostOnPurpose_ is what lets the
    // second attempt at that level be played normally.
    losingOnPurpose_ = options_.retry && !lostOnPurpose_ && options_.loseOnPurpose == counted_ + 1;
    // Needs the fresh current_ and losingOnPurpose_ from above, as it appends to the one and skips
    // the solution on the other.
    PlanMoves();
    move_ = 0;
    // BeginCouple reads its pins through solutions_, so without it the plan is cut down to a
    // single start press.
    if (solutions_.get() == nullptr) {
        engine::Debug::LogError("Autoplay: " + current_.level + " has no known solutions to draw");
        moves_ = {Move{}};
    }
    moves_[0].IsStart() ? PressStart() : BeginCouple();
}

void Autoplay::PlanMoves() {
    // An empty Move stands for a start press, and the list ends with one. With a refused couple
    // 1-2 and a solution of 3-4 and 5-6, the moves are 1-2, start, 3-4, 5-6, start, and the record
    // says "1-2 start 3-4 5-6".
    moves_.clear();
    LevelSolutions* solutions = solutions_.get();
    if (options_.refusedFirst)
        if (auto* check = FindInLoadedScenes<LevelSolutionCorrectedLevel>(); check != nullptr && !check->_restrictedCouples.empty()) {
            const SolutionCouple& refused = check->_restrictedCouples.front();
            moves_.push_back({refused.PinOne, refused.PinTwo});
            moves_.push_back({});
        }
    if (solutions != nullptr && options_.solution >= 0 && !solutions->Solutions.empty() && !losingOnPurpose_) {
        // Too high an index falls back to the last solution: option 5 with two solutions draws
        // index 1. A negative option draws no solution at all.
        const size_t index = std::min<size_t>(static_cast<size_t>(options_.solution), solutions->Solutions.size() - 1);
        for (const SolutionCouple& couple : solutions->Solutions[index].SolutionCouples)
            moves_.push_back({couple.PinOne, couple.PinTwo});
    }
    moves_.push_back({});
    // Leaves out the closing start, which each plan has.
    for (size_t i = 0; i + 1 < moves_.size(); ++i) {
        const Move& move = moves_[i];
        if (!current_.drawn.empty()) current_.drawn += ' ';
        if (move.IsStart()) {
            current_.drawn += "start";
            continue;
        }
        current_.drawn += std::to_string(move.from);
        current_.drawn += '-';
        current_.drawn += std::to_string(move.to);
    }
    if (current_.drawn.empty()) current_.drawn = "nothing";
}

void Autoplay::NextMove() {
    if (++move_ >= moves_.size()) return;
    moves_[move_].IsStart() ? PressStart() : BeginCouple();
}

void Autoplay::BeginCouple() {
    const PinDictionary& pins = solutions_->PinsDictionary();
    const auto [one, two] = moves_[move_];
    const engine::Ref<RopePin>* a = pins.Find(one);
    const engine::Ref<RopePin>* b = pins.Find(two);
    if (a == nullptr || b == nullptr || a->get() == nullptr || b->get() == nullptr) {
        engine::Debug::LogError("Autoplay: " + current_.level + " has no pin " + std::to_string(a == nullptr ? one : two) +
                                " for its known solution");
        // A couple with a missing pin is passed over; since the plan ends in a start, the chain of
        // skips ends there at the latest.
        return NextMove();
    }
    from_ = (*a)->transform()->position();
    to_ = (*b)->transform()->position();
    // The pointer has to be on the pin before the button goes down, or the press would land where
    // the last drag ended.
    PointerAt(from_);
    engine::InputSource::PressMouseButton(0);
    phase_ = Phase::Press, frame_ = 0;
}

void Autoplay::PointerAt(engine::Vector3 world) {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    engine::InputSource::SetMousePosition({screen.x, screen.y});
}

// Nothing drawn: the button is still hidden, so the run shows it first;
// that is how a level played without ropes is checked to be lost.
void Autoplay::PressStart() {
    phase_ = Phase::Start;
    StartSimulationButton* start = FindInLoadedScenes<StartSimulationButton>();
    if (start == nullptr) {
        phase_ = Phase::Outcome;
        return;
    }
    // move_ is 0 only when the plan opens with a start, so no couple came before it.
    const bool drewRopes = move_ > 0;
    if (!start->IsActivated()) {
        if (drewRopes) return; // waits for the button to show
        start->Activate();
    }
    if (engine::Button* button = start->button()) button->Click();
    else start->OnButtonClicked();
    // A wiring still in Drawing right after the click means the start was refused. This is judged
    // only while moves remain; the last start goes on to Outcome either way.
    if (wiring_.get() != nullptr && wiring_->phase() == LevelWiring::Phase::Drawing && move_ + 1 < moves_.size()) {
        ++current_.refusals;
        phase_ = Phase::Refused, frame_ = 0;
        return;
    }
    phase_ = Phase::Outcome;
}

// The result screen's next button, once the coins task has made it
// interactable; a level without a result screen is left at once.
void Autoplay::PressNext() {
    engine::GraphOwner* result = wiring_.get() == nullptr ? nullptr : wiring_->ResultGraph.get();
    // The count runs only while there is a result graph; past kResultFrames the level is recorded
    // without its stars and coins being read and without a click on next.
    if (result == nullptr || ++frame_ > kResultFrames) return Record();
    SuccessUIElementSet* shown = VisitLoaded<SuccessUIElementSet>([](SuccessUIElementSet& set) {
        engine::Button* next = set.NextLevelButton.get();
        return next != nullptr && next->isActiveAndEnabled() && next->IsInteractable();
    });
    if (shown == nullptr) return;
    if (engine::GraphBlackboard* board = result->graphBlackboard()) {
        if (auto* stars = board->FindVariable<int>("GainedStars")) current_.stars = stars->Read();
        if (auto* coins = board->FindVariable<int>("GainedCoin")) current_.coins = coins->Read();
    }
    // Recorded before the click, because Record reads the wiring's phase and the click may already
    // begin to leave the level.
    Record();
    shown->NextLevelButton->Click();
}

void Autoplay::Record() {
    current_.won = wiring_.get() != nullptr && wiring_->phase() == LevelWiring::Phase::Won;
    if (!current_.won && options_.retry) {
        // With retry on, a loss is not stored here; the fail panel phase stores it. A shownAt_ of
        // -1 means the panel has not been seen yet.
        phase_ = Phase::FailPanel, frame_ = 0, shownAt_ = -1;
        return;
    }
    Log(std::string(current_.won ? "won" : "lost") + ", " + std::to_string(current_.stars) + " stars, " +
        std::to_string(current_.coins) + " coins");
    records_.push_back(current_);
    // Counts levels done with, while records_ holds attempts: a level lost, retried and then won
    // gives two records but one count.
    ++counted_;
    phase_ = Phase::Leave;
}

void Autoplay::Log(const std::string& outcome) {
    engine::Debug::Log("Autoplay: " + current_.level + " drew " + current_.drawn + ": " + outcome);
}

// The lost level's fail panel, once it shows: its RETRY clicked where it
// lies on the screen, as a player's click; a level without a fail panel
// counts as played.
void Autoplay::PressRetry() {
    const std::string what = current_.drawn == "nothing" ? "no rope" : "drew " + current_.drawn;
    FailPanel* panel = VisitLoaded<FailPanel>([](FailPanel& found) { return found.IsShowing(); });
    engine::Button* retry = panel == nullptr ? nullptr : panel->RetryButton.get();
    ++frame_;
    if (retry == nullptr) {
        if (frame_ < kFailPanelFrames) return;
        engine::Debug::LogError("Autoplay: " + current_.level + " lost (" + what + ") and no fail panel showed");
        records_.push_back(current_);
        ++counted_;
        phase_ = Phase::Leave;
        return;
    }
    // Reading time starts at the first Step that finds the button, not at the loss.
    if (shownAt_ < 0) shownAt_ = frame_;
    if (frame_ - shownAt_ < kFailPanelReadFrames) return;
    if (TakeOffer(*panel, what)) return;
    // The click counts only if it was taken and the panel closed; otherwise it is tried again on
    // later Steps. For a panel first seen at frame 12, clicks start at frame 72, and at frame 312
    // the button is clicked directly.
    if (!ClickOnScreen(*retry) || panel->IsShowing()) {
        if (frame_ - shownAt_ < kFailPanelFrames) return;
        engine::Debug::LogError("Autoplay: the fail panel's RETRY of " + current_.level + " cannot be clicked");
        retry->Click();
    }
    engine::Debug::Log("Autoplay: " + current_.level + " lost (" + what + "): fail panel, retry");
    LeaveForRetry();
}

bool Autoplay::TakeOffer(FailPanel& panel, const std::string& what) {
    if (!options_.takeOffer || !losingOnPurpose_ || offerTaken_) return false;
    // Set before the outcome is known, so the offer is tried once per run, even if it is not shown
    // or not rewarded.
    offerTaken_ = true;
    engine::Button* offer = nullptr;
    for (const FailPanelOffer& entry : panel.Offers)
        if (engine::SceneObject* holder = entry.Holder.get(); entry.AdPosition == kExtraRopeOffer && holder != nullptr)
            offer = holder->activeInHierarchy() ? holder->GetComponent<engine::Button>() : nullptr;
    const std::string line = "Autoplay: " + current_.level + " lost (" + what + "): fail panel, extra-rope offer: ";
    if (offer == nullptr) {
        engine::Debug::Log(line + "not shown");
        return false;
    }
    if (!ClickOnScreen(*offer)) offer->Click();
    // A panel that has closed by now is read as the reward being given. Otherwise true ends this
    // Step, and the next one goes on to RETRY because offerTaken_ is set.
    if (panel.IsShowing()) {
        // No reward: the panel stays, and its RETRY is pressed as usual.
        current_.offer = "not rewarded";
        engine::Debug::Log(line + "not rewarded");
        return true;
    }
    current_.offer = "rewarded";
    engine::Debug::Log(line + "rewarded, restarted");
    LeaveForRetry();
    return true;
}

void Autoplay::LeaveForRetry() {
    current_.retried = true;
    // Stays true once set, so a run loses on purpose at most once; counted_ is left alone because
    // the same level is to be played again.
    lostOnPurpose_ = lostOnPurpose_ || losingOnPurpose_;
    records_.push_back(current_);
    phase_ = Phase::Leave;
}

} // namespace game
