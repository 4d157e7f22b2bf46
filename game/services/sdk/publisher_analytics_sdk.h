#pragma once
// The publisher's analytics SDK, as far as the game calls it: level start,
// restart, fail and complete, and the ad events of the two video kinds.
//
//   publisher.LevelStart(3, 1, std::nullopt);
//   publisher.InterstitialShow("level_start", "Simulated", 5);
//
// The SDK's level calls also take two level collections, a mission type, a
// mission name and additional data; the game always leaves them out, so
// they are not here. Every ad call goes without additional data.

#include <optional>
#include <string>

namespace game {

// The SDK's ad error kinds: the game reports every failure as Undefined,
// whatever the ad layer's error code.
enum class PublisherAdErrorType { Undefined };

// The SDK's reward record.
struct PublisherReward {
    std::string name;
    std::string type;
    int amount = 0;
};

const char* ToText(PublisherAdErrorType type);

class IPublisherAnalyticsSdk {
public:
    virtual ~IPublisherAnalyticsSdk() = default;

    virtual void LevelStart(int level, int attempt, std::optional<int> score) = 0;
    virtual void LevelRestart(int level, int attempt, std::optional<int> score) = 0;
    virtual void LevelFail(int level, int attempt, std::optional<int> score) = 0;
    virtual void LevelComplete(int level, int attempt, std::optional<int> score,
                               const std::optional<PublisherReward>& reward) = 0;

    virtual void InterstitialStart(const std::string& placement, const std::string& network, int level) = 0;
    virtual void InterstitialClick(const std::string& placement, const std::string& network, int level) = 0;
    virtual void InterstitialShow(const std::string& placement, const std::string& network, int level) = 0;
    virtual void InterstitialShowFailure(const std::string& placement, const std::string& network, int level,
                                         PublisherAdErrorType error) = 0;
    virtual void InterstitialEnd(const std::string& placement, const std::string& network, int level) = 0;

    virtual void RewardedVideoStart(const std::string& placement, const std::string& network, int level) = 0;
    virtual void RewardedVideoClick(const std::string& placement, const std::string& network, int level) = 0;
    virtual void RewardedVideoShow(const std::string& placement, const std::string& network, int level) = 0;
    // The error comes before the level here, as the SDK has it.
    virtual void RewardedVideoShowFailure(const std::string& placement, const std::string& network,
                                          PublisherAdErrorType error, int level) = 0;
    virtual void RewardedVideoRewardCollected(const std::string& placement,
                                              const std::optional<PublisherReward>& reward, int level) = 0;
    virtual void RewardedVideoEnd(const std::string& placement, const std::string& network, int level) = 0;
};

} // namespace game
