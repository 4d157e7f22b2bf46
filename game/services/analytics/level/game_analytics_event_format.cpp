/*
 * Turns the framework's level and special-event calls into calls on the design-event SDK. The
 * level sends go through Progression, and the SendSpecialEvent overloads build one text and pass
 * it to Design. Both helpers ask DesignAnalytics() for the SDK at the moment of sending, so the
 * class keeps no state of its own and needs no set-up call first.
 */
#include "game/services/analytics/level/game_analytics_event_format.h"

#include "game/services/analytics/analytics_front.h"

namespace game {

namespace {

// The event name is the fixed text "level", so no level number is sent here. With a null SDK the
// event is dropped, not kept for later.
void Progression(GAProgressionStatus status) {
    if (IAnalyticsSdk* ga = DesignAnalytics()) ga->NewProgressionEvent(status, "level");
}

void Design(const std::string& event) {
    if (IAnalyticsSdk* ga = DesignAnalytics()) ga->NewDesignEvent(event);
}

} // namespace

void GameAnalyticsEventFormat::SendLevelStart() { Progression(GAProgressionStatus::Start); }
void GameAnalyticsEventFormat::SendLevelComplete() { Progression(GAProgressionStatus::Complete); }
void GameAnalyticsEventFormat::SendLevelFail() { Progression(GAProgressionStatus::Fail); }

void GameAnalyticsEventFormat::SendSpecialEvent(const std::string& eventName) { Design(eventName); }

void GameAnalyticsEventFormat::SendSpecialEvent(const std::string& eventName, const std::string& parameter1) {
    Design(eventName + ":" + parameter1);
}

void GameAnalyticsEventFormat::SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                                                const std::string& parameter2) {
    // Parts are joined as given, neither shortened nor escaped: "A", "" and "B" become "A::B", and
    // a ":" inside a parameter reads as one more step of the name.
    Design(eventName + ":" + parameter1 + ":" + parameter2);
}

void GameAnalyticsEventFormat::SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                                                const std::string& parameter2, const std::string& parameter3) {
    Design(eventName + ":" + parameter1 + ":" + parameter2 + ":" + parameter3);
}

void GameAnalyticsEventFormat::SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                                                const std::string& parameter2, const std::string& parameter3,
                                                const std::string& parameter4) {
    Design(eventName + ":" + parameter1 + ":" + parameter2 + ":" + parameter3 + ":" + parameter4);
}

} // namespace game
