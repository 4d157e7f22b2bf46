#pragma once
// What the analytics senders ask of the outside services, in one place:
//
//   if (!InternetReachable()) return;                 // the reachability gate of a sender
//   if (IAnalyticsSdk* ga = DesignAnalytics()) ga->NewDesignEvent(text);
//   if (IPublisherAnalyticsSdk* vorn = PublisherAnalytics()) vorn->LevelStart(level, attempts, std::nullopt);
//
// Where consent rules apply to the user (or the consent SDK has not
// decided) and analytics consent was not granted, both SDKs answer null:
// no event leaves the device, and the first event held back logs
// "Analytics events are not sent: analytics consent not granted" once per run.

#include "game/services/sdk/analytics_sdk.h"
#include "game/services/sdk/publisher_analytics_sdk.h"

namespace game {

// The device reports some internet reachability.
bool InternetReachable();

IAnalyticsSdk* DesignAnalytics();
IPublisherAnalyticsSdk* PublisherAnalytics();

} // namespace game
