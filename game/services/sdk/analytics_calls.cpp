/*
 * Turns typed analytics operations into AnalyticsCall records and hands each to Take, which a
 * subclass supplies. Arguments are wrapped by the AnalyticsValue factories, and their names and
 * order are fixed in the braces at each Take. The order decides how AnalyticsCall::Text reads, so
 * reordering a list changes that text. Level and Ad hold the argument lists that several
 * operations share; operations with an extra or different argument build their own.
 */
#include "game/services/sdk/analytics_calls.h"

#include <utility>

namespace game {

// The switch has no default, so a compiler that checks enum switches can point out a status added
// later without a text.
const char* ToText(GAProgressionStatus status) {
    switch (status) {
    case GAProgressionStatus::Start: return "Start";
    case GAProgressionStatus::Complete: return "Complete";
    case GAProgressionStatus::Fail: return "Fail";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Start";
}

const char* ToText(GAAdAction action) {
    switch (action) {
    case GAAdAction::Request: return "Request";
    case GAAdAction::Clicked: return "Clicked";
    case GAAdAction::Show: return "Show";
    case GAAdAction::FailedShow: return "FailedShow";
    case GAAdAction::RewardReceived: return "RewardReceived";
    }
    return "Request";
}

// Whatever is not Interstitial reads as "RewardedVideo", so a third ad type would need a case of
// its own here.
const char* ToText(GAAdType type) { return type == GAAdType::Interstitial ? "Interstitial" : "RewardedVideo"; }

// The parameter is unnamed because the answer does not depend on it: every error type gives the
// same text.
const char* ToText(PublisherAdErrorType) { return "Undefined"; }

// --- values

AnalyticsValue AnalyticsValue::Number(long long value) {
    // Only the member that kind names is filled; the others keep their defaults. Readers must look
    // at kind first, since number is 0 in a text value too.
    AnalyticsValue made;
    made.kind = Kind::Number;
    made.number = value;
    return made;
}

AnalyticsValue AnalyticsValue::Text(std::string value) {
    AnalyticsValue made;
    made.kind = Kind::Text;
    // The text arrives by value and is moved on, so a caller passing a temporary pays for no
    // second copy.
    made.text = std::move(value);
    return made;
}

AnalyticsValue AnalyticsValue::Record(std::vector<AnalyticsArgument> fields) {
    AnalyticsValue made;
    made.kind = Kind::Record;
    made.record = std::move(fields);
    return made;
}

AnalyticsValue AnalyticsValue::Reward(const std::optional<PublisherReward>& reward) {
    // A missing reward becomes a value of kind None rather than an empty record, so it reads
    // "none" and not "{}".
    if (!reward) return {};
    // The fields are name, type, amount in this order, so a reward of Gem, Currency and 5 reads
    // "{Gem, Currency, 5}" in the text form.
    return Record({{"name", Text(reward->name)}, {"type", Text(reward->type)}, {"amount", Number(reward->amount)}});
}

// The test is for presence, not for zero: a score of 0 stays the number 0, and only an empty
// optional becomes None.
AnalyticsValue AnalyticsValue::Score(std::optional<int> score) { return score ? Number(*score) : AnalyticsValue{}; }

namespace {

// Appends the value to out and calls itself for each field of a record, so nested records get
// nested braces. Field names are left out here; only the values show.
void AppendText(const AnalyticsValue& value, std::string& out) {
    switch (value.kind) {
    case AnalyticsValue::Kind::None: out += "none"; return;
    case AnalyticsValue::Kind::Number: out += std::to_string(value.number); return;
    case AnalyticsValue::Kind::Text: out += value.text; return;
    case AnalyticsValue::Kind::Record:
        out += "{";
        for (size_t i = 0; i < value.record.size(); ++i) {
            // The separator goes before each item but the first, so an empty record gives "{}"
            // with no stray comma.
            if (i > 0) out += ", ";
            AppendText(value.record[i].value, out);
        }
        out += "}";
        return;
    }
}

// Short forms for the argument lists below. Inside the members of AnalyticsValue the same names
// mean the static factories, because class scope is searched first.
AnalyticsValue Text(const std::string& value) { return AnalyticsValue::Text(value); }
AnalyticsValue Number(long long value) { return AnalyticsValue::Number(value); }

} // namespace

// For example, an ad event with Show, Interstitial, "net" and "level_start" gives
// "NewAdEvent(Show, Interstitial, net, level_start)". Texts are not quoted or escaped, so one that
// contains ", " looks like two arguments; the form is for reading and comparing, not for parsing
// back.
std::string AnalyticsCall::Text() const {
    std::string out = event + "(";
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) out += ", ";
        AppendText(arguments[i].value, out);
    }
    return out + ")";
}

// --- the design-event SDK

void DesignAnalyticsCalls::NewDesignEvent(const std::string& eventName) {
    Take({"NewDesignEvent", {{"eventName", Text(eventName)}}});
}

void DesignAnalyticsCalls::NewProgressionEvent(GAProgressionStatus status, const std::string& progression) {
    // The status is recorded as its text, not its enum number, so reordering the enumerators
    // leaves the records unchanged.
    Take({"NewProgressionEvent", {{"status", Text(ToText(status))}, {"progression", Text(progression)}}});
}

