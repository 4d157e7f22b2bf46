/*
 * Stands in for the edition SDK by writing calls to one ordered list and parking callbacks in two
 * queues. A show or fetch never answers inside its own call: Deliver and FinishFetch release the
 * oldest waiting entry, so answers follow request order. Readiness, level switches and parameters
 * come from maps the test fills beforehand.
 */
#include "game/services/sdk/edition_sdk_double.h"

#include <algorithm>

namespace game {

namespace {

// Call texts are matched whole, so this format is part of what a test compares: x 10, y 20, width
// 300, height 50 gives "10 20 300 50".
std::string Describe(const EditionScreenRect& r) {
    return std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.width) + " " +
           std::to_string(r.height);
}

} // namespace

void FakeEditionSdk::ShowAd(const std::string& position, EditionAdCallback onResult) {
    Record("ShowAd " + position);
    // A show without a callback is logged but not held, so Deliver can call what it takes without
    // checking it.
    if (onResult) held_.emplace_back(position, std::move(onResult));
}

bool FakeEditionSdk::IsReady(const std::string& position) {
    Record("IsReady " + position);
    const auto it = ready_.find(position);
    // A position never set counts as not ready; find leaves the map without a new entry.
    return it != ready_.end() && it->second;
}

bool FakeEditionSdk::IsPositionOpenForLevel(const std::string& position, int level) {
    Record("IsPositionOpenForLevel " + position + " " + std::to_string(level));
    const auto it = open_.find({position, level});
    // The default is the reverse of IsReady: with only level 3 switched off, level 4 of the same
    // position still answers true.
    return it == open_.end() || it->second;
}

void FakeEditionSdk::CloseAd(const std::string& position) { Record("CloseAd " + position); }

void FakeEditionSdk::ShowNativeOrPushWhenLoaded(const std::string& position, EditionScreenRect area) {
    Record("ShowNativeOrPushWhenLoaded " + position + " " + Describe(area));
}

void FakeEditionSdk::ShowNative(const std::string& position, EditionScreenRect area) {
    Record("ShowNative " + position + " " + Describe(area));
}

void FakeEditionSdk::RecordStatistic(EditionStatistic statistic) {
    // Must come before the move below, which may empty the strings. The log line leaves out label
    // and attributes.
    Record(statistic.kind + " " + statistic.id);
    statistics_.push_back(std::move(statistic));
}

void FakeEditionSdk::CustomEvent(const std::string& id) { RecordStatistic({"CustomEvent", id, {}, {}}); }

void FakeEditionSdk::CustomEventWithLabel(const std::string& id, const std::string& label) {
    RecordStatistic({"CustomEvent", id, label, {}});
}

void FakeEditionSdk::CustomEventWithAttributes(const std::string& id, const EditionAttributes& attributes) {
    RecordStatistic({"CustomEvent", id, {}, attributes});
}

void FakeEditionSdk::LevelStart(const std::string& level) { RecordStatistic({"LevelStart", level, {}, {}}); }

void FakeEditionSdk::LevelFinish(const std::string& level, const std::string& score) {
    // The level is stored as the id and the score as the label.
    RecordStatistic({"LevelFinish", level, score, {}});
}

void FakeEditionSdk::LevelFail(const std::string& level, const std::string& score) {
    RecordStatistic({"LevelFail", level, score, {}});
}

void FakeEditionSdk::FetchGameParams(int version, std::function<void(bool)> onDone) {
    Record("FetchGameParams " + std::to_string(version));
    // An empty callback is queued too, unlike in ShowAd, so it still counts as a held fetch.
    fetches_.push_back(std::move(onDone));
}

std::string FakeEditionSdk::GetGameParam(const std::string& key) {
    Record("GetGameParam " + key);
    const auto it = params_.find(key);
    return it == params_.end() ? std::string() : it->second;
}

void FakeEditionSdk::ShowWebPage(const std::string& title, const std::string& url) {
    Record("ShowWebPage " + title + " " + url);
}

void FakeEditionSdk::SetIds(std::string userId, std::string appId, std::string acquisitionUserId) {
    userId_ = std::move(userId);
    appId_ = std::move(appId);
    acquisitionUserId_ = std::move(acquisitionUserId);
}

bool FakeEditionSdk::Deliver(EditionAdResult result) {
    if (held_.empty()) return false;
    auto [position, callback] = std::move(held_.front());
    // Removed before the callback runs, since the callback may show another ad and grow the list.
    // With A and B held, if A's callback shows C, then B and C remain.
    held_.erase(held_.begin());
    callback(result, {position});
    return true;
}

bool FakeEditionSdk::FinishFetch(bool success) {
    if (fetches_.empty()) return false;
    std::function<void(bool)> done = std::move(fetches_.front());
    fetches_.erase(fetches_.begin());
    if (done) done(success);
    return true;
}

int FakeEditionSdk::CountCalls(const std::string& call) const {
    // Only the full text matches: "ShowAd" does not count "ShowAd skin_mfzs".
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

std::vector<EditionStatistic> FakeEditionSdk::EventsNamed(const std::string& id) const {
    std::vector<EditionStatistic> out;
    for (const EditionStatistic& s : statistics_)
        if (s.kind == "CustomEvent" && s.id == id) out.push_back(s);
    return out;
}

// Held shows, held fetches and the test's settings stay as they are.
void FakeEditionSdk::ClearRecords() {
    calls_.clear();
    statistics_.clear();
}

} // namespace game
