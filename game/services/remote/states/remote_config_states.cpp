/*
 * Takes five ad settings from the blackboard, lets the concrete state overwrite their values, and
 * hands the same variables to the console entry and the change hooks. The base class owns this
 * sequence, and OnReceivedVariables is the step a derived state fills in. SubscribeHooks and
 * UnsubscribeHooks work as a pair over subscribed_, which remembers variables and not fields, so a
 * rerun or a destroy leaves what was actually joined.
 */
#include "game/services/remote/states/remote_config_states.h"

#include "engine/core/diagnostics/debug.h"
#include "game/services/remote/console/developer_console.h"
#include "game/services/remote/providers/remote_data_providers.h"
#include "game/services/remote/values/remote_values.h"

namespace game {

using Base = BaseVornRemoteConfigState;

void Base::InitializeRemoteData() {
    engine::Debug::Log("Initializing Vorn Remote Data...", this);
    kestrun::IVariableBlackboard* blackboard = VariableBlackboard();
    adFreeDuration_.SetOwner(this);
    minLevelIndex_.SetOwner(this);
    firstLaunchAdFreeDuration_.SetOwner(this);
    rewardVideoInterstitialTimer_.SetOwner(this);
    bannersEnabled_.SetOwner(this);
    // The results are dropped on purpose: these calls resolve the variables, which
    // OnReceivedVariables then reads and writes through the fields.
    adFreeDuration_.Get(blackboard);
    minLevelIndex_.Get(blackboard);
    firstLaunchAdFreeDuration_.Get(blackboard);
    rewardVideoInterstitialTimer_.Get(blackboard);
    bannersEnabled_.Get(blackboard);
    OnReceivedVariables();
    // The entry is created and added to the console on the first run; later runs reuse it, and
    // Configure points it at the variables resolved this time.
    if (!consoleData_) {
        consoleData_ = std::make_shared<VornAdRemoteConfigData>();
        DeveloperConsole::AddOptionContainer(consoleData_);
    }
    consoleData_->Configure(adFreeDuration_.Variable(), rewardVideoInterstitialTimer_.Variable(),
                            firstLaunchAdFreeDuration_.Variable(), minLevelIndex_.Variable(),
                            bannersEnabled_.Variable());
    // The container is optional. It loads before the report at the end, since names it asks for
    // later would be listed as not asked.
    if (VornRemoteDataContainerMono* container = remoteDataContainer_.get()) container->LoadRemoteData();
    // Leaving before joining keeps a rerun from doubling the callbacks. On a first run subscribed_
    // is empty and this does nothing, and the writes made by OnReceivedVariables have already
    // passed without reaching a hook.
    UnsubscribeHooks();
    SubscribeHooks();
    // Every remote name the content asks for has been asked by now.
    if (IRemoteValues* values = RemoteValues::Current()) values->ReportNamesNotAsked();
}

void Base::SubscribeHooks() {
    // The order must follow the members of Subscribed. The last three share one type, so swapping
    // two of them would still compile and tie a variable to the wrong hook.
    subscribed_ = {bannersEnabled_.Variable(), minLevelIndex_.Variable(), firstLaunchAdFreeDuration_.Variable(),
                   rewardVideoInterstitialTimer_.Variable(), adFreeDuration_.Variable()};
    // A setting without a variable is null here and is skipped, both when joining and when
    // leaving.
    if (auto& v = subscribed_.bannersEnabled) v->onVariableValueChanged() += kestrun::Action<bool>(this, &Base::OnBannersEnabledChanged);
    if (auto& v = subscribed_.minLevelIndex) v->onVariableValueChanged() += kestrun::Action<int>(this, &Base::OnMinLevelIndexChanged);
    if (auto& v = subscribed_.firstLaunch)
        v->onVariableValueChanged() += kestrun::Action<float>(this, &Base::OnFirstLaunchAdFreeDurationChanged);
    if (auto& v = subscribed_.rewardVideo)
        v->onVariableValueChanged() += kestrun::Action<float>(this, &Base::OnRewardVideoInterstitialTimer);
    if (auto& v = subscribed_.adFree) v->onVariableValueChanged() += kestrun::Action<float>(this, &Base::OnAdFreeDurationChanged);
}

void Base::UnsubscribeHooks() {
    // Removal names the same object and method as the matching line in SubscribeHooks, so a hook
    // added or changed there needs the same change here.
    if (auto& v = subscribed_.bannersEnabled) v->onVariableValueChanged() -= kestrun::Action<bool>(this, &Base::OnBannersEnabledChanged);
    if (auto& v = subscribed_.minLevelIndex) v->onVariableValueChanged() -= kestrun::Action<int>(this, &Base::OnMinLevelIndexChanged);
    if (auto& v = subscribed_.firstLaunch)
        v->onVariableValueChanged() -= kestrun::Action<float>(this, &Base::OnFirstLaunchAdFreeDurationChanged);
    if (auto& v = subscribed_.rewardVideo)
        v->onVariableValueChanged() -= kestrun::Action<float>(this, &Base::OnRewardVideoInterstitialTimer);
    if (auto& v = subscribed_.adFree) v->onVariableValueChanged() -= kestrun::Action<float>(this, &Base::OnAdFreeDurationChanged);
    // Clearing the record releases the variables and makes a second call do nothing.
    subscribed_ = {};
}

void Base::OnDestroy(bool applicationQuitting) {
    // The hooks go first, because a variable that outlives this state would otherwise still hold
    // callbacks into it.
    UnsubscribeHooks();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void Base::Describe(engine::TypeBuilder<Base>& t) {
    using engine::FieldAccess;
    t.Base<kestrun::MonoStateComponent>()
        .Field<&Base::firstLaunchAdFreeDuration_>("_firstLaunchAdFreeDuration", FieldAccess::Private)
        .Field<&Base::rewardVideoInterstitialTimer_>("_rewardVideoInterstitialTimer", FieldAccess::Private)
        .Field<&Base::adFreeDuration_>("_adFreeDuration", FieldAccess::Private)
        .Field<&Base::minLevelIndex_>("_minLevelIndex", FieldAccess::Private)
        .Field<&Base::bannersEnabled_>("_bannersEnabled", FieldAccess::Private)
        .Field<&Base::remoteDataContainer_>("_remoteDataContainer", FieldAccess::Private);
}

void VornSuiteRemoteConfigState::OnReceivedVariables() {
    DirectMaxRemoteDataProvider provider;
    engine::Debug::Log("DEFAULT REMOTE DATA LOADED", this);
    using namespace remote_names;
    // The remote name is the negative of the variable, so the default is inverted going in and the
    // answer inverted coming out. With banners on the default is false: a miss gives !false and
    // they stay on, while a remote true gives !true and turns them off.
    BannersEnabled().SetValue(!provider.GetRemoteData<bool>(kBannersDisabled, !BannersEnabled().Value()));
    // For this setting and those below, a miss returns the value just read, so the variable is set
    // to what it already held.
    AdFreeDuration().SetValue(provider.GetRemoteData<float>(kInterstitialTimer, AdFreeDuration().Value()));
    MinLevelIndex().SetValue(provider.GetRemoteData<int>(kInterstitialStartLevel, MinLevelIndex().Value()));
    RewardVideoInterstitialTimer().SetValue(
        provider.GetRemoteData<float>(kRvInterstitialTimer, RewardVideoInterstitialTimer().Value()));
    FirstLaunchAdFreeDuration().SetValue(
        provider.GetRemoteData<float>(kInterstitialStartTimer, FirstLaunchAdFreeDuration().Value()));
}

} // namespace game