void DesignAnalyticsCalls::NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdkName,
                                      const std::string& placement) {
    Take({"NewAdEvent",
          {{"action", Text(ToText(action))},
           {"adType", Text(ToText(type))},
           {"sdkName", Text(sdkName)},
           {"placement", Text(placement)}}});
}

void DesignAnalyticsCalls::SetCustomDimension01(const std::string& dimension) {
    Take({"SetCustomDimension01", {{"dimension", Text(dimension)}}});
}
void DesignAnalyticsCalls::SetCustomDimension02(const std::string& dimension) {
    Take({"SetCustomDimension02", {{"dimension", Text(dimension)}}});
}
void DesignAnalyticsCalls::SetCustomDimension03(const std::string& dimension) {
    Take({"SetCustomDimension03", {{"dimension", Text(dimension)}}});
}

// --- the publisher's SDK

void PublisherAnalyticsCalls::Level(const char* event, int level, int attempt, std::optional<int> score) {
    // The score stays in the list even when absent: level 1, attempt 1 and no score for LevelStart
    // reads "LevelStart(1, 1, none)". The argument count is thus the same for each call made here.
    Take({event, {{"level", Number(level)}, {"attempt", Number(attempt)}, {"score", AnalyticsValue::Score(score)}}});
}

void PublisherAnalyticsCalls::Ad(const char* event, const std::string& placement, const std::string& network,
                                 int level) {
    // Shared by the start, click, show and end events of both ad formats; the event name alone
    // tells the formats apart.
    Take({event, {{"placement", Text(placement)}, {"network", Text(network)}, {"level", Number(level)}}});
}

void PublisherAnalyticsCalls::LevelStart(int level, int attempt, std::optional<int> score) {
    Level("LevelStart", level, attempt, score);
}
void PublisherAnalyticsCalls::LevelRestart(int level, int attempt, std::optional<int> score) {
    Level("LevelRestart", level, attempt, score);
}
void PublisherAnalyticsCalls::LevelFail(int level, int attempt, std::optional<int> score) {
    Level("LevelFail", level, attempt, score);
}

void PublisherAnalyticsCalls::LevelComplete(int level, int attempt, std::optional<int> score,
                                            const std::optional<PublisherReward>& reward) {
    // Built apart from Level because the reward follows the score as a fourth argument.
    Take({"LevelComplete",
          {{"level", Number(level)},
           {"attempt", Number(attempt)},
           {"score", AnalyticsValue::Score(score)},
           {"reward", AnalyticsValue::Reward(reward)}}});
}

void PublisherAnalyticsCalls::InterstitialStart(const std::string& placement, const std::string& network, int level) {
    Ad("InterstitialStart", placement, network, level);
}
void PublisherAnalyticsCalls::InterstitialClick(const std::string& placement, const std::string& network, int level) {
    Ad("InterstitialClick", placement, network, level);
}
void PublisherAnalyticsCalls::InterstitialShow(const std::string& placement, const std::string& network, int level) {
    Ad("InterstitialShow", placement, network, level);
}
void PublisherAnalyticsCalls::InterstitialShowFailure(const std::string& placement, const std::string& network,
                                                      int level, PublisherAdErrorType error) {
    // Here the level comes before the error type, while RewardedVideoShowFailure has them the
    // other way round. Each list follows the parameter order of its own operation, so the two
    // cannot share one helper without changing a text form.
    Take({"InterstitialShowFailure",
          {{"placement", Text(placement)},
           {"network", Text(network)},
           {"level", Number(level)},
           {"errorType", Text(ToText(error))}}});
}
void PublisherAnalyticsCalls::InterstitialEnd(const std::string& placement, const std::string& network, int level) {
    Ad("InterstitialEnd", placement, network, level);
}

void PublisherAnalyticsCalls::RewardedVideoStart(const std::string& placement, const std::string& network, int level) {
    Ad("RewardedVideoStart", placement, network, level);
}
void PublisherAnalyticsCalls::RewardedVideoClick(const std::string& placement, const std::string& network, int level) {
    Ad("RewardedVideoClick", placement, network, level);
}
void PublisherAnalyticsCalls::RewardedVideoShow(const std::string& placement, const std::string& network, int level) {
    Ad("RewardedVideoShow", placement, network, level);
}
void PublisherAnalyticsCalls::RewardedVideoShowFailure(const std::string& placement, const std::string& network,
                                                       PublisherAdErrorType error, int level) {
    Take({"RewardedVideoShowFailure",
          {{"placement", Text(placement)},
           {"network", Text(network)},
           {"errorType", Text(ToText(error))},
           {"level", Number(level)}}});
}
void PublisherAnalyticsCalls::RewardedVideoRewardCollected(const std::string& placement,
                                                           const std::optional<PublisherReward>& reward, int level) {
    // This event has no network argument; the reward takes the second place, and reads "none" when
    // absent.
    Take({"RewardedVideoRewardCollected",
          {{"placement", Text(placement)}, {"reward", AnalyticsValue::Reward(reward)}, {"level", Number(level)}}});
}
void PublisherAnalyticsCalls::RewardedVideoEnd(const std::string& placement, const std::string& network, int level) {
    Ad("RewardedVideoEnd", placement, network, level);
}

} // namespace game
