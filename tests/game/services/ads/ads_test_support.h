/*
 * Builds a small ad world in memory, where the signals, variables and operator are made in code.
 * AdWorld installs the consent double, puts the variables on the actor's blackboard and listens to
 * the result signals; its Make methods then return handlers wired to those same objects. A test
 * enters a handler with the actor, raises a request or makes the fake operator answer, and reads
 * the outcome from the results and payloads. Handlers are not entered here, so options can still
 * be set before CheckoutEnter. Time moves only when a test steps frames.
 */
#pragma once
// What the ad tests share: an ad host actor with its blackboard and the ad
// keys, the request and result signals made in code, a rewarded handler
// with a fake operator, and a record of every result raised.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/boxed.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/services/ads/handlers/video_ad_handlers.h"
#include "game/services/ads/operators/fake_ad_operator.h"
#include "game/services/sdk/sdk_doubles.h"
#include "game/services/sdk/sdk_services.h"

namespace game::test {

using Lines = std::vector<std::string>;

// At this length 60 frames make about one second. The sum is in floats, so tests of a delay step a
// little past it, such as 61 frames for 1 s.
inline constexpr float kAdFrame = 1.0f / 60.0f;

// Runs whole engine frames, so whatever is active in the scene advances, not just the handler
// under test. Zero frames does nothing.
inline void StepAdFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine::Application::Step(kAdFrame);
}

// Makes a new key asset on each call, with the id as both its own ID and its name. Keep the
// returned pointer to reach the variable again.
template <class Key>
Key* MakeKey(const std::string& id) {
    auto* key = engine::DataAsset::Create<Key>();
    key->SetOwnID(id);
    key->SetName(id);
    return key;
}

// The name given here becomes the first word of each line in AdWorld's results, so changing it
// breaks the expected texts of the tests.
inline kestrun::AdEventSignalContainer* ResultSignal(const std::string& name) {
    auto* signal = engine::DataAsset::Create<kestrun::AdEventSignalContainer>();
    signal->SetName(name);
    return signal;
}

// An ad host actor, its blackboard holding the ready, being-displayed and
// level variables, the consent SDK double (no consent rules), and a log of
// every result signal raised ("Hidden RV_Placement").
struct AdWorld {
    std::shared_ptr<FakeConsentSdk> consent = std::make_shared<FakeConsentSdk>();
    // Members are initialized in the order they are declared: the host has to come before the
    // actor and the board, which are added to it.
    engine::SceneObject* host = engine::SceneObject::Create("Ads");
    kestrun::MonoActor* actor = host->AddComponent<kestrun::MonoActor>();
    kestrun::VariableBlackboard* board = host->AddComponent<kestrun::VariableBlackboard>();
    kestrun::boolCVK* isReady = MakeKey<kestrun::boolCVK>("IsRewardedReady");
    kestrun::boolCVK* isBeingDisplayed = MakeKey<kestrun::boolCVK>("IsRewardedBeingDisplayed");
    kestrun::intCVK* levelIndex = MakeKey<kestrun::intCVK>("CurrentLevelIndex");
    kestrun::GenericKey* unit = engine::DataAsset::Create<kestrun::GenericKey>();
    kestrun::AdRequestSignalContainer* request = engine::DataAsset::Create<kestrun::AdRequestSignalContainer>();
    kestrun::AdEventSignalContainer* attempt = ResultSignal("Attempt");
    kestrun::AdEventSignalContainer* loaded = ResultSignal("Loaded");
    kestrun::AdEventSignalContainer* loadFailed = ResultSignal("LoadFailed");
    kestrun::AdEventSignalContainer* clicked = ResultSignal("Clicked");
    kestrun::AdEventSignalContainer* failedToDisplay = ResultSignal("FailedToDisplay");
    kestrun::AdEventSignalContainer* displayed = ResultSignal("Displayed");
    kestrun::AdEventSignalContainer* hidden = ResultSignal("Hidden");
    kestrun::AdEventSignalContainer* reward = ResultSignal("ReceivedReward");
    // Filled together, one entry each per raised signal, so results[i] and payloads[i] describe
    // the same raise.
    Lines results;
    std::vector<kestrun::AdEventArgs> payloads;

    AdWorld() {
        // Installed before a test can enter a handler or state, and kept in a field too, so a test
        // can change the user's status or consent later on.
        SdkServices::InstallConsent(consent);
        consent->SetUserStatus(ConsentUserStatus::NotApplicable);
        actor->SetBlackboard(board);
        board->SetValueOrCreateNewAndSet(*isReady, engine::Boxed::Of(false));
        board->SetValueOrCreateNewAndSet(*isBeingDisplayed, engine::Boxed::Of(false));
        // The handler tests expect the operator to see this 4.
        board->SetValueOrCreateNewAndSet(*levelIndex, engine::Boxed::Of(4));
        unit->SetID("android-rewarded-unit");
        // Each listener holds its own signal pointer and the address of this world. The signals
        // write into the world's lists, so it must stay at one address while they can be raised.
        for (kestrun::AdEventSignalContainer* signal :
             {attempt, loaded, loadFailed, clicked, failedToDisplay, displayed, hidden, reward})
            signal->Register(kestrun::Action<kestrun::AdEventArgs>([this, signal](kestrun::AdEventArgs args) {
                results.push_back(signal->name() + " " + args.Placement);
                payloads.push_back(args);
            }));
    }

    // A handler of kind H on its own object, its fields pointing at this world.
    template <class H>
    H* MakeVideoHandler(std::shared_ptr<IKestrunVornAdOperator> adOperator) {
        // The object takes its name from the handler's type, which tells handlers of different
        // kinds apart in the scene.
        auto* handler = engine::SceneObject::Create(std::string(engine::TypeNames::Of(typeid(H))))->AddComponent<H>();
        handler->SetShowRequest(request);
        handler->SetResultSignals(attempt, loaded, loadFailed, clicked);
        handler->SetDisplaySignals(failedToDisplay, displayed, hidden);
        // Only the second unit is supplied; its ID is the one the tests expect at the operator and
        // in the test button's payload.
        handler->SetAdUnits(nullptr, unit);
        handler->IsReady().Key = isReady;
        handler->IsBeingDisplayed().Key = isBeingDisplayed;
        handler->CurrentLevelIndex().Key = levelIndex;
        handler->SetAdOperator(std::move(adOperator));
        return handler;
    }
    // A rewarded handler needs one signal more than the shared wiring gives, so it is added after
    // MakeVideoHandler. The base type is returned because the tests use nothing more specific.
    BaseVornRewardedVideoAdHandler* MakeRewardedHandler(std::shared_ptr<IKestrunVornAdOperator> adOperator) {
        auto* handler = MakeVideoHandler<VornKitRewardedAdHandler>(std::move(adOperator));
        handler->SetRewardSignal(reward);
        return handler;
    }

    // Reads the stored value as it is. Unlike Request() on the same variable, this does not ask
    // the handler for a fresh answer. The key must already have a value on the board.
    bool Value(const kestrun::boolCVK* key) const { return key->Get(board)->Value(); }
    void Set(const kestrun::boolCVK* key, bool value) const { key->Get(board)->SetValue(value); }
};

} // namespace game::test
