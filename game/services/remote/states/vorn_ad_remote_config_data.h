#pragma once
// The five remote ad settings as the developer console shows them: one
// option each, reading and writing the variables themselves, so an edit
// reaches the ad rules at once. BannersDisabled is the inverse of the
// banners-enabled variable both ways.
//
//   MinInterstitialInterval (float)   the ad-free duration
//   RVInterstitialTimer (float)       the gap after a rewarded video
//   InterstitialStartTimer (float)    the first-launch duration
//   InterstitialStartLevel (int)      the first level index with interstitials
//   BannersDisabled (bool)            not banners-enabled
//
// A variable that is missing reads as 0 or false, and a write to it is dropped.

#include <memory>
#include <string>
#include <vector>

#include "framework/variables/core/variable.h"
#include "game/services/remote/console/developer_console.h"

namespace game {

class VornAdRemoteConfigData final : public IConsoleOptionContainer {
public:
    template <class T>
    using Variable = std::shared_ptr<kestrun::IVariable<T>>;

    void Configure(Variable<float> adFreeDuration, Variable<float> rewardVideoInterstitialTimer,
                   Variable<float> firstLaunchAdFreeDuration, Variable<int> minLevelIndex,
                   Variable<bool> bannersEnabled);

    float MinInterstitialInterval() const { return Read(adFreeDuration_); }
    void SetMinInterstitialInterval(float value) { Write(adFreeDuration_, value); }
    float RVInterstitialTimer() const { return Read(rewardVideoInterstitialTimer_); }
    void SetRVInterstitialTimer(float value) { Write(rewardVideoInterstitialTimer_, value); }
    float InterstitialStartTimer() const { return Read(firstLaunchAdFreeDuration_); }
    void SetInterstitialStartTimer(float value) { Write(firstLaunchAdFreeDuration_, value); }
    int InterstitialStartLevel() const { return Read(minLevelIndex_); }
    void SetInterstitialStartLevel(int value) { Write(minLevelIndex_, value); }
    bool BannersDisabled() const { return !Read(bannersEnabled_); }
    void SetBannersDisabled(bool value) { Write(bannersEnabled_, !value); }

    std::string ContainerName() const override { return "VornAdRemoteConfigData"; }
    std::vector<std::shared_ptr<kestrun::ConsoleOptionDefinition>> Options() override;

private:
    template <class T>
    static T Read(const Variable<T>& variable) {
        return variable ? variable->Value() : T{};
    }
    template <class T>
    static void Write(const Variable<T>& variable, T value) {
        if (variable) variable->SetValue(value);
    }

    Variable<float> adFreeDuration_, rewardVideoInterstitialTimer_, firstLaunchAdFreeDuration_;
    Variable<int> minLevelIndex_;
    Variable<bool> bannersEnabled_;
};

} // namespace game
