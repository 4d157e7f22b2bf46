#pragma once
// The design-event service as a back-end of the framework's analytics
// front (AnalyticEventHandler): the level sends are progression events on
// "level", a special event is a design event of its name and parameters
// joined by ":":
//
//   format.SendSpecialEvent("Shop", "Open", "Coins");   // design event "Shop:Open:Coins"
//   format.SendLevelStart();                            // progression event (Start, "level")
//
// Sent whatever the internet reachability, as the service queues them.

#include <string>

#include "framework/foundation/scene/analytic_event_format.h"

namespace game {

class GameAnalyticsEventFormat : public kestrun::AnalyticEventFormat {
public:
    void SendLevelStart() override;
    void SendLevelComplete() override;
    void SendLevelFail() override;
    void SendSpecialEvent(const std::string& eventName) override;
    void SendSpecialEvent(const std::string& eventName, const std::string& parameter1) override;
    void SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                          const std::string& parameter2) override;
    void SendSpecialEvent(const std::string& eventName, const std::string& parameter1, const std::string& parameter2,
                          const std::string& parameter3) override;
    void SendSpecialEvent(const std::string& eventName, const std::string& parameter1, const std::string& parameter2,
                          const std::string& parameter3, const std::string& parameter4) override;

    static void Describe(engine::TypeBuilder<GameAnalyticsEventFormat>& t) { t.Base<kestrun::AnalyticEventFormat>(); }
};

} // namespace game
