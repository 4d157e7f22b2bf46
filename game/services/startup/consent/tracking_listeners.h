#pragma once
// The listeners that hear the platform's tracking-authorisation answer
// through the analytics SDK:
//
//   GameAnalyticsSOATTListener  a data asset wired by InitializeGameAnalytics:
//       logs "Game Analytics ATT: <answer>" and "Game Analytics IOS
//       Initialization", sets the answer's bool in the start-up blackboard to
//       true (created when missing; nothing without the key or the
//       blackboard), starts the analytics SDK (where consent allows) and
//       reports the process finished
//   GameAnalyticsATTListener    a scene component: logs the answer word and
//       starts the analytics SDK (where consent allows)
//
// The answer words: "Not determined", "Restricted", "Denied", "Authorized".
//
//   {"type": "GameAnalyticsSOATTListener", "fields": {"_authorizedCVK": "startup/keys/AttAuthorized"}}

#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/variables/core/variable_blackboard.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/services/sdk/analytics_sdk.h"

namespace game {

class InitializeProcess;

class GameAnalyticsSOATTListener : public engine::DataAsset, public ITrackingAuthorizationListener {
public:
    // Set by InitializeGameAnalytics before the platform can answer.
    engine::Ref<InitializeProcess> Process;
    engine::InterfaceRef<kestrun::IVariableBlackboard> RuntimeInitializerBlackboard;

    void OnTrackingNotDetermined() override;
    void OnTrackingRestricted() override;
    void OnTrackingDenied() override;
    void OnTrackingAuthorized() override;

    // --- authored settings, for content made in code
    void SetAnswerKeys(kestrun::boolCVK* notDetermined, kestrun::boolCVK* restricted, kestrun::boolCVK* denied,
                       kestrun::boolCVK* authorized);

    static void Describe(engine::TypeBuilder<GameAnalyticsSOATTListener>& t);

private:
    void Answer(const char* word, const engine::Ref<kestrun::boolCVK>& key);

    engine::Ref<kestrun::boolCVK> notDeterminedCVK_;
    engine::Ref<kestrun::boolCVK> restrictedCVK_;
    engine::Ref<kestrun::boolCVK> deniedCVK_;
    engine::Ref<kestrun::boolCVK> authorizedCVK_;
};

class GameAnalyticsATTListener : public engine::Component, public ITrackingAuthorizationListener {
public:
    void OnTrackingNotDetermined() override { Answer("Not determined"); }
    void OnTrackingRestricted() override { Answer("Restricted"); }
    void OnTrackingDenied() override { Answer("Denied"); }
    void OnTrackingAuthorized() override { Answer("Authorized"); }

    static void Describe(engine::TypeBuilder<GameAnalyticsATTListener>& t) { t.Base<engine::Component>(); }

private:
    void Answer(const char* word);
};

} // namespace game
