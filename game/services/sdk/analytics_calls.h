#pragma once
// The analytics SDKs' operations as plain records, so that the test doubles
// and the desktop's event file see one form of every call:
//
//   publisher.LevelComplete(3, 1, 12, PublisherReward{"Gem", "Currency", 5});
//   // -> AnalyticsCall{"LevelComplete", {level 3, attempt 1, score 12, reward {Gem, Currency, 5}}}
//   // call.Text() == "LevelComplete(3, 1, 12, {Gem, Currency, 5})"
//
// DesignAnalyticsCalls and PublisherAnalyticsCalls turn each event
// operation of their SDK into one call handed to Take; a double or a
// stand-in implements Take (and the design SDK's start-up operations).
// An absent value reads "none" in the text form.

#include <string>
#include <vector>

#include "game/services/sdk/analytics_sdk.h"
#include "game/services/sdk/publisher_analytics_sdk.h"

namespace game {

struct AnalyticsArgument;

struct AnalyticsValue {
    enum class Kind { None, Number, Text, Record };
    Kind kind = Kind::None;
    long long number = 0;
    std::string text;
    std::vector<AnalyticsArgument> record;

    static AnalyticsValue Number(long long value);
    static AnalyticsValue Text(std::string value);
    static AnalyticsValue Record(std::vector<AnalyticsArgument> fields);
    static AnalyticsValue Reward(const std::optional<PublisherReward>& reward);
    static AnalyticsValue Score(std::optional<int> score);
};

struct AnalyticsArgument {
    std::string name;
    AnalyticsValue value;
};

struct AnalyticsCall {
    std::string event;
    std::vector<AnalyticsArgument> arguments;

    // "Event(a, b, c)", arguments in order.
    std::string Text() const;
};

class DesignAnalyticsCalls : public IAnalyticsSdk {
public:
    void NewDesignEvent(const std::string& eventName) override;
    void NewProgressionEvent(GAProgressionStatus status, const std::string& progression) override;
    void NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdkName,
                    const std::string& placement) override;
    void SetCustomDimension01(const std::string& dimension) override;
    void SetCustomDimension02(const std::string& dimension) override;
    void SetCustomDimension03(const std::string& dimension) override;

protected:
    virtual void Take(const AnalyticsCall& call) = 0;
};

class PublisherAnalyticsCalls : public IPublisherAnalyticsSdk {
public:
    void LevelStart(int level, int attempt, std::optional<int> score) override;
    void LevelRestart(int level, int attempt, std::optional<int> score) override;
    void LevelFail(int level, int attempt, std::optional<int> score) override;
    void LevelComplete(int level, int attempt, std::optional<int> score,
                       const std::optional<PublisherReward>& reward) override;

    void InterstitialStart(const std::string& placement, const std::string& network, int level) override;
    void InterstitialClick(const std::string& placement, const std::string& network, int level) override;
    void InterstitialShow(const std::string& placement, const std::string& network, int level) override;
    void InterstitialShowFailure(const std::string& placement, const std::string& network, int level,
                                 PublisherAdErrorType error) override;
    void InterstitialEnd(const std::string& placement, const std::string& network, int level) override;

    void RewardedVideoStart(const std::string& placement, const std::string& network, int level) override;
    void RewardedVideoClick(const std::string& placement, const std::string& network, int level) override;
    void RewardedVideoShow(const std::string& placement, const std::string& network, int level) override;
    void RewardedVideoShowFailure(const std::string& placement, const std::string& network,
                                  PublisherAdErrorType error, int level) override;
    void RewardedVideoRewardCollected(const std::string& placement, const std::optional<PublisherReward>& reward,
                                      int level) override;
    void RewardedVideoEnd(const std::string& placement, const std::string& network, int level) override;

protected:
    virtual void Take(const AnalyticsCall& call) = 0;

private:
    void Level(const char* event, int level, int attempt, std::optional<int> score);
    void Ad(const char* event, const std::string& placement, const std::string& network, int level);
};

} // namespace game
