#pragma once
// Plays the desktop edition SDK's ads through the installed mediation SDK,
// so the edition front's videos are the same simulated ads (panel, answer)
// as the ad layer's.
//
//   DesktopEditionAds::SetPlayer(std::make_shared<MediationEditionAdPlayer>());
//
// An edition position is the mediation request's unit, placement and tag.
// The mediation SDK answers each show once; that answer becomes the
// edition's result: hidden after a reward (an interstitial: hidden) is
// Success, hidden without one Failed, failed to display NotReady.

#include "game/services/sdk/desktop_edition_sdk.h"

namespace game {

class MediationEditionAdPlayer final : public IDesktopEditionAdPlayer {
public:
    bool IsReady(EditionAdKind kind, const std::string& position) override;
    void Play(EditionAdKind kind, const std::string& position, std::function<void(EditionAdResult)> onResult) override;
};

} // namespace game
