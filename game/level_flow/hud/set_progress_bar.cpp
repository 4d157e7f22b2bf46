/*
 * Shows the remaining rope either as bars or as text, chosen by useProgressBar. OnExecute looks up
 * the widgets for that mode, subscribes to the display text and the extra-rope event, and draws
 * once. From then on each text change runs SetBar, which in bar mode reads the numbers from the
 * two float assets instead of the text. Two flags, set by SetBar and the grant, are not cleared
 * here, so they outlast a stop and a new execute of the same task.
 */
#include "game/level_flow/hud/set_progress_bar.h"

#include "engine/animation/animator.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/text_label.h"
#include "game/rope/aids/global_variables.h"
#include "studio/widgets/progressor.h"

namespace game {

namespace {

// Yields null when the variable is not found or holds no object, which lets the callers below
// chain lookups without checks of their own.
engine::SceneObject* ObjectAt(const kestrun::BlackboardKey* board, const kestrun::SceneObjectCVK* key) {
    auto variable = FindGlobalVariable<engine::Ref<engine::SceneObject>>(board, key);
    return variable ? variable->Value().get() : nullptr;
}

template <class T>
T* ComponentAt(const kestrun::BlackboardKey* board, const kestrun::SceneObjectCVK* key) {
    engine::SceneObject* object = ObjectAt(board, key);
    return object == nullptr ? nullptr : object->GetComponent<T>();
}

void SetActive(velmor::Progressor* bar, bool active) {
    if (bar != nullptr) bar->sceneObject()->SetActive(active);
}

void SetProgress(velmor::Progressor* bar, float value) {
    if (bar != nullptr) bar->SetValue(value, true);
}

using TextAction = kestrun::Action<std::string>;

} // namespace

SetProgressBar::~SetProgressBar() { Unlisten(); }

void SetProgressBar::OnExecute() {
    // Clears subscriptions left by an earlier execute, which would otherwise make SetBar run twice
    // for each change.
    Unlisten();
    if (useProgressBar) ResolveBar();
    else ResolveText();
    if (auto* text = RemainingRopeLengthText.get()) {
        text->OnValueChanged += TextAction(this, &SetProgressBar::SetBar);
        listenedText_ = text;
        // The listener fires on changes only, so the present value is drawn by hand.
        SetBar(text->Data());
    } else {
        engine::Debug::LogError("SetProgressBar: RemainingRopeLengthText is not set; the rope budget is not shown.");
    }
    if (auto* event = ExtraRopeGainedEvent.get()) {
        event->AddInstantListener(this, &SetProgressBar::OnExtraRopeGained);
        listenedGained_ = event;
    }
}

void SetProgressBar::ResolveBar() {
    const kestrun::BlackboardKey* board = GameplayUIBBkey.get();
    normalBar_ = ComponentAt<velmor::Progressor>(board, NormalBarProgressorCVK.get());
    normalInsideExtra_ = ComponentAt<velmor::Progressor>(board, NormalBarInsideExtraProgressorCVK.get());
    extraBar_ = ComponentAt<velmor::Progressor>(board, ExtraBarProgressorCVK.get());
    // The animator sits on the parent of the extra bar, not on the bar itself. A missing animator
    // or amount label is passed over silently, while a missing bar is logged.
    engine::Transform* parent = extraBar_ ? extraBar_->transform()->parent() : nullptr;
    extraBarAnimator_ = parent != nullptr ? parent->sceneObject()->GetComponent<engine::Animator>() : nullptr;
    extraAmountText_ = ComponentAt<engine::TextLabel>(board, BarExtraRopeAmountTextCVK.get());
    if (!normalBar_ || !normalInsideExtra_ || !extraBar_)
        engine::Debug::LogError("SetProgressBar: a rope bar cannot be read from the gameplay UI blackboard; it is not "
                                "updated.");
}

void SetProgressBar::ResolveText() {
    // The two labels come from different blackboards: this one from GameplayUIBlackboard, the
    // extra-rope one from GameplayUIBBkey.
    remainingLengthText_ = ComponentAt<engine::TextLabel>(GameplayUIBlackboard.get(), RemainingRopeLengthTextCVK.get());
    extraRopeText_ = ComponentAt<engine::TextLabel>(GameplayUIBBkey.get(), ExtraRopePlaceTextCVK.get());
    if (!remainingLengthText_)
        engine::Debug::LogError("SetProgressBar: the remaining-length text cannot be read; the rope budget is not shown.");
}

void SetProgressBar::SetBar(std::string text) {
    if (!useProgressBar) {
        // "35+12" gives "35 m" and "12". Without a plus, find returns npos, so substr takes the
        // whole text and the extra label is emptied.
        const size_t plus = text.find('+');
        if (auto* label = remainingLengthText_.get()) label->text = text.substr(0, plus) + " m";
        if (auto* label = extraRopeText_.get()) label->text = plus == std::string::npos ? "" : text.substr(plus + 1);
        return;
    }
    // The bars show what the assets hold at the moment the text changes, so both numbers must be
    // written before the text. An unset asset counts as zero.
    const float normal = RemainingRopeLengthData ? RemainingRopeLengthData->Data() : 0.0f;
    const float extra = RemainingExtraRopeLengthData ? RemainingExtraRopeLengthData->Data() : 0.0f;
    // Extra rope of 1 or less does not bring up the combined bar by itself, but once it has been
    // shown the flag keeps this branch. With 35 normal and 12.4 extra, the bars get 0.35 and 0.124
    // and the label reads "+12".
    if (extra > 1.0f || extraRopeUsedOnce_) {
        ShowCombinedBar(true);
        SetProgress(normalInsideExtra_.get(), normal / 100.0f);
        SetProgress(extraBar_.get(), extra / 100.0f);
        if (auto* label = extraAmountText_.get()) label->text = "+" + std::to_string(engine::Mathf::RoundToInt(extra));
        // The animator's flag turns on when the normal rope is practically used up, or for good
        // once extra rope has been granted.
        if (auto* animator = extraBarAnimator_.get()) animator->SetBool(kExtraRopeEnabled, normal <= 0.1f || extraRopeGained_);
    } else {
        ShowCombinedBar(false);
        SetProgress(normalBar_.get(), normal / 100.0f);
    }
}

void SetProgressBar::OnExtraRopeGained(engine::Boxed payload) {
    (void)payload;
    extraRopeGained_ = true;
    // Switches at once, without waiting for the next text change. This also sets
    // extraRopeUsedOnce_, so the next SetBar keeps the combined bar even if the extra value is
    // still 0.
    if (useProgressBar) ShowCombinedBar(true);
    if (auto* animator = extraBarAnimator_.get()) animator->SetTrigger(kExtraRopeGainedTrigger);
}

void SetProgressBar::ShowCombinedBar(bool combined) {
    SetActive(extraBar_.get(), combined);
    SetActive(normalBar_.get(), !combined);
    if (combined) extraRopeUsedOnce_ = true;
}

void SetProgressBar::OnStop() {
    Unlisten();
    engine::Debug::Log("Stopped");
}

// Works from the references saved at subscription, so removal reaches the objects actually
// listened to even if the authored fields have changed. Clearing them makes a second call, such as
// OnStop followed by the destructor, do nothing.
void SetProgressBar::Unlisten() {
    if (auto* text = listenedText_.get()) text->OnValueChanged -= TextAction(this, &SetProgressBar::SetBar);
    if (auto* event = listenedGained_.get()) event->RemoveInstantListener(this, &SetProgressBar::OnExtraRopeGained);
    listenedText_ = nullptr;
    listenedGained_ = nullptr;
}

void SetProgressBar::Describe(engine::TypeBuilder<SetProgressBar>& t) {
    using S = SetProgressBar;
    t.Base<engine::ActionTask>()
        .Field<&S::GameplayUIBBkey>("GameplayUIBBkey")
        .Field<&S::ExtraRopePlaceTextCVK>("ExtraRopePlaceTextCVK")
        .Field<&S::NormalBarProgressorCVK>("NormalBarProgressorCVK")
        .Field<&S::NormalBarInsideExtraProgressorCVK>("NormalBarInsideExtraProgressorCVK")
        .Field<&S::ExtraBarProgressorCVK>("ExtraBarProgressorCVK")
        .Field<&S::BarExtraRopeAmountTextCVK>("BarExtraRopeAmountTextCVK")
        .Field<&S::GameplayUIBlackboard>("GameplayUIBlackboard")
        .Field<&S::RemainingRopeLengthTextCVK>("RemainingRopeLengthTextCVK")
        .Field<&S::RemainingRopeLengthData>("RemainingRopeLengthData")
        .Field<&S::RemainingExtraRopeLengthData>("RemainingExtraRopeLengthData")
        .Field<&S::RemainingRopeLengthText>("RemainingRopeLengthText")
        .Field<&S::ExtraRopeGainedEvent>("ExtraRopeGainedEvent")
        .Field<&S::useProgressBar>("useProgressBar");
}

} // namespace game
