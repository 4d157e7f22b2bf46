#pragma once
// The banner and cross-promotion handlers: each also listens to a hide
// request.
//
//   BaseVornBannerAdHandler      always ready, loads, shows and hides nothing
//                                itself; with _showBannerAtEnter it raises one
//                                show request ("VornBannerAdHandlerOnEnter")
//                                at enter when its ready variable is true
//   BaseVornCrossPromoAdHandler  ready, load, show and hide through its operator

#include "game/services/ads/handlers/base_vorn_ad_handler.h"

namespace game {

class BaseVornBannerAdHandler : public BaseVornAdHandler {
public:
    virtual void OnRequestHideAd(AdRequestArgs args);

    void SetShowBannerAtEnter(bool show) { showBannerAtEnter_ = show; }
    void SetHideRequest(kestrun::AdRequestSignalContainer* signal) { requestHideAd_.SetEvent(signal); }

    static void Describe(engine::TypeBuilder<BaseVornBannerAdHandler>& t);

protected:
    bool GetIsReadyFromMax() override { return true; }
    void ExecuteLoad() override {}
    void OnRequestShowAd(const AdRequestArgs&, const AdAdditionalData*) override {}

    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void AtLoadShowImmediately();

    bool showBannerAtEnter_ = false;
    bool atLoadShowImmediately_ = false;
    kestrun::VarField<kestrun::boolCVK> mainBannerEnabled_;
    AdRequestListener requestHideAd_;
};

class BaseVornCrossPromoAdHandler : public BaseVornAdHandler {
public:
    virtual void OnRequestHideAd(AdRequestArgs args);
    void TestHideAd();

    void SetHideRequest(kestrun::AdRequestSignalContainer* signal) { requestHideAd_.SetEvent(signal); }

    static void Describe(engine::TypeBuilder<BaseVornCrossPromoAdHandler>& t);

protected:
    bool GetIsReadyFromMax() override;
    void ExecuteLoad() override;
    void OnRequestShowAd(const AdRequestArgs& args, const AdAdditionalData* data) override;

    void OnActorEnter() override;
    void OnActorExit() override;

private:
    AdRequestListener requestHideAd_;
};

} // namespace game
