/*
 * Each listener funnels the four tracking answers into its own Answer method, which logs the word
 * and then starts analytics through the consent gate. The data asset also records which answer
 * came and reports its start-up process finished. The answer selects the word and the key, but
 * does not decide whether analytics starts.
 */
#include "game/services/startup/consent/tracking_listeners.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "game/services/startup/consent/consent_gate.h"
#include "game/services/startup/processes/startup_report.h"
#include "game/services/startup/runner/initialize_process.h"

namespace game {

// --- GameAnalyticsSOATTListener

void GameAnalyticsSOATTListener::OnTrackingNotDetermined() { Answer("Not determined", notDeterminedCVK_); }
void GameAnalyticsSOATTListener::OnTrackingRestricted() { Answer("Restricted", restrictedCVK_); }
void GameAnalyticsSOATTListener::OnTrackingDenied() { Answer("Denied", deniedCVK_); }
void GameAnalyticsSOATTListener::OnTrackingAuthorized() { Answer("Authorized", authorizedCVK_); }

void GameAnalyticsSOATTListener::Answer(const char* word, const engine::Ref<kestrun::boolCVK>& key) {
    engine::Debug::Log(std::string("Game Analytics ATT: ") + word, this);
    engine::Debug::Log("Game Analytics IOS Initialization", this);
    // Before the blackboard is handed in there is nothing to write into.
    if (kestrun::IVariableBlackboard* blackboard = RuntimeInitializerBlackboard.get(); blackboard != nullptr)
        ReportBool(*this, blackboard, key.get(), true);
    // Reached for every answer: Denied starts the SDK just as Authorized does, and only missing
    // analytics consent holds it back.
    InitializeAnalyticsIfConsented(this);
    // Comes last so that the answer is recorded before start-up moves on. It also runs when
    // consent held analytics back, so a refusal does not leave the process waiting.
    if (InitializeProcess* process = Process.get()) process->TryNotifyFinished();
}

// Replaces all four keys together; an answer whose key is null is logged but not recorded.
void GameAnalyticsSOATTListener::SetAnswerKeys(kestrun::boolCVK* notDetermined, kestrun::boolCVK* restricted,
                                               kestrun::boolCVK* denied, kestrun::boolCVK* authorized) {
    notDeterminedCVK_ = notDetermined;
    restrictedCVK_ = restricted;
    deniedCVK_ = denied;
    authorizedCVK_ = authorized;
}

void GameAnalyticsSOATTListener::Describe(engine::TypeBuilder<GameAnalyticsSOATTListener>& t) {
    using engine::FieldAccess;
    using L = GameAnalyticsSOATTListener;
    // The blackboard is not described here, so it has to be assigned in code at run time.
    t.Base<engine::DataAsset>()
        .RuntimeField<&L::Process>("Process", FieldAccess::Public)
        .Field<&L::notDeterminedCVK_>("_notDeterminedCVK", FieldAccess::Private)
        .Field<&L::restrictedCVK_>("_restrictedCVK", FieldAccess::Private)
        .Field<&L::deniedCVK_>("_deniedCVK", FieldAccess::Private)
        .Field<&L::authorizedCVK_>("_authorizedCVK", FieldAccess::Private);
}

// --- GameAnalyticsATTListener

void GameAnalyticsATTListener::Answer(const char* word) {
    // With no blackboard or process to tell, the word goes to the log alone.
    engine::Debug::Log(word, this);
    InitializeAnalyticsIfConsented(this);
}

} // namespace game
