/*
 * Reports the attribution state through one bool key in the start-up blackboard. A normal run
 * writes true when Android is enabled, and the failure path of the base class writes false.
 * Everything happens within the call, so nothing is subscribed and there is nothing to undo on
 * destruction.
 */
#include "game/services/startup/processes/initialize_adjust_process.h"

#include "engine/core/diagnostics/debug.h"
#include "game/services/startup/processes/startup_report.h"

namespace game {

void InitializeAdjustProcess::OnProcess() {
    if (enableForAndroid_) {
        if (androidToken_.empty()) engine::Debug::LogError("Adjust token is empty!!!", this);
        engine::Debug::Log("Adjust initializing for Android", this);
        // Written before the finish is reported, so whoever reacts to the finish already finds the
        // value.
        ReportBool(*this, Blackboard(), isInitializedCVK_.get(), true);
    } else {
        engine::Debug::Log("Adjust not enabled for Android", this);
    }
    // Stands outside the branch so that a process with Android switched off also lets the runner
    // go on.
    TryNotifyFinished();
}

// Writes false whether or not Android is enabled, unlike a normal run with Android off. The base
// class reports the finish afterwards, so it is not done here.
void InitializeAdjustProcess::OnReleaseAfterFailure() {
    ReportBool(*this, Blackboard(), isInitializedCVK_.get(), false);
}

void InitializeAdjustProcess::Describe(engine::TypeBuilder<InitializeAdjustProcess>& t) {
    using engine::FieldAccess;
    using P = InitializeAdjustProcess;
    t.Base<InitializeProcess>()
        .Field<&P::isInitializedCVK_>("_isInitializedCVK", FieldAccess::Private)
        .Field<&P::iosToken_>("_iosToken", FieldAccess::Private)
        .Field<&P::androidToken_>("_androidToken", FieldAccess::Private)
        .Field<&P::enableForAndroid_>("_enableForAndroid", FieldAccess::Private)
        .Field<&P::enableForIOS_>("_enableForIOS", FieldAccess::Private)
        .Field<&P::allowSuppressLogLevel_>("_allowSuppressLogLevel", FieldAccess::Private)
        .Field<&P::sendInBackground_>("_sendInBackground", FieldAccess::Private);
}

} // namespace game
