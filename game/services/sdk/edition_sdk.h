#pragma once
// The edition publisher's SDK, as the edition layer calls it: four managers,
// each one process-wide instance that the SDK provides (on the phone through
// its Java bridge). Its callbacks arrive on the engine's main thread.
//
//   IEditionSdk& sdk = SdkServices::Edition();
//   if (IEditionAdManager* ads = sdk.Ads(); ads != nullptr && ads->IsReady("skin_mfzs"))
//       ads->ShowAd("skin_mfzs", [](EditionAdResult result, const EditionAdParams&) { ... });
//   sdk.Statistics().CustomEvent("app_home_show");
//
// The ad manager may be missing (null); the other three are always there.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// What became of one ad, as the SDK reports it (the numbers are the SDK's).
enum class EditionAdResult : int { NotReady = -1, Success = 0, Failed = 1 };

// The record the SDK hands back with a result; the edition front ignores it.
struct EditionAdParams {
    std::string position;
};

using EditionAdCallback = std::function<void(EditionAdResult, const EditionAdParams&)>;

// A screen rectangle in pixels: x and y of its lower-left corner.
struct EditionScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const EditionScreenRect&, const EditionScreenRect&) = default;
};

// Statistic attributes, text to text, in the order they were built.
using EditionAttributes = std::vector<std::pair<std::string, std::string>>;

class IEditionAdManager {
public:
    virtual ~IEditionAdManager() = default;

    // The SDK calls onResult once, later; an empty callback (the banner) is
    // never called.
    virtual void ShowAd(const std::string& position, EditionAdCallback onResult) = 0;
    virtual bool IsReady(const std::string& position) = 0;
    // Whether the SDK's configuration switches the position on for a level.
    virtual bool IsPositionOpenForLevel(const std::string& position, int level) = 0;
    virtual void CloseAd(const std::string& position) = 0;
    // A native or push view inside the rectangle, once it has loaded.
    virtual void ShowNativeOrPushWhenLoaded(const std::string& position, EditionScreenRect area) = 0;
    virtual void ShowNative(const std::string& position, EditionScreenRect area) = 0;
};

class IEditionStatistics {
public:
    virtual ~IEditionStatistics() = default;

    virtual void CustomEvent(const std::string& id) = 0;
    virtual void CustomEventWithLabel(const std::string& id, const std::string& label) = 0;
    virtual void CustomEventWithAttributes(const std::string& id, const EditionAttributes& attributes) = 0;
    // The level number as decimal text; finish and fail also take a score.
    virtual void LevelStart(const std::string& level) = 0;
    virtual void LevelFinish(const std::string& level, const std::string& score) = 0;
    virtual void LevelFail(const std::string& level, const std::string& score) = 0;
};

class IEditionCoreServices {
public:
    virtual ~IEditionCoreServices() = default;

    // Fetches the edition server's game parameters for a version; onDone
    // runs once, later, with whether it worked.
    virtual void FetchGameParams(int version, std::function<void(bool success)> onDone) = 0;
    // One fetched parameter as text; empty when unknown.
    virtual std::string GetGameParam(const std::string& key) = 0;
    virtual std::string GetChannel() = 0;
    virtual std::string GetUserId() = 0;
    virtual std::string GetAppId() = 0;
    virtual std::string GetAcquisitionUserId() = 0;
    // The publisher's documents and pages, in the SDK's own views.
    virtual void ShowPrivacyPolicy() = 0;
    virtual void ShowUserAgreement() = 0;
    virtual void ShowFeedback() = 0;
    virtual void ShowWebPage(const std::string& title, const std::string& url) = 0;
};

// The pay services' platform interface.
class IEditionPayServices {
public:
    virtual ~IEditionPayServices() = default;

    // The channel brings its own exit dialog.
    virtual bool IsSupportExit() = 0;
    virtual void ShowExitDialog() = 0;
    virtual void ShowMoreGames() = 0;
};

class IEditionSdk {
public:
    virtual ~IEditionSdk() = default;

    // Null when the SDK has no ad manager.
    virtual IEditionAdManager* Ads() = 0;
    virtual IEditionStatistics& Statistics() = 0;
    virtual IEditionCoreServices& Core() = 0;
    virtual IEditionPayServices& Pay() = 0;
};

} // namespace game
