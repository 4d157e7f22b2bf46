#pragma once
// When the banner shows: opened when gameplay starts (and when the market
// closes) from the fourth level count on, unless the level's mission hides
// banners or banners are switched off (the banner variable, which the
// remote "bannersDisabled" writes, false or missing); closed when gameplay
// ends and while the market is open. One frame after the application is
// prepared, a banner that is switched on is closed below level count 4.
// Logs "Open Banner" and "Close Banner"; it speaks only through the banner's
// show and hide requests:
//
//   {"type": "KWControlBanner", "fields": {"GameplayStarted": "flow/events/GameModeStart", ...,
//    "_openBanner": "ads/requests/ShowBanner", "_closeBanner": "ads/requests/HideBanner",
//    "levelCountData": {"Key": "flow/keys/CurrentLevelCount", "IsGlobal": true, "BlackboardKey": "flow/boards/Progression"},
//    "AdBlackboard": "ads/boards/Ads", "BannerCVK": "ads/keys/BannersEnabled"}}

#include <memory>

#include "engine/core/loop/routine.h"
#include "engine/core/objects/object.h"
#include "framework/actors/flow/application_listener.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/variations/variation_keys.h"
#include "game/services/ads/ad_payloads.h"

namespace game {

class KWControlBanner : public kestrun::ZidazizApplicationBehaviour {
public:
    // The first level count that shows the banner.
    static constexpr int kFirstBannerLevelCount = 4;

    engine::Ref<kestrun::EventSignalContainer<>> GameplayStarted, GameplayEnded, MarketOpened, MarketClosed, RefreshBanner;
    kestrun::RelationVariableField<kestrun::intCVK> levelCountData;
    kestrun::VarField<MissionDictionaryDataCVK> ActiveMissionDictionaryData{kestrun::VariableFieldOptions::CanBeNull};
    engine::Ref<kestrun::BlackboardKey> AdBlackboard;
    engine::Ref<kestrun::boolCVK> BannerCVK;

    KWControlBanner();

    void OnApplicationPrepare(bool wasPrepared) override;
    void TurnOn();
    void TurnOff();
    // Whether gameplay at the current level count may show the banner (variable aside).
    bool MayOpen() const;

    void SetRequests(kestrun::AdRequestSignalContainer* open, kestrun::AdRequestSignalContainer* close);

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<KWControlBanner>& t);

private:
    void FetchBannerVariable();
    engine::Routine CheckNextFrame();
    void InitialCheck(bool bannerEnabled);
    void Raise(const engine::Ref<kestrun::AdRequestSignalContainer>& request, const char* log);
    void Unsubscribe();

    engine::Ref<kestrun::AdRequestSignalContainer> openBanner_;
    engine::Ref<kestrun::AdRequestSignalContainer> closeBanner_;
    AdRequestArgs requestArgs_;
    std::shared_ptr<kestrun::IVariable<bool>> bannerVariable_;
    bool subscribed_ = false;
};

} // namespace game
