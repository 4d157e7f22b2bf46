/*
 * Passes each special event to the Forward template with its arguments unchanged. Forward loops
 * over a copy of the format list and skips null entries, so a format added during a call first
 * hears the next event.
 */
#include "framework/foundation/scene/analytic_event_handler.h"

namespace kestrun {

void AnalyticEventHandler::SendSpecialEvent(const std::string& eventName) { Forward(eventName); }

void AnalyticEventHandler::SendSpecialEvent(const std::string& eventName, const std::string& parameter1) {
    Forward(eventName, parameter1);
}

void AnalyticEventHandler::SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                                            const std::string& parameter2) {
    Forward(eventName, parameter1, parameter2);
}

void AnalyticEventHandler::SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                                            const std::string& parameter2, const std::string& parameter3) {
    Forward(eventName, parameter1, parameter2, parameter3);
}

// Four parameters is the limit. A fifth needs a new overload here and in AnalyticEventFormat,
// because Forward picks the format's overload at compile time.
void AnalyticEventHandler::SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                                            const std::string& parameter2, const std::string& parameter3,
                                            const std::string& parameter4) {
    Forward(eventName, parameter1, parameter2, parameter3, parameter4);
}

} // namespace kestrun
