#pragma once
// The desktop stand-ins of the outside SDKs: no publisher SDK exists on the
// desktop, so each logs what it would do and answers at once, and no
// start-up process waits out a time-out for it.
//
//   DesktopCoreSdk        initialised from the start
//   DesktopConsentSdk     consent rules "not applicable", nothing granted;
//                         its window closes as soon as it is shown
//   DesktopAnalyticsSdk   logs its initialisation; answers a tracking
//                         request at once with "not determined"; its
//                         events go to the installed event file, if any
//   DesktopPublisherAnalyticsSdk
//                         the publisher's analytics: its events go to the
//                         installed event file, if any
//   DesktopReachability   reachable, by the local network
//
// Their lines begin with "DESKTOP SDK: ". The event file is the one
// SdkServices::InstallAnalyticsSink installed (the app's save folder); in
// the file, the design-event SDK is "GA" and the publisher's "VornAnalytics".

#include "framework/foundation/events/multicast_action.h"
#include "game/services/sdk/analytics_calls.h"
#include "game/services/sdk/consent_sdk.h"
#include "game/services/sdk/core_sdk.h"
#include "game/services/sdk/device_reachability.h"

namespace game {

class DesktopCoreSdk final : public ICoreSdk {
public:
    bool IsInitialized() const override { return true; }
    // Already up: the event never comes.
    void SubscribeInitialized(kestrun::Action<>) override {}
    void UnsubscribeInitialized(const kestrun::Action<>&) override {}
};

class DesktopConsentSdk final : public IConsentSdk {
public:
    ConsentUserStatus UserStatus() const override { return ConsentUserStatus::NotApplicable; }
    bool IsAdConsentGranted() const override { return false; }
    bool IsAnalyticsConsentGranted() const override { return false; }

    void ShowWindow() override;
    bool IsWindowActive() const override { return false; }
    void SubscribeWindowClosed(kestrun::Action<> callback) override { windowClosed_.Subscribe(std::move(callback)); }
    void UnsubscribeWindowClosed(const kestrun::Action<>& callback) override { windowClosed_.Unsubscribe(callback); }

    // Consent never changes on the desktop.
    void SubscribeAdConsentUpdated(kestrun::Action<>) override {}
    void UnsubscribeAdConsentUpdated(const kestrun::Action<>&) override {}
    void SubscribeAnalyticsConsentUpdated(kestrun::Action<>) override {}
    void UnsubscribeAnalyticsConsentUpdated(const kestrun::Action<>&) override {}

private:
    kestrun::MulticastAction<> windowClosed_;
};

inline constexpr const char* kDesignAnalyticsSinkName = "GA";
inline constexpr const char* kPublisherAnalyticsSinkName = "VornAnalytics";

class DesktopAnalyticsSdk final : public DesignAnalyticsCalls {
public:
    void Initialize() override;
    void RequestTrackingAuthorization(ITrackingAuthorizationListener* listener) override;

protected:
    void Take(const AnalyticsCall& call) override;
};

class DesktopPublisherAnalyticsSdk final : public PublisherAnalyticsCalls {
protected:
    void Take(const AnalyticsCall& call) override;
};

class DesktopReachability final : public IDeviceReachability {
public:
    InternetReachability Reachability() const override { return InternetReachability::ReachableViaLocalAreaNetwork; }
};

} // namespace game
