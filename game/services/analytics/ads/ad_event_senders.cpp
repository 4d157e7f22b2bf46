/*
 * Turns one ad result into log lines and SDK calls, with a different policy in each of four
 * senders. AdEventState delivers every result to OnAdEvent as a kind plus its arguments. The log
 * text is built by SendingLine from the table behind Row, which also supplies the ad action and
 * event prefix for the design-event service, while the publisher's SDK is reached through the
 * switch in SendToPublisher. Two senders call an SDK and need consent for it; the other two only
 * log and ask for reachability instead.
 */
#include "game/services/analytics/ads/ad_event_senders.h"

#include <optional>

#include "engine/core/diagnostics/debug.h"
#include "game/services/analytics/analytics_front.h"

namespace game {

namespace {

// What the log line and the design-event service need to know about one kind. Only
// GAAdEventSenderState uses adAction and designPrefix; the action word and ad type also feed the
// log lines of the other senders.
struct AdEventRow {
    const char* actionWord;
    GAAdType type;
    // None for the hidden results: the design-event service gets no ad event for them.
    std::optional<GAAdAction> adAction;
    // Ends in a colon, because the placement is appended directly.
    const char* designPrefix;
};

// Looks up the row by the numeric value of the kind. The table is built on the first call and
// lives until the program ends, so the returned reference stays valid.
const AdEventRow& Row(AdEventKind kind) {
    using A = GAAdAction;
    // Rows must stand in the order of AdEventKind: InterstitialHidden is 3 and so picks the fourth
    // row, "Dismissed". The compiler does not notice swapped rows, and with a row too few the last
    // kind would get a null action word.
    static const AdEventRow rows[kAdEventKindCount] = {
        {"Request", GAAdType::Interstitial, A::Request, "AdEvent_Inter:Attempt:"},
        {"Clicked", GAAdType::Interstitial, A::Clicked, "AdEvent_Inter:Clicked:"},
        {"Show", GAAdType::Interstitial, A::Show, "AdEvent_Inter:Displayed:"},
        {"Dismissed", GAAdType::Interstitial, std::nullopt, "AdEvent_Inter:Dismissed:"},
        {"FailedShow", GAAdType::Interstitial, A::FailedShow, "AdEvent_Inter:FailedToDisplay:"},
        {"Request", GAAdType::RewardedVideo, A::Request, "AdEvent_RV:Attempt:"},
        {"Clicked", GAAdType::RewardedVideo, A::Clicked, "AdEvent_RV:Clicked:"},
        {"Show", GAAdType::RewardedVideo, A::Show, "AdEvent_RV:Displayed:"},
        {"Dismissed", GAAdType::RewardedVideo, std::nullopt, "AdEvent_RV:Dismissed:"},
        {"FailedShow", GAAdType::RewardedVideo, A::FailedShow, "AdEvent_RV:FailedToDisplay:"},
        {"RewardReceived", GAAdType::RewardedVideo, A::RewardReceived, "AdEvent_RV:ReceivedReward:"},
    };
    return rows[static_cast<size_t>(kind)];
}

// "<who> - Sending Ad Event - <action> - <kind> - <sdk> - <placement>"
std::string SendingLine(const char* who, AdEventKind kind, const std::string& sdkName, const std::string& placement) {
    const AdEventRow& row = Row(kind);
    return std::string(who) + " - Sending Ad Event - " + row.actionWord + " - " + ToText(row.type) + " - " + sdkName +
           " - " + placement;
}

// Maps each kind to its own call on the publisher's SDK. There is no default case, so a kind added
// to the enum without a case here would send nothing.
void SendToPublisher(IPublisherAnalyticsSdk& sdk, AdEventKind kind, const AdEventArgs& args, int level) {
    const std::string& at = args.Placement;
    const std::string& network = args.Network;
    constexpr PublisherAdErrorType kUndefined = PublisherAdErrorType::Undefined;
    switch (kind) {
    case AdEventKind::InterstitialAttempt: return sdk.InterstitialStart(at, network, level);
    case AdEventKind::InterstitialClicked: return sdk.InterstitialClick(at, network, level);
    case AdEventKind::InterstitialDisplayed: return sdk.InterstitialShow(at, network, level);
    case AdEventKind::InterstitialFailedToDisplay: return sdk.InterstitialShowFailure(at, network, level, kUndefined);
    case AdEventKind::InterstitialHidden: return sdk.InterstitialEnd(at, network, level);
    case AdEventKind::RewardedAttempt: return sdk.RewardedVideoStart(at, network, level);
    case AdEventKind::RewardedClicked: return sdk.RewardedVideoClick(at, network, level);
    case AdEventKind::RewardedDisplayed: return sdk.RewardedVideoShow(at, network, level);
    // The error type comes before the level here, while the interstitial failure call takes the
    // level first.
    case AdEventKind::RewardedFailedToDisplay: return sdk.RewardedVideoShowFailure(at, network, kUndefined, level);
    // This call takes no network; its optional second argument is left empty.
    case AdEventKind::RewardedReceivedReward: return sdk.RewardedVideoRewardCollected(at, std::nullopt, level);
    case AdEventKind::RewardedHidden: return sdk.RewardedVideoEnd(at, network, level);
    }
}

} // namespace

// --- GAAdEventSenderState

void GAAdEventSenderState::OnAdEvent(AdEventKind kind, const AdEventArgs& args) {
    // Logged before the consent check, so the line also appears when DesignAnalytics answers null
    // and nothing is sent.
    engine::Debug::Log(SendingLine("GA", kind, adSdkName_, args.Placement), this);
    IAnalyticsSdk* ga = DesignAnalytics();
    if (ga == nullptr) return;
    const AdEventRow& row = Row(kind);
    // A hidden result has no ad action and skips this call, but still sends the design event
    // below.
    if (row.adAction) ga->NewAdEvent(*row.adAction, row.type, adSdkName_, args.Placement);
    // With placement "shop" and level index 6, a received reward gives
    // "AdEvent_RV:ReceivedReward:shop:7".
    ga->NewDesignEvent(row.designPrefix + args.Placement + ":" + std::to_string(LevelNumber()));
}

void GAAdEventSenderState::Describe(engine::TypeBuilder<GAAdEventSenderState>& t) {
    t.Base<AdEventState>().Field<&GAAdEventSenderState::adSdkName_>("_adSdkName", engine::FieldAccess::Private);
}

// --- VornAnalyticsAdEventSenderState

void VornAnalyticsAdEventSenderState::OnAdEvent(AdEventKind kind, const AdEventArgs& args) {
    // Only the log line is skipped for an interstitial attempt; the SDK call below still reports
    // it as InterstitialStart.
    if (kind != AdEventKind::InterstitialAttempt)
        engine::Debug::Log(SendingLine("Vorn", kind, adSdkName_, args.Placement), this);
    // Null means consent holds the event back, and the result is then dropped, not queued.
    if (IPublisherAnalyticsSdk* vorn = PublisherAnalytics()) SendToPublisher(*vorn, kind, args, LevelNumber());
}

void VornAnalyticsAdEventSenderState::Describe(engine::TypeBuilder<VornAnalyticsAdEventSenderState>& t) {
    t.Base<AdEventState>().Field<&VornAnalyticsAdEventSenderState::adSdkName_>("_adSdkName",
                                                                                engine::FieldAccess::Private);
}

// --- FireBaseAdEventSenderState

void FireBaseAdEventSenderState::OnAdEvent(AdEventKind kind, const AdEventArgs& args) {
    // Consent is not asked for here, since nothing goes to an SDK.
    if (InternetReachable()) engine::Debug::Log(SendingLine("FireBase", kind, adSdkName_, args.Placement), this);
}

void FireBaseAdEventSenderState::Describe(engine::TypeBuilder<FireBaseAdEventSenderState>& t) {
    using engine::FieldAccess;
    using S = FireBaseAdEventSenderState;
    t.Base<AdEventState>()
        .Field<&S::adSdkName_>("_adSdkName", FieldAccess::Private)
        .Field<&S::extraInterstitialEventName_>("_extraInterstitialEventName", FieldAccess::Private)
        .Field<&S::extraRewardedEventName_>("_extraRewardedEventName", FieldAccess::Private)
        .Field<&S::note_>("_note", FieldAccess::Private);
}

// --- AdjustAdEventSenderState

void AdjustAdEventSenderState::OnAdEvent(AdEventKind kind, const AdEventArgs& args) {
    // Filters by kind first, so the other nine results return without a reachability query.
    if (kind != AdEventKind::InterstitialDisplayed && kind != AdEventKind::RewardedDisplayed) return;
    if (InternetReachable()) engine::Debug::Log(SendingLine("Adjust", kind, adSdkName_, args.Placement), this);
}

void AdjustAdEventSenderState::Describe(engine::TypeBuilder<AdjustAdEventSenderState>& t) {
    using engine::FieldAccess;
    using S = AdjustAdEventSenderState;
    t.Base<AdEventState>()
        .Field<&S::adSdkName_>("_adSdkName", FieldAccess::Private)
        .Field<&S::iOSInterstitialDisplayedToken_>("_iOSInterstitialDisplayedToken", FieldAccess::Private)
        .Field<&S::iOSRewardedDisplayedToken_>("_iOSRewardedDisplayedToken", FieldAccess::Private)
        .Field<&S::androidInterstitialDisplayedToken_>("_androidInterstitialDisplayedToken", FieldAccess::Private)
        .Field<&S::androidRewardedDisplayedToken_>("_androidRewardedDisplayedToken", FieldAccess::Private)
        .Field<&S::interstitialEventName_>("_interstitialEventName", FieldAccess::Private)
        .Field<&S::rewardedEventName_>("_rewardedEventName", FieldAccess::Private)
        .Field<&S::note_>("_note", FieldAccess::Private);
}

} // namespace game
