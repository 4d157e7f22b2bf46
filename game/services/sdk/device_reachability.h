#pragma once
// The device's internet reachability, asked before an analytics event goes
// out:
//
//   if (IsInternetReachable(SdkServices::Reachability())) analytics.NewDesignEvent(text);

namespace game {

enum class InternetReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class IDeviceReachability {
public:
    virtual ~IDeviceReachability() = default;
    virtual InternetReachability Reachability() const = 0;
};

inline bool IsInternetReachable(const IDeviceReachability& device) {
    return device.Reachability() != InternetReachability::NotReachable;
}

} // namespace game
