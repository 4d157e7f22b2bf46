#pragma once
// The design-event analytics SDK: its initialisation, on iOS the request for
// tracking authorisation (answered later to a listener), and the events the
// game sends: design events (texts whose parts are joined by ":"),
// progression events and ad events, and three custom dimensions.
//
//   analytics.RequestTrackingAuthorization(listener);   // listener->OnTrackingAuthorized() ... later
//   analytics.NewDesignEvent("AdEvent_Inter:Displayed:level_start:5");
//   analytics.NewProgressionEvent(GAProgressionStatus::Start, "level_007");

#include <string>

namespace game {

// The four answers of the platform's tracking-authorisation prompt.
class ITrackingAuthorizationListener {
public:
    virtual ~ITrackingAuthorizationListener() = default;
    virtual void OnTrackingNotDetermined() = 0;
    virtual void OnTrackingRestricted() = 0;
    virtual void OnTrackingDenied() = 0;
    virtual void OnTrackingAuthorized() = 0;
};

enum class GAProgressionStatus { Start, Complete, Fail };
enum class GAAdAction { Request, Clicked, Show, FailedShow, RewardReceived };
enum class GAAdType { Interstitial, RewardedVideo };

const char* ToText(GAProgressionStatus status);
const char* ToText(GAAdAction action);
const char* ToText(GAAdType type);

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void Initialize() = 0;
    // A listener that is an engine object and is destroyed before the
    // answer is not called.
    virtual void RequestTrackingAuthorization(ITrackingAuthorizationListener* listener) = 0;

    virtual void NewDesignEvent(const std::string& eventName) = 0;
    virtual void NewProgressionEvent(GAProgressionStatus status, const std::string& progression) = 0;
    virtual void NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdkName,
                            const std::string& placement) = 0;
    virtual void SetCustomDimension01(const std::string& dimension) = 0;
    virtual void SetCustomDimension02(const std::string& dimension) = 0;
    virtual void SetCustomDimension03(const std::string& dimension) = 0;
};

} // namespace game
