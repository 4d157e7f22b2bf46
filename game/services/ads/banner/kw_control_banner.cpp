/*
 * Translates gameplay and market signals into open and close requests that carry the same
 * arguments. Preparing the application binds the level and mission fields, looks up the switch
 * variable and subscribes; after that TurnOn and TurnOff decide, and Raise sends. The variable is
 * cached in bannerVariable_, but its value is read afresh at each decision. Destruction takes the
 * subscriptions back.
 */
#include "game/services/ads/banner/kw_control_banner.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "game/services/ads/ad_placements.h"

namespace game {

using Banner = KWControlBanner;

Banner::KWControlBanner() {
    requestArgs_.Placement = ad_placements::kControlBanner;
    requestArgs_.RequestTag = ad_placements::kControlBanner;
}

void Banner::OnApplicationPrepare(bool wasPrepared) {
    ZidazizApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    levelCountData.Get(nullptr);
    // Unlike the level count, this field may resolve to null, and MayOpen is written to accept
    // that.
    ActiveMissionDictionaryData.SetOwner(this);
    ActiveMissionDictionaryData.Get(nullptr);
    FetchBannerVariable();
    // A replayed prepare subscribes once.
    Unsubscribe();
    // Closing the market runs the same path as starting gameplay, so below the minimum level it
    // ends in a close request. An unassigned signal is skipped and just leaves out its trigger.
    for (auto* signal : {GameplayStarted.get(), MarketClosed.get()})
        if (signal) signal->Register(kestrun::Action<>(this, &Banner::TurnOn));
    for (auto* signal : {GameplayEnded.get(), MarketOpened.get()})
        if (signal) signal->Register(kestrun::Action<>(this, &Banner::TurnOff));
    subscribed_ = true;
    // The first check runs a frame later, so it sees what was written to the variable during the
    // rest of this frame.
    StartRoutine(CheckNextFrame());
}

void Banner::FetchBannerVariable() {
    // An unassigned key gives a null variable instead of being dereferenced; callers must test
    // bannerVariable_ before reading it.
    bannerVariable_ = BannerCVK ? kestrun::GlobalBlackboardKeeper::GetVariable(AdBlackboard.get(), *BannerCVK) : nullptr;
}

engine::Routine Banner::CheckNextFrame() {
    co_await engine::NextFrame{};
    if (bannerVariable_) InitialCheck(bannerVariable_->Value());
}

void Banner::InitialCheck(bool bannerEnabled) {
    // With the banner enabled, level count 3 raises the close request and 4 raises nothing. A
    // disabled banner raises nothing here either. The null text keeps this close out of the log,
    // unlike TurnOff.
    if (!bannerEnabled || levelCountData.Value() >= kFirstBannerLevelCount) return;
    Raise(closeBanner_, nullptr);
}

bool Banner::MayOpen() const {
    const int level = levelCountData.Value();
    if (level < kFirstBannerLevelCount) return false;
    velmor::MissionDictionaryData* missions = ActiveMissionDictionaryData.Value().get();
    // The level count itself is the key into the missions. No dictionary, no entry for the level
    // or a null entry all count as "not hidden", so level 7 without a mission may open.
    const engine::Ref<velmor::MissionData>* entry = missions == nullptr ? nullptr : missions->Data().Find(level);
    return entry == nullptr || entry->get() == nullptr || !(*entry)->HideBanner;
}

// Switched off by the remote configuration means off at every turn-on, not
// only at the first check.
void Banner::TurnOn() {
    // A variable that was missing at prepare gets another chance at each turn-on; once found, it
    // is kept.
    if (!bannerVariable_) FetchBannerVariable();
    // A refusal is not silent: it goes through TurnOff and asks for the banner to close. The null
    // test has to stand before Value().
    if (!MayOpen() || !bannerVariable_ || !bannerVariable_->Value()) return TurnOff();
    Raise(openBanner_, "Open Banner");
}

void Banner::TurnOff() {
    // With no variable, neither a request nor a log line goes out, even when TurnOn was refused.
    if (!bannerVariable_) return;
    Raise(closeBanner_, "Close Banner");
}

void Banner::Raise(const engine::Ref<kestrun::AdRequestSignalContainer>& request, const char* log) {
    if (kestrun::AdRequestSignalContainer* signal = request.get()) signal->Raise(requestArgs_);
    if (log != nullptr) engine::Debug::Log(log, this);
}

void Banner::Unsubscribe() {
    if (!subscribed_) return;
    // Freshly built actions identify the handlers by object and method, so the pairs here must
    // mirror those in OnApplicationPrepare.
    for (auto* signal : {GameplayStarted.get(), MarketClosed.get()})
        if (signal) signal->Unregister(kestrun::Action<>(this, &Banner::TurnOn));
    for (auto* signal : {GameplayEnded.get(), MarketOpened.get()})
        if (signal) signal->Unregister(kestrun::Action<>(this, &Banner::TurnOff));
    subscribed_ = false;
}

void Banner::OnDestroy(bool applicationQuitting) {
    // Harmless on a component that was never prepared, since subscribed_ is then still false.
    Unsubscribe();
    ZidazizApplicationBehaviour::OnDestroy(applicationQuitting);
}

void Banner::SetRequests(kestrun::AdRequestSignalContainer* open, kestrun::AdRequestSignalContainer* close) {
    openBanner_ = open;
    closeBanner_ = close;
}

void Banner::Describe(engine::TypeBuilder<Banner>& t) {
    using engine::FieldAccess;
    // The strings are the names content uses for the fields, so changing one breaks authored data,
    // while renaming the member does not. The cached variable and subscribed_ are runtime state
    // and stay unregistered.
    t.Base<kestrun::ZidazizApplicationBehaviour>()
        .Field<&Banner::GameplayStarted>("GameplayStarted")
        .Field<&Banner::GameplayEnded>("GameplayEnded")
        .Field<&Banner::MarketOpened>("MarketOpened")
        .Field<&Banner::MarketClosed>("MarketClosed")
        .Field<&Banner::RefreshBanner>("RefreshBanner")
        .Field<&Banner::openBanner_>("_openBanner", FieldAccess::Private)
        .Field<&Banner::closeBanner_>("_closeBanner", FieldAccess::Private)
        .Field<&Banner::levelCountData>("levelCountData")
        .Field<&Banner::ActiveMissionDictionaryData>("ActiveMissionDictionaryData")
        .Field<&Banner::AdBlackboard>("AdBlackboard")
        .Field<&Banner::BannerCVK>("BannerCVK")
        .Field<&Banner::requestArgs_>("_requestArgs", FieldAccess::Private);
}

} // namespace game
