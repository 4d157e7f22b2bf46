/*
 * Builds the developer-console options for the ad settings over variables that Configure supplies.
 * The options hold no setting themselves: their getters and setters go back through this object to
 * the variable it holds at that moment, so a later Configure also redirects options already handed
 * out.
 */
#include "game/services/remote/states/vorn_ad_remote_config_data.h"

namespace game {

namespace {

constexpr const char* kCategory = "Remote Ads";

// T comes first because callers name it, while the getter and setter types are deduced from the
// lambdas.
template <class T, class Getter, class Setter>
std::shared_ptr<kestrun::ConsoleOptionDefinition> Option(const char* name, Getter get, Setter set) {
    auto option = std::make_shared<kestrun::ConsoleOption<T>>(get, set);
    option->Name = name;
    option->Category = kCategory;
    return option;
}

} // namespace

// Three parameters share the float type, so two swapped arguments would compile and show one
// setting under another's name. Null pointers are accepted.
void VornAdRemoteConfigData::Configure(Variable<float> adFreeDuration, Variable<float> rewardVideoInterstitialTimer,
                                       Variable<float> firstLaunchAdFreeDuration, Variable<int> minLevelIndex,
                                       Variable<bool> bannersEnabled) {
    adFreeDuration_ = std::move(adFreeDuration);
    rewardVideoInterstitialTimer_ = std::move(rewardVideoInterstitialTimer);
    firstLaunchAdFreeDuration_ = std::move(firstLaunchAdFreeDuration);
    minLevelIndex_ = std::move(minLevelIndex);
    bannersEnabled_ = std::move(bannersEnabled);
}

// A call builds new option objects. Their lambdas capture this, so the container has to outlive
// them.
std::vector<std::shared_ptr<kestrun::ConsoleOptionDefinition>> VornAdRemoteConfigData::Options() {
    return {
        Option<float>("MinInterstitialInterval", [this] { return MinInterstitialInterval(); },
                      [this](float value) { SetMinInterstitialInterval(value); }),
        Option<float>("RVInterstitialTimer", [this] { return RVInterstitialTimer(); },
                      [this](float value) { SetRVInterstitialTimer(value); }),
        Option<float>("InterstitialStartTimer", [this] { return InterstitialStartTimer(); },
                      [this](float value) { SetInterstitialStartTimer(value); }),
        Option<int>("InterstitialStartLevel", [this] { return InterstitialStartLevel(); },
                    [this](int value) { SetInterstitialStartLevel(value); }),
        Option<bool>("BannersDisabled", [this] { return BannersDisabled(); },
                     [this](bool value) { SetBannersDisabled(value); }),
    };
}

} // namespace game
