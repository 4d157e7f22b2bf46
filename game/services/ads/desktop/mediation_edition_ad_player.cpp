/*
 * Adapts edition ad calls to the mediation SDK. Play folds the several callbacks of one show into
 * a single EditionAdResult, collected in a shared PendingShow.
 */
#include "game/services/ads/desktop/mediation_edition_ad_player.h"

#include <memory>
#include <utility>

#include "game/services/sdk/ad_mediation_sdk.h"
#include "game/services/sdk/sdk_services.h"

namespace game {

namespace {

AdFormat FormatOf(EditionAdKind kind) {
    return kind == EditionAdKind::Interstitial ? AdFormat::Interstitial : AdFormat::Rewarded;
}

// One show's answer in the making: the reward comes before the hide.
struct PendingShow {
    EditionAdKind kind;
    bool rewarded = false;
    std::function<void(EditionAdResult)> onResult;

    void Answer(EditionAdResult result) {
        // The callback is moved out and cleared before it runs, so a repeated or re-entrant answer
        // finds nothing to call. The explicit null matters because a moved-from std::function has
        // no specified content.
        if (!onResult) return;
        auto callback = std::move(onResult);
        onResult = nullptr;
        callback(result);
    }
};

} // namespace

bool MediationEditionAdPlayer::IsReady(EditionAdKind kind, const std::string& position) {
    return SdkServices::Mediation().IsAdReady(FormatOf(kind), position);
}

void MediationEditionAdPlayer::Play(EditionAdKind kind, const std::string& position,
                                    std::function<void(EditionAdResult)> onResult) {
    // Shared ownership keeps the state alive after Play returns, as a panel answers much later.
    auto pending = std::make_shared<PendingShow>(PendingShow{kind, false, std::move(onResult)});
    const AdShowRequest request{FormatOf(kind), position, position, position};
    SdkServices::Mediation().ShowAd(request, AdResultCallback([pending](AdResult result, kestrun::AdEventArgs) {
        switch (result) {
        case AdResult::ReceivedReward:
            pending->rewarded = true;
            break;
        case AdResult::Hidden:
            // A rewarded video hidden with rewarded still false gives Failed; an interstitial
            // gives Success without any reward.
            pending->Answer(pending->kind == EditionAdKind::Interstitial || pending->rewarded ? EditionAdResult::Success
                                                                                              : EditionAdResult::Failed);
            break;
        case AdResult::FailedToDisplay:
            pending->Answer(EditionAdResult::NotReady);
            break;
        default:
            break;
        }
    }));
}

} // namespace game
