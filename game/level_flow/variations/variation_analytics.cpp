/*
 * Turns a level's start, success and failure signals into analytics events that name the current
 * variation and level. The three signals end in one Send, which reads both numbers from their keys
 * at that moment, so an event carries the values current when its signal fires. Nothing is queued:
 * an event raised while the device is offline is lost. The remote-data part works separately,
 * storing the loaded variation in its own view and tagging analytics with it.
 */
#include "game/level_flow/variations/variation_analytics.h"

#include <cstdlib>

#include "engine/core/diagnostics/debug.h"

namespace game {

namespace {

const char* OutcomeText(GALevelProgressionEvents outcome) {
    switch (outcome) {
    case GALevelProgressionEvents::LevelStarted: return "LevelStarted";
    case GALevelProgressionEvents::LevelCompleted: return "LevelCompleted";
    case GALevelProgressionEvents::LevelFailed: return "LevelFailed";
    }
    // Reached only by a value outside the enumerators, so the caller still gets a valid string
    // instead of running off the end.
    return "LevelStarted";
}

const char* StatusText(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
    }
    return "Start";
}

} // namespace

std::string PaddedLevel(int level) {
    // Widened before abs because the lowest int has no positive counterpart in int. The sign is
    // put back after padding, so -7 gives "-007" and 1234 stays "1234".
    std::string digits = std::to_string(std::abs(static_cast<long long>(level)));
    // The size test also guards the subtraction, which is unsigned and would wrap for numbers of
    // more than three digits.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return level < 0 ? "-" + digits : digits;
}

std::string VariationDesignEventId(int variation, GALevelProgressionEvents outcome, int level) {
    return "SpecialProgressionEvent:Variation_" + std::to_string(variation) + ":outcome_" + OutcomeText(outcome) +
           ":level_" + PaddedLevel(level);
}

std::string VariationProgressionText(int variation, int level) {
    return "Variation_" + std::to_string(variation) + "_level_" + PaddedLevel(level);
}

// --- SendExtraGAEventWithVariation

void SendExtraGAEventWithVariation::OnApplicationPrepare(bool wasPrepared) {
    ZidazizApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    LevelCountCVK.Get(nullptr);
    LevelVariationCVK.Get(nullptr);
    // A replayed prepare subscribes once, not twice.
    Unsubscribe();
    // Each Action is built on the spot and not kept; Unsubscribe builds the same object and method
    // pair again, so the two lists must name the same handlers.
    if (auto* signal = GameModeStartedSignal.get())
        signal->Register(kestrun::Action<>(this, &SendExtraGAEventWithVariation::OnStarted));
    if (auto* signal = LevelSucceedSignal.get())
        signal->Register(kestrun::Action<>(this, &SendExtraGAEventWithVariation::OnSucceed));
    if (auto* signal = LevelFailedSignal.get())
        signal->Register(kestrun::Action<>(this, &SendExtraGAEventWithVariation::OnFailed));
}

void SendExtraGAEventWithVariation::Send(GALevelProgressionEvents outcome, ProgressionStatus status) {
    INetworkReachability* network = VariationServices::Network();
    // A missing network service counts as offline, and the return skips the log line below as
    // well.
    if (network == nullptr || !network->IsReachable()) return;
    const int variation = LevelVariationCVK.Value();
    const int level = LevelCountCVK.Value();
    const std::string progression = VariationProgressionText(variation, level);
    // Without an analytics service only the events are left out; the log line is still written.
    if (IVariationAnalytics* analytics = VariationServices::Analytics()) {
        analytics->NewDesignEvent(VariationDesignEventId(variation, outcome, level));
        analytics->NewProgressionEvent(status, progression);
    }
    engine::Debug::Log(std::string(StatusText(status)) + " " + progression + " Level Variation = " +
                           std::to_string(variation),
                       this);
}

void SendExtraGAEventWithVariation::OnValidDestroy() {
    ZidazizApplicationBehaviour::OnValidDestroy();
    Unsubscribe();
}

void SendExtraGAEventWithVariation::Unsubscribe() {
    if (auto* signal = GameModeStartedSignal.get())
        signal->Unregister(kestrun::Action<>(this, &SendExtraGAEventWithVariation::OnStarted));
    if (auto* signal = LevelSucceedSignal.get())
        signal->Unregister(kestrun::Action<>(this, &SendExtraGAEventWithVariation::OnSucceed));
    if (auto* signal = LevelFailedSignal.get())
        signal->Unregister(kestrun::Action<>(this, &SendExtraGAEventWithVariation::OnFailed));
}

void SendExtraGAEventWithVariation::Describe(engine::TypeBuilder<SendExtraGAEventWithVariation>& t) {
    using S = SendExtraGAEventWithVariation;
    t.Base<kestrun::ZidazizApplicationBehaviour>()
        .Field<&S::LevelCountCVK>("LevelCountCVK")
        .Field<&S::LevelVariationCVK>("LevelVariationCVK")
        .Field<&S::GameModeStartedSignal>("GameModeStartedSignal")
        .Field<&S::LevelSucceedSignal>("LevelSucceedSignal")
        .Field<&S::LevelFailedSignal>("LevelFailedSignal");
}

// --- KnotwardenLRDCM

void KnotwardenLRDCM::OnLoadRemoteData(kestrun::IRemoteDataProvider& provider) {
    // The current value doubles as the fallback, so a missing remote value keeps what the view
    // holds, 0 at first.
    view.LevelVariation = provider.GetRemoteData<int>("LevelVariation", view.LevelVariation);
    // Must follow the read above, otherwise the dimension would name the previous variation.
    if (IVariationAnalytics* analytics = VariationServices::Analytics())
        analytics->SetCustomDimension01("LevelVariation_" + std::to_string(view.LevelVariation));
}

void KnotwardenLRDCM::Describe(engine::TypeBuilder<KnotwardenLRDCM>& t) { t.Base<engine::Component>(); }

} // namespace game
