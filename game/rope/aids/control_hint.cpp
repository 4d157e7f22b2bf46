/*
 * Runs the hint button: it keeps the stock of hints, shows it or the rewarded-video icon, and
 * answers clicks by spending a hint or asking for a video. OnExecute sets things up once through
 * FirstExecute, books a gained reward and redraws; OnUpdate polls the video flag and redraws when
 * it flips. The stock is read from RemainingHintCountData and kept in the save file, and SetStock
 * writes both. As long as rvAvailableVariable_ is null, OnExecute and OnUpdate stop before drawing
 * anything.
 */
#include "game/rope/aids/control_hint.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/graph/graph_owner.h"
#include "engine/save/save_game_store.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "game/rope/aids/global_variables.h"

namespace game {

namespace {

engine::SceneObject* ObjectOf(const std::shared_ptr<kestrun::IVariable<engine::Ref<engine::SceneObject>>>& variable) {
    return variable ? variable->Value().get() : nullptr;
}

} // namespace

// The availability event and the button may still hold a callback to this task, so both are
// released before it dies.
ControlHint::~ControlHint() { Unlisten(); }

int ControlHint::Stock() const { return RemainingHintCountData ? RemainingHintCountData->Data() : 0; }

bool ControlHint::RVAvailable() const { return rvAvailableVariable_ && rvAvailableVariable_->Value(); }

// A negative configured count becomes 0, so a reward cannot lower the stock.
int ControlHint::HintsPerRV() const {
    return hintCountPerRVVariable_ ? std::max(hintCountPerRVVariable_->Value(), 0) : 0;
}

void ControlHint::SetStock(int count) {
    if (auto* data = RemainingHintCountData.get()) data->SetData(count);
    engine::SaveGameStore::Save(kRemainingHintKey, count, kSaveFile);
}

void ControlHint::OnExecute() {
    if (!initialized_) {
        initialized_ = true;
        FirstExecute();
    }
    if (!rvAvailableVariable_ || !HintUnlocked.Value()) return;
    // With stock 1 and 2 hints per video this gives 3. Clearing the flag keeps the next execution
    // from adding the same reward again.
    if (HintPointGained.Value()) {
        SetStock(Stock() + HintsPerRV());
        HintPointGained.SetValue(false);
        FireHolderTrigger("HintGained");
    }
    const bool rv = RVAvailable();
    engine::Debug::Log(std::string("Is rv available : ") + (rv ? "True" : "False"));
    UpdateText(Stock());
    OnAvailabiltyChanged(HintAvailableData && HintAvailableData->Data());
    // Records the flag just drawn, so OnUpdate reacts only to a later change.
    oldRvAvailableValue_ = rv;
}

void ControlHint::FirstExecute() {
    if (!HintUnlocked.Value() || !kestrun::GlobalBlackboardKeeper::Contains(BlackboardKey.get())) return;
    hintCountPerRVVariable_ = FindGlobalVariable<int>(RemoteConfigBlackboardKey.get(), HintCountPerRVCVK.get());
    hintButtonHolderVariable_ =
        FindGlobalVariable<engine::Ref<engine::SceneObject>>(GemaplayUIBlackboardKey.get(), HintButtonHolderCVK.get());
    hintRVIconVariable_ =
        FindGlobalVariable<engine::Ref<engine::SceneObject>>(GemaplayUIBlackboardKey.get(), HintRVIconCVK.get());
    rvAvailableVariable_ = FindGlobalVariable<bool>(BlackboardKey.get(), RVAvailableDataCVK.get());
    if (!rvAvailableVariable_)
        engine::Debug::LogError("ControlHint: the rewarded-video flag cannot be read; the hint button stays idle.");
    // With nothing saved yet, the stock starts at one video's worth of hints. This needs
    // hintCountPerRVVariable_, looked up above; without it 0 is saved.
    if (!engine::SaveGameStore::HasKey(kRemainingHintKey, kSaveFile)) SetStock(HintsPerRV());
    // A stored count below zero is not a stock.
    const int stored = std::max(engine::SaveGameStore::Load(kRemainingHintKey, kSaveFile, 0), 0);
    // Only the data gets levelRVCount_ added; the saved count stays as it was.
    if (auto* data = RemainingHintCountData.get()) data->SetData(stored + levelRVCount_);
    if (auto* data = HintAvailableData.get()) {
        data->OnValueChanged += kestrun::Action<bool>(this, &ControlHint::OnAvailabiltyChanged);
        // Remembers the object subscribed to, so Unlisten can reach it even if the field changes
        // later.
        listenedAvailability_ = data;
    }
    if (engine::Button* button = HintButton.Value().get()) {
        button->onClick.AddListener(this, &ControlHint::RequestHint);
        listenedButton_ = button;
    }
}

void ControlHint::OnUpdate() {
    if (!rvAvailableVariable_) return;
    const bool rv = RVAvailable();
    if (rv == oldRvAvailableValue_) return;
    oldRvAvailableValue_ = rv;
    RVAvailabiltyChanged(rv);
}

void ControlHint::OnStop() {
    // The flag is polled; nothing stays subscribed to it.
}

void ControlHint::UpdateText(int count) {
    if (engine::TextLabel* text = RemainingHintText.Value().get()) text->text = std::to_string(count);
    FireHolderTrigger("HintHeartBeat");
}

// With an empty stock the argument is dropped and the video flag decides the tint: stock 0 with a
// video ready shows the icon and uses ActiveColor even when called with false. Stock 2 called with
// false shows the count and uses DeActiveColor.
void ControlHint::OnAvailabiltyChanged(bool isAvailable) {
    if (!HintButton.Value()) return;
    if (Stock() < 1) {
        ShowCount(false);
        isAvailable = RVAvailable();
    } else {
        ShowCount(true);
    }
    engine::Debug::Log(std::string("Hint availability changed to ") + (isAvailable ? "True" : "False"));
    const engine::Color tint = isAvailable ? ActiveColor : DeActiveColor;
    for (const engine::Ref<engine::Image>& image : Images)
        if (engine::Image* shown = image.get()) shown->color = tint;
}

void ControlHint::RVAvailabiltyChanged(bool available) {
    engine::Debug::Log(std::string("Rv availability changed : ") + (available ? "True" : "False"));
    // The hint availability is passed on, not the video flag, which the callee reads itself when
    // the stock is empty.
    OnAvailabiltyChanged(HintAvailableData && HintAvailableData->Data());
}

void ControlHint::RequestHint() {
    const bool canGive = HintAvailableData && HintAvailableData->Data();
    // Refused when hints are not available, unless the stock is empty and a video is ready. So
    // stock 2 with canGive false raises NoHintAvailableEvent, while stock 0 with a video ready
    // goes on to the request below.
    if (!canGive && (Stock() != 0 || !RVAvailable())) {
        if (auto* event = NoHintAvailableEvent.get()) event->Raise();
        return;
    }
    if (Stock() > 0) {
        const int left = Stock() - 1;
        // The lower stock is stored and saved before the event is raised, so its handlers already
        // see it.
        SetStock(left);
        engine::Debug::Log("Hint Wanted " + std::to_string(left));
        UpdateText(left);
        if (auto* event = RequestHintEvent.get()) event->Raise();
        if (left == 0) ShowCount(false);
        return;
    }
    if (!RVAvailable()) return;
    if (engine::GraphOwner* graphOwner = owner()) graphOwner->SendEvent(RequestRVEvent.Value());
    else engine::Debug::LogError("ControlHint: no graph owner to send \"" + RequestRVEvent.Value() + "\" to.");
}

// Count text and video icon are alternatives: one is switched on as the other is switched off.
void ControlHint::ShowCount(bool shown) {
    if (engine::TextLabel* text = RemainingHintText.Value().get()) text->sceneObject()->SetActive(shown);
    if (engine::SceneObject* icon = ObjectOf(hintRVIconVariable_)) icon->SetActive(!shown);
}

// Does nothing when the holder was not found or has no Animator.
void ControlHint::FireHolderTrigger(const char* trigger) const {
    if (engine::SceneObject* holder = ObjectOf(hintButtonHolderVariable_))
        if (auto* animator = holder->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

void ControlHint::Unlisten() {
    if (auto* data = listenedAvailability_.get())
        data->OnValueChanged -= kestrun::Action<bool>(this, &ControlHint::OnAvailabiltyChanged);
    if (auto* button = listenedButton_.get()) button->onClick.RemoveListener(this, &ControlHint::RequestHint);
    // Cleared references make a second call do nothing.
    listenedAvailability_ = nullptr;
    listenedButton_ = nullptr;
}

void ControlHint::Describe(engine::TypeBuilder<ControlHint>& t) {
    t.Base<engine::ActionTask>()
        .Field<&ControlHint::HintAvailableData>("HintAvailableData")
        .Field<&ControlHint::RemainingHintCountData>("RemainingHintCountData")
        .Field<&ControlHint::HintPointGained>("HintPointGained")
        .Field<&ControlHint::HintUnlocked>("HintUnlocked")
        .Field<&ControlHint::BlackboardKey>("BlackboardKey")
        .Field<&ControlHint::RVAvailableDataCVK>("RVAvailableDataCVK")
        .Field<&ControlHint::RequestRVEvent>("RequestRVEvent")
        .Field<&ControlHint::RemoteConfigBlackboardKey>("RemoteConfigBlackboardKey")
        .Field<&ControlHint::HintCountPerRVCVK>("HintCountPerRVCVK")
        .Field<&ControlHint::GemaplayUIBlackboardKey>("GemaplayUIBlackboardKey")
        .Field<&ControlHint::HintButtonHolderCVK>("HintButtonHolderCVK")
        .Field<&ControlHint::HintRVIconCVK>("HintRVIconCVK")
        .Field<&ControlHint::RemainingHintText>("RemainingHintText")
        .Field<&ControlHint::ActiveColor>("ActiveColor")
        .Field<&ControlHint::DeActiveColor>("DeActiveColor")
        .Field<&ControlHint::HintButton>("HintButton")
        .Field<&ControlHint::Images>("Images")
        .Field<&ControlHint::RequestHintEvent>("RequestHintEvent")
        .Field<&ControlHint::NoHintAvailableEvent>("NoHintAvailableEvent");
}

} // namespace game
