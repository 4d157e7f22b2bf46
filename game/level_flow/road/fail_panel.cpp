/*
 * Awake hides the panel and ties both ways out, the button's click and the restart signal, to
 * Retry. Run works out the reason, sets the offers, shows the panel and starts the offer graph,
 * then returns with the step still open. Only Retry finishes the step; an abandoned step is just
 * hidden. Hide serves all these paths, so it copes with a graph that is not running and with
 * missing references.
 */
#include "game/level_flow/road/fail_panel.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/graph/graph_owner.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "game/level_flow/conditions/ending_condition.h"
#include "game/level_flow/conditions/game_condition_manager.h"
#include "game/level_flow/glue/toggled_string_dictionary.h"
#include "game/level_flow/results/result_services.h"

namespace game {

void FailPanelOffer::Describe(engine::TypeBuilder<FailPanelOffer>& t) {
    t.Field<&FailPanelOffer::Holder>("Holder").Field<&FailPanelOffer::AdPosition>("AdPosition");
}

void FailPanel::Awake() {
    RoadStep::Awake();
    Hide();
    // Copies are kept so that OnDestroy detaches from the same objects Awake attached to, even if
    // the public fields have been reassigned since.
    boundRetry_ = RetryButton;
    boundRestart_ = RestartLevelSignal;
    if (auto* button = boundRetry_.get()) button->onClick.AddListener(this, &FailPanel::Retry);
    else engine::Debug::LogError("FailPanel " + name() + ": no RetryButton; the panel cannot be left.", this);
    if (auto* signal = boundRestart_.get()) signal->Register(kestrun::Action<>(this, &FailPanel::Retry));
}

void FailPanel::OnDestroy(bool applicationQuitting) {
    if (auto* button = boundRetry_.get()) button->onClick.RemoveListener(this, &FailPanel::Retry);
    if (auto* signal = boundRestart_.get()) signal->Unregister(kestrun::Action<>(this, &FailPanel::Retry));
    RoadStep::OnDestroy(applicationQuitting);
}

bool FailPanel::IsShowing() const {
    const engine::SceneObject* panel = Panel.get();
    return panel != nullptr && panel->activeSelf();
}

void FailPanel::Run() {
    reason_ = FindReason();
    if (auto* text = ReasonText.get()) text->text = reason_;
    // Done before the panel is activated, so it appears with the right offers. Readiness is asked
    // once per run: an ad that becomes ready later does not bring its holder up.
    ShowOffers();
    if (auto* panel = Panel.get()) panel->SetActive(true);
    if (auto* graph = OfferGraph.get()) graph->StartGraph();
    engine::Debug::Log("Fail panel: " + reason_, this);
}

void FailPanel::Retry() {
    // The listeners stay attached for the component's whole life, so a restart signal raised while
    // the step is not running is dropped here.
    if (!IsRunning()) return;
    engine::Debug::Log("Fail panel: retry", this);
    // The graph is stopped and the panel is down before Finish lets the flow go on.
    Hide();
    Finish();
}

void FailPanel::Hide() {
    if (auto* graph = OfferGraph.get(); graph != nullptr && graph->IsRunning()) graph->StopGraph(true);
    if (auto* panel = Panel.get()) panel->SetActive(false);
}

void FailPanel::ShowOffers() {
    IResultAds* ads = ResultServices::Ads();
    for (const FailPanelOffer& offer : Offers)
        if (engine::SceneObject* holder = offer.Holder.get())
            holder->SetActive(ads != nullptr && ads->IsAdReady(offer.AdPosition));
}

std::string FailPanel::FindReason() const {
    const GameConditionManager* manager = GameConditionManager::Instance();
    if (manager == nullptr) return DefaultReason;
    for (const GameConditionManager::EndingConditionTimer& entry : manager->FailConditions) {
        const EndingCondition* condition = entry.EndingCondition.get();
        if (condition == nullptr || !condition->IsCompleted) continue;
        if (const ToggledStringDictionary* reasons = Reasons.get()) {
            // Held in a local because the text found below points into it; the string is copied
            // out on return.
            const auto table = reasons->GetDictionary();
            if (const std::string* text = table.Find(std::string(condition->TypeName()))) return *text;
        }
        // Only the first completed condition counts. If its class has no text in Reasons, the
        // default is used even when a later completed condition has one.
        break;
    }
    return DefaultReason;
}

void FailPanel::Describe(engine::TypeBuilder<FailPanel>& t) {
    t.Base<RoadStep>()
        .Field<&FailPanel::Panel>("Panel")
        .Field<&FailPanel::ReasonText>("ReasonText")
        .Field<&FailPanel::RetryButton>("RetryButton")
        .Field<&FailPanel::RestartLevelSignal>("RestartLevelSignal")
        .Field<&FailPanel::Reasons>("Reasons")
        .Field<&FailPanel::DefaultReason>("DefaultReason")
        .Field<&FailPanel::Offers>("Offers")
        .Field<&FailPanel::OfferGraph>("OfferGraph");
}

} // namespace game
