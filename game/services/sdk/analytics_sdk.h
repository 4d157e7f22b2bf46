#pragma once
// The design-event analytics SDK, as far as start-up needs it: its
// initialisation and, on iOS, the request for tracking authorisation, whose
// answer comes later to a listener.
//
//   analytics.RequestTrackingAuthorization(listener);   // listener->OnTrackingAuthorized() ... later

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

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void Initialize() = 0;
    // A listener that is an engine object and is destroyed before the
    // answer is not called.
    virtual void RequestTrackingAuthorization(ITrackingAuthorizationListener* listener) = 0;
};

} // namespace game
