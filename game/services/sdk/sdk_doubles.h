#pragma once
// Test doubles of the outside SDKs: each records its calls by name and lets
// a test say when the SDK answers.
//
//   auto core = std::make_shared<FakeCoreSdk>();
//   SdkServices::InstallCore(core);
//   process->Process();           // waits for the core
//   core->FireInitialized();      // now it goes on
//   EXPECT_EQ(core->Calls(), (std::vector<std::string>{"IsInitialized", "SubscribeInitialized", ...}));
//
// FailOn(name) makes that call throw (std::runtime_error "<name> failed"),
// for the paths where an SDK breaks.
//
// The analytics doubles record each event as its exact text, arguments in
// the SDK's order (analytics_calls.h):
//
//   "NewDesignEvent(AdEvent_Inter:Displayed:level_start:5)"
//   "NewAdEvent(Show, Interstitial, Vorn-Max, level_start)"
//   "RewardedVideoShowFailure(RV_Halo, Simulated, Undefined, 5)"
//   "LevelComplete(3, 1, none, none)"

#include <string>
#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "framework/foundation/events/multicast_action.h"
#include "game/services/sdk/analytics_calls.h"
#include "game/services/sdk/consent_sdk.h"
#include "game/services/sdk/core_sdk.h"
#include "game/services/sdk/device_reachability.h"

namespace game {

class SdkCallLog {
public:
    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    void FailOn(std::string call) { failOn_ = std::move(call); }

protected:
    void Record(const std::string& call) const;
    // A recorded subscription to one of the double's events.
    void Subscribe(const char* call, kestrun::MulticastAction<>& event, kestrun::Action<> callback);
    void Unsubscribe(const char* call, kestrun::MulticastAction<>& event, const kestrun::Action<>& callback);

private:
    mutable std::vector<std::string> calls_;
    std::string failOn_;
};

class FakeCoreSdk final : public ICoreSdk, public SdkCallLog {
public:
    bool IsInitialized() const override;
    void SubscribeInitialized(kestrun::Action<> callback) override;
    void UnsubscribeInitialized(const kestrun::Action<>& callback) override;

    void SetInitialized(bool initialized) { initialized_ = initialized; }
    // Comes up: the subscribers are called once and forgotten.
    void FireInitialized();
    bool HasSubscribers() const { return initializedEvent_.HasSubscribers(); }

private:
    bool initialized_ = false;
    kestrun::MulticastAction<> initializedEvent_;
};

class FakeConsentSdk final : public IConsentSdk, public SdkCallLog {
public:
    ConsentUserStatus UserStatus() const override;
    bool IsAdConsentGranted() const override;
    bool IsAnalyticsConsentGranted() const override;

    void ShowWindow() override;
    bool IsWindowActive() const override;
    void SubscribeWindowClosed(kestrun::Action<> callback) override;
    void UnsubscribeWindowClosed(const kestrun::Action<>& callback) override;
    void SubscribeAdConsentUpdated(kestrun::Action<> callback) override;
    void UnsubscribeAdConsentUpdated(const kestrun::Action<>& callback) override;
    void SubscribeAnalyticsConsentUpdated(kestrun::Action<> callback) override;
    void UnsubscribeAnalyticsConsentUpdated(const kestrun::Action<>& callback) override;

    void SetUserStatus(ConsentUserStatus status) { status_ = status; }
    void SetAdConsentGranted(bool granted) { adGranted_ = granted; }
    void SetAnalyticsConsentGranted(bool granted) { analyticsGranted_ = granted; }
    // The window the last ShowWindow opened closes; its listeners run.
    void CloseWindow();
    void RaiseAdConsentUpdated() const;
    void RaiseAnalyticsConsentUpdated() const;
    bool HasWindowClosedSubscribers() const { return windowClosed_.HasSubscribers(); }
    bool HasConsentUpdatedSubscribers() const {
        return adConsentUpdated_.HasSubscribers() || analyticsConsentUpdated_.HasSubscribers();
    }

private:
    ConsentUserStatus status_ = ConsentUserStatus::Unknown;
    bool adGranted_ = false;
    bool analyticsGranted_ = false;
    bool windowActive_ = false;
    kestrun::MulticastAction<> windowClosed_;
    kestrun::MulticastAction<> adConsentUpdated_;
    kestrun::MulticastAction<> analyticsConsentUpdated_;
};

enum class TrackingAnswer { NotDetermined, Restricted, Denied, Authorized };

class FakeAnalyticsSdk final : public DesignAnalyticsCalls, public SdkCallLog {
public:
    void Initialize() override;
    void RequestTrackingAuthorization(ITrackingAuthorizationListener* listener) override;

    // Answers the listener of the last request (nothing when it is gone).
    void Answer(TrackingAnswer answer) const;
    int InitializeCount() const;

protected:
    void Take(const AnalyticsCall& call) override { Record(call.Text()); }

private:
    engine::InterfaceRef<ITrackingAuthorizationListener> listener_;
};

class FakePublisherAnalyticsSdk final : public PublisherAnalyticsCalls, public SdkCallLog {
protected:
    void Take(const AnalyticsCall& call) override { Record(call.Text()); }
};

// Reachable by the local network until a test says otherwise.
class FakeReachability final : public IDeviceReachability {
public:
    InternetReachability Reachability() const override { return reachability_; }
    void Set(InternetReachability reachability) { reachability_ = reachability; }

private:
    InternetReachability reachability_ = InternetReachability::ReachableViaLocalAreaNetwork;
};

} // namespace game
