#pragma once
// What the level variations ask of the store, the map, the ad front,
// analytics and the device, none of which exists yet. Each is one small
// interface that the later layers implement:
//
//   VariationServices::SetAds(&editionAds);           // push view, banner
//   VariationServices::SetAnalytics(&analytics);      // dimensions, design and progression events
//   VariationServices::SetNetwork(&reachability);     // whether the device is online
//
// Unset, the requests are dropped and no analytics event is sent.
//
// The store's and map's data assets are authored per variation; the
// controller reads them through ILevelItemKeyDictionary (level -> item key),
// IItemCostDictionary (item key -> cost) and IItemRepresentationKeeper (item
// key -> the item's blackboard), which those assets will implement. The
// vehicle lists and map icons are only handed on, as objects.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/variables/core/variable_blackboard.h"

namespace game {

class IVariationAds {
public:
    virtual ~IVariationAds() = default;
    virtual void OpenPushView() = 0;
    virtual void OpenBanner() = 0;
};

enum class ProgressionStatus : int { Start = 1, Complete = 2, Fail = 3 };

class IVariationAnalytics {
public:
    virtual ~IVariationAnalytics() = default;
    virtual void SetCustomDimension01(const std::string& dimension) = 0;
    virtual void NewDesignEvent(const std::string& eventId) = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
};

class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;
    // Some internet reachability, by carrier or local network.
    virtual bool IsReachable() const = 0;
};

class VariationServices {
public:
    static IVariationAds* Ads() { return ads_; }
    static IVariationAnalytics* Analytics() { return analytics_; }
    static INetworkReachability* Network() { return network_; }
    static void SetAds(IVariationAds* ads) { ads_ = ads; }
    static void SetAnalytics(IVariationAnalytics* analytics) { analytics_ = analytics; }
    static void SetNetwork(INetworkReachability* network) { network_ = network; }
    static void Reset() { ads_ = nullptr, analytics_ = nullptr, network_ = nullptr; }

private:
    static inline IVariationAds* ads_ = nullptr;
    static inline IVariationAnalytics* analytics_ = nullptr;
    static inline INetworkReachability* network_ = nullptr;
};

// A level -> store-item dictionary asset: the level at which each item unlocks.
class ILevelItemKeyDictionary {
public:
    virtual ~ILevelItemKeyDictionary() = default;
    // (level, item-key text), in dictionary order.
    virtual std::vector<std::pair<int, std::string>> LevelItemKeys() const = 0;
};

// An item-key -> cost dictionary asset.
class IItemCostDictionary {
public:
    virtual ~IItemCostDictionary() = default;
    virtual void UpdateCache() = 0;
    virtual std::optional<int> Cost(const std::string& itemKey) const = 0;
};

// The inventory's representation keeper: each item's blackboard by item-key text.
class IItemRepresentationKeeper {
public:
    virtual ~IItemRepresentationKeeper() = default;
    // Null when the keeper knows no such item.
    virtual kestrun::IVariableBlackboard* ItemBlackboard(const std::string& itemKey) = 0;
};

} // namespace game
