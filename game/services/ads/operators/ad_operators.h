#pragma once
// The seven ad operators, in two families (content picks one per handler):
//
//   VornSuiteBannerOperator, VornSuiteInterstitialOperator, VornSuiteRewardedOperator
//       the publisher suite's; no suite SDK runs in this game, so none is
//       ever ready, and a video shown through one fails to display at once
//   DirectMaxBannerOperator, DirectMaxInterstitialOperator, DirectMaxRewardedOperator
//       the mediation SDK's (SdkServices::Mediation()): ready, load and show
//       as it answers, its answers reported to the handler
//   DirectMaxCrossPromoOperator
//       the cross-promotion view: ready once loaded, shows and hides it
//
// The banner operators create their banner once: a second load logs a
// warning. Creating it requests the ready variable, so the banner handler
// refreshes it through its request subscription.

#include "game/services/ads/operators/ad_operator.h"

namespace game {

class BannerAdOperator : public BaseAdOperator {
public:
    void ExecuteLoad() override;
    void RequestShow(const AdRequestArgs&, const AdAdditionalData*) override {}
    void RequestHide(const AdRequestArgs&, const AdAdditionalData*) override {}

    bool BannerCreated() const { return bannerCreated_; }

    static void Describe(engine::TypeBuilder<BannerAdOperator>& t) { t.Base<BaseAdOperator>(); }

private:
    bool bannerCreated_ = false;
};

class VornSuiteBannerOperator final : public BannerAdOperator {
public:
    bool GetIsReadyFromSDK() override { return false; }
    static void Describe(engine::TypeBuilder<VornSuiteBannerOperator>& t) { t.Base<BannerAdOperator>(); }
};

class DirectMaxBannerOperator final : public BannerAdOperator {
public:
    bool GetIsReadyFromSDK() override { return true; }
    static void Describe(engine::TypeBuilder<DirectMaxBannerOperator>& t) { t.Base<BannerAdOperator>(); }
};

// A video kind without an SDK behind it.
class VornSuiteVideoOperator : public BaseAdOperator {
public:
    bool GetIsReadyFromSDK() override { return false; }
    void ExecuteLoad() override {}
    // Answered at once: the requester waits for an answer.
    void RequestShow(const AdRequestArgs& args, const AdAdditionalData*) override;
    void RequestHide(const AdRequestArgs&, const AdAdditionalData*) override {}

    static void Describe(engine::TypeBuilder<VornSuiteVideoOperator>& t) { t.Base<BaseAdOperator>(); }
};

class VornSuiteInterstitialOperator final : public VornSuiteVideoOperator {
public:
    static void Describe(engine::TypeBuilder<VornSuiteInterstitialOperator>& t) { t.Base<VornSuiteVideoOperator>(); }
};

class VornSuiteRewardedOperator final : public VornSuiteVideoOperator {
public:
    static void Describe(engine::TypeBuilder<VornSuiteRewardedOperator>& t) { t.Base<VornSuiteVideoOperator>(); }
};

// A video kind over the mediation SDK.
class DirectMaxVideoOperator : public BaseAdOperator {
public:
    explicit DirectMaxVideoOperator(AdFormat format) : format_(format) {}

    bool GetIsReadyFromSDK() override;
    void ExecuteLoad() override;
    void RequestShow(const AdRequestArgs& args, const AdAdditionalData*) override;
    void RequestHide(const AdRequestArgs&, const AdAdditionalData*) override {}

    static void Describe(engine::TypeBuilder<DirectMaxVideoOperator>& t) { t.Base<BaseAdOperator>(); }

private:
    AdFormat format_;
};

class DirectMaxInterstitialOperator final : public DirectMaxVideoOperator {
public:
    DirectMaxInterstitialOperator() : DirectMaxVideoOperator(AdFormat::Interstitial) {}
    static void Describe(engine::TypeBuilder<DirectMaxInterstitialOperator>& t) { t.Base<DirectMaxVideoOperator>(); }
};

class DirectMaxRewardedOperator final : public DirectMaxVideoOperator {
public:
    DirectMaxRewardedOperator() : DirectMaxVideoOperator(AdFormat::Rewarded) {}
    static void Describe(engine::TypeBuilder<DirectMaxRewardedOperator>& t) { t.Base<DirectMaxVideoOperator>(); }
};

class DirectMaxCrossPromoOperator final : public BaseAdOperator {
public:
    bool GetIsReadyFromSDK() override { return crossPromoCreated_; }
    void ExecuteLoad() override;
    void RequestShow(const AdRequestArgs&, const AdAdditionalData*) override;
    void RequestHide(const AdRequestArgs&, const AdAdditionalData*) override;

    static void Describe(engine::TypeBuilder<DirectMaxCrossPromoOperator>& t) { t.Base<BaseAdOperator>(); }

private:
    bool crossPromoCreated_ = false;
};

} // namespace game
