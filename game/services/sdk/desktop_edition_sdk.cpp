/*
 * Stands in for the edition's SDK on the desktop: most operations only write a log line, while ads
 * go to a player installed through DesktopEditionAds. That player is one shared slot for the whole
 * program, so a change affects every DesktopEditionSdk at once. Without a player, ads answer
 * NotReady.
 */
#include "game/services/sdk/desktop_edition_sdk.h"

#include <utility>

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/base/reset_hook.h"

namespace game {

namespace {

// The slot is a static inside a function, so it is built on first use and does not depend on the
// start-up order of other globals.
std::shared_ptr<IDesktopEditionAdPlayer>& InstalledPlayer() {
    static std::shared_ptr<IDesktopEditionAdPlayer> player;
    return player;
}

void ForgetPlayer() { InstalledPlayer() = nullptr; }

void Say(const std::string& text) { engine::Debug::Log("DESKTOP SDK: " + text); }

std::string Describe(const EditionScreenRect& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height) + " at (" + std::to_string(r.x) + ", " +
           std::to_string(r.y) + ")";
}

} // namespace

// Only the four listed positions are interstitials, matched exactly and with case. Any other text,
// even an empty one, counts as Rewarded.
EditionAdKind EditionAdKindOf(const std::string& position) {
    for (const char* interstitial : {"game_win", "game_fail", "activity_win", "exit_game"})
        if (position == interstitial) return EditionAdKind::Interstitial;
    return EditionAdKind::Rewarded;
}

void DesktopEditionAds::SetPlayer(std::shared_ptr<IDesktopEditionAdPlayer> player) {
    // Registers ForgetPlayer as a reset hook, so that a reset can empty the slot and release the
    // player.
    kestrun::AddResetHookOnce<&ForgetPlayer>();
    InstalledPlayer() = std::move(player);
}

// The pointer does not own the player: it may dangle once SetPlayer or ForgetPlayer replaces the
// shared one, so fetch it anew for each use.
IDesktopEditionAdPlayer* DesktopEditionAds::Player() { return InstalledPlayer().get(); }

// --- ads

void DesktopEditionSdk::ShowAd(const std::string& position, EditionAdCallback onResult) {
    // Without a callback nobody waits for a result, so the player is not asked at all and the ad
    // is only logged.
    if (!onResult) {
        Say("edition ad " + position + " shown");
        return;
    }
    IDesktopEditionAdPlayer* player = DesktopEditionAds::Player();
    if (player == nullptr) {
        Say("edition ad " + position + ": no desktop ad player, not ready");
        onResult(EditionAdResult::NotReady, {position});
        return;
    }
    // The lambda holds its own copies of the position and the callback, because the player may
    // answer after ShowAd has returned and the caller's string is gone.
    player->Play(EditionAdKindOf(position), position,
                 [position, onResult = std::move(onResult)](EditionAdResult result) { onResult(result, {position}); });
}

bool DesktopEditionSdk::IsReady(const std::string& position) {
    IDesktopEditionAdPlayer* player = DesktopEditionAds::Player();
    // The null test comes first, so with no player the answer is false.
    return player != nullptr && player->IsReady(EditionAdKindOf(position), position);
}

void DesktopEditionSdk::CloseAd(const std::string& position) { Say("edition ad " + position + " closed"); }

void DesktopEditionSdk::ShowNativeOrPushWhenLoaded(const std::string& position, EditionScreenRect area) {
    Say("edition view " + position + " in " + Describe(area));
}

void DesktopEditionSdk::ShowNative(const std::string& position, EditionScreenRect area) {
    Say("edition native view " + position + " in " + Describe(area));
}

// --- statistics

void DesktopEditionSdk::CustomEvent(const std::string& id) { Say("statistic " + id); }

void DesktopEditionSdk::CustomEventWithLabel(const std::string& id, const std::string& label) {
    Say("statistic " + id + " (" + label + ")");
}

void DesktopEditionSdk::CustomEventWithAttributes(const std::string& id, const EditionAttributes& attributes) {
    std::string text = "statistic " + id;
    // Each pair adds " name=value": id "shop" with item=rope reads "statistic shop item=rope".
    for (const auto& [name, value] : attributes) text += " " + name + "=" + value;
    Say(text);
}

void DesktopEditionSdk::LevelStart(const std::string& level) { Say("level start " + level); }
void DesktopEditionSdk::LevelFinish(const std::string& level, const std::string&) { Say("level finish " + level); }
void DesktopEditionSdk::LevelFail(const std::string& level, const std::string&) { Say("level fail " + level); }

// --- core and pay services

void DesktopEditionSdk::FetchGameParams(int version, std::function<void(bool)> onDone) {
    Say("no edition server on the desktop; the game parameters of version " + std::to_string(version) +
        " were not fetched");
    // The fetch is answered with false before the method returns. The test is needed because
    // calling an empty std::function throws.
    if (onDone) onDone(false);
}

void DesktopEditionSdk::ShowPrivacyPolicy() { Say("privacy policy"); }
void DesktopEditionSdk::ShowUserAgreement() { Say("user agreement"); }
void DesktopEditionSdk::ShowFeedback() { Say("user feedback"); }
void DesktopEditionSdk::ShowWebPage(const std::string& title, const std::string& url) {
    Say("web page " + title + ": " + url);
}
void DesktopEditionSdk::ShowExitDialog() { Say("no exit dialog of the channel"); }
void DesktopEditionSdk::ShowMoreGames() { Say("more games"); }

} // namespace game
