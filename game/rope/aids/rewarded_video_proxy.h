#pragma once
// Rewarded videos as the rope aids ask for them: one request, one result.
//
//   RewardedVideoProxy::ShowRV([this](bool success) { ... }, "RV_Request_Rope_Halo_Ingame");
//
// The ad layer belongs to the start-up side of the game, which registers an
// IRewardedVideos here (tests register a double). Unset, every request ends
// at once without a reward, so no aid is ever granted for free. The engine
// reset clears it.

#include <functional>
#include <string>

namespace game {

class IRewardedVideos {
public:
    virtual ~IRewardedVideos() = default;
    // onEnded runs once: true only when the video was watched to its reward.
    virtual void ShowRV(std::function<void(bool)> onEnded, const std::string& placement) = 0;
};

class RewardedVideoProxy {
public:
    static void Set(IRewardedVideos* videos);
    static IRewardedVideos* Current();
    static void ShowRV(std::function<void(bool)> onEnded, const std::string& placement);
    static void Reset() { Set(nullptr); }
};

} // namespace game
