#pragma once
// The remote-configuration states: InitializeRemoteData runs the remote
// value path once, in this order: log "Initializing Vorn Remote Data...",
// resolve the five ad settings in the state's blackboard, let the concrete
// state fetch their remote values (OnReceivedVariables), publish them in
// the developer console (VornAdRemoteConfigData), tell the container to load
// its keyed values, and subscribe the change hooks. Entering the state does
// not run it: authored wiring calls it (an invokable operation):
//
//   "onBegin": {"calls": [{"target": {"ref": 9131}, "method": "InitializeRemoteData"}]}
//
//   VornSuiteRemoteConfigState  asks the five remote values through the
//                               mediation provider, each with the variable's
//                               value as its default ("bannersDisabled" is
//                               the inverse of banners-enabled both ways)
//   VornKitRemoteConfigState    asks none; its container still loads
//
// A second call runs the path again but publishes one console entry and
// keeps one set of subscriptions.

#include <memory>

#include "engine/core/objects/object.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/services/remote/containers/remote_data_container.h"
#include "game/services/remote/states/vorn_ad_remote_config_data.h"

namespace game {

// The remote names of the five settings.
namespace remote_names {
inline constexpr const char* kBannersDisabled = "bannersDisabled";
inline constexpr const char* kInterstitialTimer = "interstitialTimer";
inline constexpr const char* kInterstitialStartLevel = "interstitialStartLevel";
inline constexpr const char* kRvInterstitialTimer = "rvInterstitialTimer";
inline constexpr const char* kInterstitialStartTimer = "interstitialStartTimer";
} // namespace remote_names

class BaseVornRemoteConfigState : public kestrun::MonoStateComponent {
public:
    virtual void InitializeRemoteData();

    kestrun::VarField<kestrun::floatCVK>& FirstLaunchAdFreeDuration() { return firstLaunchAdFreeDuration_; }
    kestrun::VarField<kestrun::floatCVK>& RewardVideoInterstitialTimer() { return rewardVideoInterstitialTimer_; }
    kestrun::VarField<kestrun::floatCVK>& AdFreeDuration() { return adFreeDuration_; }
    kestrun::VarField<kestrun::intCVK>& MinLevelIndex() { return minLevelIndex_; }
    kestrun::VarField<kestrun::boolCVK>& BannersEnabled() { return bannersEnabled_; }
    void SetRemoteDataContainer(VornRemoteDataContainerMono* container) { remoteDataContainer_ = container; }
    // The console entry of the last run; none before.
    VornAdRemoteConfigData* ConsoleData() const { return consoleData_.get(); }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<BaseVornRemoteConfigState>& t);

protected:
    // The change hooks, subscribed last; both concrete states leave them empty.
    virtual void OnBannersEnabledChanged(bool) {}
    virtual void OnMinLevelIndexChanged(int) {}
    virtual void OnFirstLaunchAdFreeDurationChanged(float) {}
    virtual void OnRewardVideoInterstitialTimer(float) {}
    virtual void OnAdFreeDurationChanged(float) {}
    virtual void OnReceivedVariables() = 0;

private:
    void SubscribeHooks();
    void UnsubscribeHooks();

    kestrun::VarField<kestrun::floatCVK> firstLaunchAdFreeDuration_;
    kestrun::VarField<kestrun::floatCVK> rewardVideoInterstitialTimer_;
    kestrun::VarField<kestrun::floatCVK> adFreeDuration_;
    kestrun::VarField<kestrun::intCVK> minLevelIndex_;
    kestrun::VarField<kestrun::boolCVK> bannersEnabled_;
    engine::Ref<VornRemoteDataContainerMono> remoteDataContainer_;
    std::shared_ptr<VornAdRemoteConfigData> consoleData_;
    // The variables the hooks were subscribed to, so that exactly those are left.
    struct Subscribed {
        std::shared_ptr<kestrun::IVariable<bool>> bannersEnabled;
        std::shared_ptr<kestrun::IVariable<int>> minLevelIndex;
        std::shared_ptr<kestrun::IVariable<float>> firstLaunch, rewardVideo, adFree;
    } subscribed_;
};

class VornSuiteRemoteConfigState : public BaseVornRemoteConfigState {
public:
    static void Describe(engine::TypeBuilder<VornSuiteRemoteConfigState>& t) { t.Base<BaseVornRemoteConfigState>(); }

protected:
    void OnReceivedVariables() override;
};

class VornKitRemoteConfigState : public BaseVornRemoteConfigState {
public:
    static void Describe(engine::TypeBuilder<VornKitRemoteConfigState>& t) { t.Base<BaseVornRemoteConfigState>(); }

protected:
    void OnReceivedVariables() override {}
};

} // namespace game
