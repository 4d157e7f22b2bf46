#pragma once
// The edition SDK's test double: readiness per position, per-level switches,
// ad results held until the test delivers them, every statistic recorded,
// and settable channel, ids and game parameters.
//
//   auto sdk = std::make_shared<FakeEditionSdk>();
//   SdkServices::InstallEdition(sdk);
//   sdk->SetReady("skin_mfzs", true);
//   front->OpenAd("skin_mfzs", reward);        // the show is held
//   sdk->Deliver(EditionAdResult::Success);    // now the oldest held show answers
//   EXPECT_EQ(sdk->Statistics()[0].id, "ad_video_ready");
//
// Calls() lists every call with its arguments ("ShowAd skin_mfzs",
// "CloseAd load_msg", "ShowNativeOrPushWhenLoaded mini_video 0 0 972 544").

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/services/sdk/edition_sdk.h"

namespace game {

struct EditionStatistic {
    // "CustomEvent", "LevelStart", "LevelFinish" or "LevelFail".
    std::string kind;
    std::string id;
    std::string label;
    EditionAttributes attributes;

    friend bool operator==(const EditionStatistic&, const EditionStatistic&) = default;
};

class FakeEditionSdk final : public IEditionSdk,
                             public IEditionAdManager,
                             public IEditionStatistics,
                             public IEditionCoreServices,
                             public IEditionPayServices {
public:
    IEditionAdManager* Ads() override { return hasAdManager_ ? this : nullptr; }
    IEditionStatistics& Statistics() override { return *this; }
    IEditionCoreServices& Core() override { return *this; }
    IEditionPayServices& Pay() override { return *this; }

    void ShowAd(const std::string& position, EditionAdCallback onResult) override;
    bool IsReady(const std::string& position) override;
    bool IsPositionOpenForLevel(const std::string& position, int level) override;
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
    std::string GetGameParam(const std::string& key) override;
    std::string GetChannel() override { return channel_; }
    std::string GetUserId() override { return userId_; }
    std::string GetAppId() override { return appId_; }
    std::string GetAcquisitionUserId() override { return acquisitionUserId_; }
    void ShowPrivacyPolicy() override { Record("ShowPrivacyPolicy"); }
    void ShowUserAgreement() override { Record("ShowUserAgreement"); }
    void ShowFeedback() override { Record("ShowFeedback"); }
    void ShowWebPage(const std::string& title, const std::string& url) override;

    bool IsSupportExit() override { return supportExit_; }
    void ShowExitDialog() override { Record("ShowExitDialog"); }
    void ShowMoreGames() override { Record("ShowMoreGames"); }

    // --- the test's side
    void SetHasAdManager(bool has) { hasAdManager_ = has; }
    void SetReady(const std::string& position, bool ready) { ready_[position] = ready; }
    // Positions are switched on for every level unless switched off here.
    void SetOpenForLevel(const std::string& position, int level, bool open) { open_[{position, level}] = open; }
    void SetChannel(std::string channel) { channel_ = std::move(channel); }
    void SetIds(std::string userId, std::string appId, std::string acquisitionUserId);
    void SetGameParam(const std::string& key, std::string value) { params_[key] = std::move(value); }
    void SetSupportExit(bool support) { supportExit_ = support; }

    // Shows with a callback wait here, oldest first.
    int HeldShows() const { return static_cast<int>(held_.size()); }
    const std::string& HeldPosition(int index = 0) const { return held_.at(static_cast<size_t>(index)).first; }
    // The oldest held show answers; false when none is held.
    bool Deliver(EditionAdResult result);
    // Fetches wait here; the oldest one ends.
    int HeldFetches() const { return static_cast<int>(fetches_.size()); }
    bool FinishFetch(bool success);

    const std::vector<std::string>& Calls() const { return calls_; }
    int CountCalls(const std::string& call) const;
    const std::vector<EditionStatistic>& RecordedStatistics() const { return statistics_; }
    // The custom events with this id, in order.
    std::vector<EditionStatistic> EventsNamed(const std::string& id) const;
    void ClearRecords();

private:
    void Record(std::string call) { calls_.push_back(std::move(call)); }
    void RecordStatistic(EditionStatistic statistic);

    bool hasAdManager_ = true;
    bool supportExit_ = false;
    std::map<std::string, bool> ready_;
    std::map<std::pair<std::string, int>, bool> open_;
    std::map<std::string, std::string> params_;
    std::string channel_;
    std::string userId_;
    std::string appId_;
    std::string acquisitionUserId_ = "default";
    std::vector<std::pair<std::string, EditionAdCallback>> held_;
    std::vector<std::function<void(bool)>> fetches_;
    std::vector<std::string> calls_;
    std::vector<EditionStatistic> statistics_;
};

} // namespace game
