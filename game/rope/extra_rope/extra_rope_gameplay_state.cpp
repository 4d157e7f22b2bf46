/*
 * Arms one in-level offer at each execute. OnExecute resolves the blackboard variables, then
 * either grants at once or waits for RopeLengthReachedMax; that event sets up the button, a click
 * opens the ad, and its reward ends in GainExtraRope. A grant and the simulation start both close
 * the offer by hiding the button and dropping its listeners. The Listen methods remember what they
 * subscribed to, so repeating a call neither doubles nor loses a subscription.
 */
#include "game/rope/extra_rope/extra_rope_gameplay_state.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/rope/aids/global_variables.h"
#include "game/rope/extra_rope/extra_rope_ads.h"

namespace game {

namespace {
// Compared with <=, so a counter of 2 gets no offer and 3 is the first that does.
constexpr int kLastLevelWithoutOffer = 2;
constexpr float kGrantPercent = 100.0f;
} // namespace

// The event and button subscriptions point at this object and outlast the action, so they have to
// be removed before it goes.
ExtraRopeGameplayState::~ExtraRopeGameplayState() {
    ListenReachedMax(false);
    ListenSimulationStarted(false);
    ListenButton(false);
}

void ExtraRopeGameplayState::OnExecute() {
    // These variables are looked up once per task object and their values read when needed; the
    // button and the level solutions below are looked up again at each execute.
    if (!initialized_) {
        levelCountVariable_ = FindGlobalVariable<int>(ProgressionBB.get(), LevelCountCVK.get());
        extraRopeVariable_ = FindGlobalVariable<float>(ProgressionBB.get(), ExtraRopeCVK.get());
        if (auto camera = FindGlobalVariable<engine::Ref<engine::Camera>>(ReferencesBB.get(), CameraCVK.get()))
            camera_ = camera->Value();
        initialized_ = true;
    }
    // Allows one analytics event per execute, however often the offer code asks for it.
    eventSent_ = false;
    // A new attempt: whatever the previous one left subscribed goes.
    ListenReachedMax(false);
    ListenSimulationStarted(false);
    ListenButton(false);
    auto button = FindGlobalVariable<engine::Ref<engine::Button>>(GameplayUIBlackboardKey.get(), ExtraRopeButtonCVK.get());
    extraRopeButton_ = button ? button->Value() : nullptr;
    if (!extraRopeButton_)
        engine::Debug::LogError("ExtraRopeGameplayState: the extra-rope button cannot be read from the gameplay UI "
                                "blackboard; no button is shown.");
    if (engine::Transform* holder = extraRopeButton_ ? extraRopeButton_->transform()->parent() : nullptr)
        extraRopeStartPos_ = holder->position();
    if (auto solutions = FindGlobalVariable<engine::Ref<engine::SceneObject>>(GameplayBB.get(), LevelSolutionsCVK.get()))
        levelSolutions_ = solutions->Value();
    if (ExtraRopeActive.Value()) {
        // Consumed here, so that only this restart gets the fail panel's grant.
        ExtraRopeActive.SetValue(false);
        GainExtraRope();
    } else {
        // Reached only without a fail-panel grant: a level that starts with the grant does not
        // also arm the in-level offer.
        ListenReachedMax(true);
    }
    EndAction(true);
}

void ExtraRopeGameplayState::OnRopeLengthReachedMax(engine::Boxed payload) {
    (void)payload;
    // Both early returns keep the listener, so a later raise can still make the offer once the
    // conditions hold, for example after the tutorial flag is cleared.
    if (TutorialActive.Value()) return;
    if (!levelCountVariable_ || levelCountVariable_->Value() <= kLastLevelWithoutOffer) return;
    SendExtraRopeGAEvent();
    IExtraRopeAds* ads = ExtraRopeAds::Current();
    // Ad readiness is asked once, at this moment. With no ad front installed the holder is hidden
    // rather than left as it was.
    ShowHolder(ads != nullptr && ads->IsAdReady(kAdPosition));
    ListenButton(true);
    // Spends the offer: reaching the maximum again in this attempt does nothing, and from here a
    // grant or the simulation start closes it.
    ListenReachedMax(false);
    ListenSimulationStarted(true);
}

void ExtraRopeGameplayState::SendExtraRopeGAEvent() {
    IExtraRopeAds* ads = ExtraRopeAds::Current();
    // Being offline does not mark the event as sent, so a later call in the same attempt may still
    // send it.
    if (ads == nullptr || eventSent_ || !ads->HasInternet()) return;
    ads->SendDesignEvent(kDesignEvent);
    eventSent_ = true;
}

void ExtraRopeGameplayState::OnExtraRopeButtonClicked() {
    IExtraRopeAds* ads = ExtraRopeAds::Current();
    if (ads == nullptr) return;
    // The ad may reward after the simulation started (still a grant) or after
    // the task is gone (nothing left to grant to).
    std::weak_ptr<int> alive = life_;
    ads->OpenAd(kAdPosition, [this, alive]() {
        if (!alive.expired()) GainExtraRope();
    });
}

// Serves both the watched ad and the fail-panel grant. The amount is added to what is there, so 0
// becomes 100 and 50 becomes 150. On the fail-panel path nothing is subscribed yet, and the two
// Listen calls below change nothing.
void ExtraRopeGameplayState::GainExtraRope() {
    if (extraRopeVariable_) extraRopeVariable_->SetValue(extraRopeVariable_->Value() + kGrantPercent);
    else
        engine::Debug::LogError("ExtraRopeGameplayState: the extra rope amount cannot be read from the progression "
                                "blackboard; nothing is added.");
    ListenButton(false);
    ShowHolder(false);
    ListenSimulationStarted(false);
    // Raised after the amount is written and the button hidden, so its listeners see the finished
    // grant.
    if (auto* event = ExtraRopeGained.get()) event->Raise();
}

void ExtraRopeGameplayState::OnSimulationStarted(engine::Boxed payload) {
    (void)payload;
    ListenButton(false);
    ShowHolder(false);
    ListenSimulationStarted(false);
}

// Switches the button's parent object, so whatever else sits under that holder shows and hides
// with it; a button without a parent is switched itself.
void ExtraRopeGameplayState::ShowHolder(bool shown) {
    engine::Button* button = extraRopeButton_.get();
    if (button == nullptr) return;
    engine::Transform* holder = button->transform()->parent();
    (holder != nullptr ? holder->sceneObject() : button->sceneObject())->SetActive(shown);
}

// Removes before it adds, so calling it with true twice leaves one subscription. With the event
// unset it ends up unsubscribed.
void ExtraRopeGameplayState::ListenReachedMax(bool on) {
    if (auto* event = listenedReachedMax_.get()) event->RemoveInstantListener(this, &ExtraRopeGameplayState::OnRopeLengthReachedMax);
    listenedReachedMax_ = nullptr;
    if (!on) return;
    if (auto* event = RopeLengthReachedMax.get()) {
        event->AddInstantListener(this, &ExtraRopeGameplayState::OnRopeLengthReachedMax);
        listenedReachedMax_ = event;
    }
}

void ExtraRopeGameplayState::ListenSimulationStarted(bool on) {
    if (auto* event = listenedSimulationStarted_.get())
        event->RemoveInstantListener(this, &ExtraRopeGameplayState::OnSimulationStarted);
    listenedSimulationStarted_ = nullptr;
    if (!on) return;
    if (auto* event = SimulationStartedEvent.get()) {
        event->AddInstantListener(this, &ExtraRopeGameplayState::OnSimulationStarted);
        listenedSimulationStarted_ = event;
    }
}

// Removal goes through listenedButton_, not extraRopeButton_, since OnExecute may put a different
// button in the latter.
void ExtraRopeGameplayState::ListenButton(bool on) {
    if (auto* button = listenedButton_.get()) button->onClick.RemoveListener(this, &ExtraRopeGameplayState::OnExtraRopeButtonClicked);
    listenedButton_ = nullptr;
    if (!on) return;
    if (auto* button = extraRopeButton_.get()) {
        button->onClick.AddListener(this, &ExtraRopeGameplayState::OnExtraRopeButtonClicked);
        listenedButton_ = button;
    }
}

void ExtraRopeGameplayState::Describe(engine::TypeBuilder<ExtraRopeGameplayState>& t) {
    using S = ExtraRopeGameplayState;
    // The strings are the keys used in the authored JSON, so renaming one cuts existing data off
    // from its field.
    t.Base<engine::ActionTask>()
        .Field<&S::GameplayUIBlackboardKey>("GameplayUIBlackboardKey")
        .Field<&S::ExtraRopeButtonCVK>("ExtraRopeButtonCVK")
        .Field<&S::TutorialActive>("TutorialActive")
        .Field<&S::ProgressionBB>("ProgressionBB")
        .Field<&S::LevelCountCVK>("LevelCountCVK")
        .Field<&S::ExtraRopeCVK>("ExtraRopeCVK")
        .Field<&S::GameplayBB>("GameplayBB")
        .Field<&S::LevelSolutionsCVK>("LevelSolutionsCVK")
        .Field<&S::ReferencesBB>("ReferencesBB")
        .Field<&S::CameraCVK>("CameraCVK")
        .Field<&S::ExtraRopeActive>("ExtraRopeActive")
        .Field<&S::RopeLengthReachedMax>("RopeLengthReachedMax")
        .Field<&S::ExtraRopeGained>("ExtraRopeGained")
        .Field<&S::SimulationStartedEvent>("SimulationStartedEvent");
}

} // namespace game
