/*
 * Sends a level's progression from a graph. TrySend checks reachability and picks the flow
 * outputs, while Send reads the value inputs, builds the text and chooses between a progression
 * event and a design event. The text helpers keep no state. Send reports nothing back, so the
 * success output means that the reachability check passed, not that the service took the event.
 */
#include "game/services/analytics/level/progression_tracking_node.h"

#include <algorithm>

#include "engine/core/diagnostics/debug.h"
#include "game/level_flow/variations/variation_analytics.h"
#include "game/services/analytics/analytics_front.h"

namespace game {

namespace analytics {

namespace {
constexpr size_t kParameterLength = 15;
constexpr size_t kParameterCount = 3;

// The first `count` characters; a character is never cut in two.
std::string FirstCharacters(const std::string& text, size_t count) {
    // Ends as a byte offset, whereas `taken` counts characters. Text with no more than `count`
    // characters runs to its end and is returned whole.
    size_t at = 0;
    for (size_t taken = 0; at < text.size(); ++at) {
        // UTF-8 bytes of the form 10xxxxxx continue a character, so only the first byte of a
        // character is counted. With count 2, "aéb" stops at the "b", at offset 3, and keeps both
        // bytes of "é".
        const bool continuation = (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
        if (!continuation && taken++ == count) break;
    }
    return text.substr(0, at);
}
} // namespace

std::string ProgressionText(int levelID) { return "level_" + PaddedLevel(levelID + 1); }

std::string SpecialParameterText(const std::vector<std::string>& parameters) {
    // Only an empty list gives "NoParam"; a list holding one empty text gives an empty text.
    if (parameters.empty()) return "NoParam";
    std::string text;
    const size_t used = std::min(parameters.size(), kParameterCount);
    for (size_t i = 0; i < used; ++i) {
        if (i > 0) text += ":";
        text += FirstCharacters(parameters[i], kParameterLength);
    }
    return text;
}

} // namespace analytics

using N = GameAnalyticsSendProgressionTrackingEvent;
using Events = analytics::GALevelProgressionEvents;

void N::RegisterPorts() {
    outAnyTry_ = AddFlowOutput("Out Any Try");
    outEventSentFailure_ = AddFlowOutput("Out Event Sent Failure");
    outEventSentSuccess_ = AddFlowOutput("Out Event Sent Success");
    levelID_ = AddValueInput<int>("Level ID");
    eventType_ = AddValueInput<int>("Event Type");
    specialEventName_ = AddValueInput<std::string>("Special Event Name");
    specialEventParams_ = AddValueInput<std::vector<std::string>>("Special Event Params");
    AddFlowInput<&N::TrySend>("Try Send");
}

void N::TrySend(engine::Flow& flow) {
    if (!InternetReachable()) {
        // The specific output runs before "Out Any Try" on both paths, so whatever hangs on the
        // common output comes last.
        outEventSentFailure_.Call(flow);
        outAnyTry_.Call(flow);
        return;
    }
    Send();
    outEventSentSuccess_.Call(flow);
    outAnyTry_.Call(flow);
}

void N::Send() {
    const std::string text = analytics::ProgressionText(levelID_.Value());
    // May be null; the log lines below are written all the same.
    IAnalyticsSdk* ga = DesignAnalytics();
    const auto progression = [&](GAProgressionStatus status) {
        if (ga != nullptr) ga->NewProgressionEvent(status, text);
        engine::Debug::Log(std::string("GameAnalytics Progression Event = ") + ToText(status) + " " + text);
    };
    // The enum has int as its fixed underlying type, so casting any input number is well defined;
    // an unknown one matches no case and leaves without sending or logging.
    switch (static_cast<Events>(eventType_.Value())) {
    case Events::LevelStarted: return progression(GAProgressionStatus::Start);
    case Events::LevelCompleted: return progression(GAProgressionStatus::Complete);
    case Events::LevelFailed: return progression(GAProgressionStatus::Fail);
    case Events::Special: {
        // The special name and parameters are read in this case alone. The name is not shortened,
        // unlike the parameters.
        const std::string event = text + ":" + specialEventName_.Value() + ":" +
                                  analytics::SpecialParameterText(specialEventParams_.Value());
        if (ga != nullptr) ga->NewDesignEvent(event);
        engine::Debug::Log("GameAnalytics Sent special progression event, " + event);
        return;
    }
    }
}

} // namespace game
