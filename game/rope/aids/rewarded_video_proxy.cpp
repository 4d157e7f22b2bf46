/*
 * Holds the one registered provider and forwards each request to it, or answers false on the spot
 * when none is set.
 */
#include "game/rope/aids/rewarded_video_proxy.h"

#include "engine/core/diagnostics/debug.h"

namespace game {

namespace {
// Not owned: whoever registers an object must clear it before destroying it.
IRewardedVideos* current = nullptr;
}

void RewardedVideoProxy::Set(IRewardedVideos* videos) { current = videos; }

IRewardedVideos* RewardedVideoProxy::Current() { return current; }

void RewardedVideoProxy::ShowRV(std::function<void(bool)> onEnded, const std::string& placement) {
    if (current == nullptr) {
        engine::Debug::LogWarning("No rewarded videos are available; \"" + placement + "\" rewards nothing.");
        if (onEnded) onEnded(false);
        return;
    }
    current->ShowRV(std::move(onEnded), placement);
}

} // namespace game
