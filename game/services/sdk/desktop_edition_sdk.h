#pragma once
// The desktop's edition SDK: no publisher SDK exists on the desktop, so it
// logs what it would do ("DESKTOP SDK: ...") and answers at once. Its ads
// are played by the desktop ad player installed in DesktopEditionAds (the ad
// layer's desktop stand-in, connected by the app); without one nothing is
// ready and a show answers NotReady at once.
//
//   DesktopEditionAds::SetPlayer(std::make_shared<MyDesktopPlayer>());
//   SdkServices::Edition().Ads()->ShowAd("skin_mfzs", onResult);   // played by MyDesktopPlayer
//
// Channel "desktop", every position switched on for every level, no exit
// dialog of its own, no edition server (a parameter fetch fails).

#include <functional>
#include <memory>
#include <string>

#include "game/services/sdk/edition_sdk.h"

namespace game {

enum class EditionAdKind { Rewarded, Interstitial };

// The kind of a position shown through ShowAd: the edition's interstitial
// positions ("game_win", "game_fail", "activity_win", "exit_game") are
// interstitials, every other one a rewarded video.
EditionAdKind EditionAdKindOf(const std::string& position);

// Plays a desktop ad: the seam between the desktop edition SDK and the ad
// layer's desktop stand-in.
class IDesktopEditionAdPlayer {
public:
    virtual ~IDesktopEditionAdPlayer() = default;
    virtual bool IsReady(EditionAdKind kind, const std::string& position) = 0;
    // onResult runs once, at once or later: Success when the ad was watched
    // to its end (an interstitial: closed), Failed when it was left early,
    // NotReady when nothing could be shown.
    virtual void Play(EditionAdKind kind, const std::string& position, std::function<void(EditionAdResult)> onResult) = 0;
};

// Where the desktop edition SDK finds its player; the engine reset forgets it.
class DesktopEditionAds {
public:
    DesktopEditionAds() = delete;
    static void SetPlayer(std::shared_ptr<IDesktopEditionAdPlayer> player);
    static IDesktopEditionAdPlayer* Player();
};

class DesktopEditionSdk final : public IEditionSdk,
                                public IEditionAdManager,
                                public IEditionStatistics,
                                public IEditionCoreServices,
                                public IEditionPayServices {
public:
    IEditionAdManager* Ads() override { return this; }
    IEditionStatistics& Statistics() override { return *this; }
    IEditionCoreServices& Core() override { return *this; }
    IEditionPayServices& Pay() override { return *this; }

    void ShowAd(const std::string& position, EditionAdCallback onResult) override;
    bool IsReady(const std::string& position) override;
    bool IsPositionOpenForLevel(const std::string&, int) override { return true; }
    void CloseAd(const std::string& position) override;
    void ShowNativeOrPushWhenLoaded(const std::string& position, EditionScreenRect area) override;
    void ShowNative(const std::string& position, EditionScreenRect area) override;

    void CustomEvent(const std::string& id) override;
    void CustomEventWithLabel(const std::string& id, const std::string& label) override;
    void CustomEventWithAttributes(const std::string& id, const EditionAttributes& attributes) override;
    void LevelStart(const std::string& level) override;
    void LevelFinish(const std::string& level, const std::string& score) override;
    void LevelFail(const std::string& level, const std::string& score) override;

    void FetchGameParams(int version, std::function<void(bool)> onDone) override;
    std::string GetGameParam(const std::string&) override { return {}; }
    std::string GetChannel() override { return "desktop"; }
    std::string GetUserId() override { return "desktop-user"; }
    std::string GetAppId() override { return "desktop-app"; }
    std::string GetAcquisitionUserId() override { return "default"; }
    void ShowPrivacyPolicy() override;
    void ShowUserAgreement() override;
    void ShowFeedback() override;
    void ShowWebPage(const std::string& title, const std::string& url) override;

    bool IsSupportExit() override { return false; }
    void ShowExitDialog() override;
    void ShowMoreGames() override;
};

} // namespace game
