#pragma once
// The adapter between an ad handler and an ad SDK, chosen per handler in
// content as a polymorphic value:
//
//   "_adOperator": {"$type": "DirectMaxRewardedOperator"}
//
// At enter the handler hands it the ad unit, the level and ready variables
// and the callback through which the operator reports what the SDK did
// (loaded, displayed, hidden ...); the handler raises its result signals
// from those reports. An operator of a video kind answers every RequestShow
// exactly once through that callback: FailedToDisplay, or Displayed then
// Hidden (ReceivedReward before Hidden when the reward was earned).

#include <memory>
#include <string>

#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "framework/variables/core/variable.h"
#include "game/services/ads/ad_payloads.h"
#include "game/services/sdk/ad_mediation_sdk.h"

namespace game {

// The request's parameters with their text values, in the request's order;
// null when the request carried none.
using AdAdditionalData = engine::OrderedMap<std::string, std::string>;

class IKestrunVornAdOperator {
public:
    virtual ~IKestrunVornAdOperator() = default;

    virtual const std::string& AdUnit() const = 0;
    virtual void SetAdUnit(std::string adUnit) = 0;
    virtual const std::shared_ptr<kestrun::IVariable<int>>& CurrentLevelIndex() const = 0;
    virtual void SetCurrentLevelIndex(std::shared_ptr<kestrun::IVariable<int>> variable) = 0;
    virtual const std::shared_ptr<kestrun::IVariable<bool>>& IsReady() const = 0;
    virtual void SetIsReady(std::shared_ptr<kestrun::IVariable<bool>> variable) = 0;
    virtual bool GetIsReadyFromSDK() = 0;
    virtual void ExecuteLoad() = 0;
    virtual void RequestShow(const AdRequestArgs& args, const AdAdditionalData* additionalData) = 0;
    virtual void RequestHide(const AdRequestArgs& args, const AdAdditionalData* additionalData) = 0;
    // Where the SDK's answers go (the handler's, while it is entered; empty otherwise).
    virtual void SetResultCallback(AdResultCallback callback) = 0;

    static void Describe(engine::TypeBuilder<IKestrunVornAdOperator>& t) { t.Interface(); }
};

// What every operator stores as the handler sets it.
class BaseAdOperator : public IKestrunVornAdOperator {
public:
    const std::string& AdUnit() const override { return adUnit_; }
    void SetAdUnit(std::string adUnit) override { adUnit_ = std::move(adUnit); }
    const std::shared_ptr<kestrun::IVariable<int>>& CurrentLevelIndex() const override { return currentLevelIndex_; }
    void SetCurrentLevelIndex(std::shared_ptr<kestrun::IVariable<int>> variable) override {
        currentLevelIndex_ = std::move(variable);
    }
    const std::shared_ptr<kestrun::IVariable<bool>>& IsReady() const override { return isReady_; }
    void SetIsReady(std::shared_ptr<kestrun::IVariable<bool>> variable) override { isReady_ = std::move(variable); }
    void SetResultCallback(AdResultCallback callback) override { onResult_ = std::move(callback); }

    static void Describe(engine::TypeBuilder<BaseAdOperator>& t) { t.Implements<IKestrunVornAdOperator>(); }

protected:
    const AdResultCallback& ResultCallback() const { return onResult_; }
    // Reports a result for the request to the handler.
    void Report(AdResult result, const AdRequestArgs& args, int errorCode = 0) const;

private:
    std::string adUnit_;
    std::shared_ptr<kestrun::IVariable<int>> currentLevelIndex_;
    std::shared_ptr<kestrun::IVariable<bool>> isReady_;
    AdResultCallback onResult_;
};

// The SDK request of a show request: the overriding unit when the request
// asks for it, else the operator's.
AdShowRequest ShowRequestOf(AdFormat format, const std::string& operatorUnit, const AdRequestArgs& args);

} // namespace game
