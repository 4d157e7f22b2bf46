#include "game/services/sdk/sdk_doubles.h"

#include <algorithm>
#include <stdexcept>

namespace game {

void SdkCallLog::Record(const std::string& call) const {
    // Added before the throw, so a failed call is still listed. With failOn_ set to "ShowWindow",
    // the call is logged, throws "ShowWindow failed" and leaves the window inactive. Nothing here
    // resets failOn_, so the next matching call throws again.
    calls_.emplace_back(call);
    if (!failOn_.empty() && failOn_ == call) throw std::runtime_error(failOn_ + " failed");
}

void SdkCallLog::Subscribe(const char* call, kestrun::MulticastAction<>& event, kestrun::Action<> callback) {
    // If this throws, the callback is not subscribed.
    Record(call);
    event.Subscribe(std::move(callback));
}

void SdkCallLog::Unsubscribe(const char* call, kestrun::MulticastAction<>& event, const kestrun::Action<>& callback) {
    Record(call);
    event.Unsubscribe(callback);
}

// --- FakeCoreSdk

bool FakeCoreSdk::IsInitialized() const {
    Record("IsInitialized");
    return initialized_;
}

void FakeCoreSdk::SubscribeInitialized(kestrun::Action<> callback) {
    Subscribe("SubscribeInitialized", initializedEvent_, std::move(callback));
}

void FakeCoreSdk::UnsubscribeInitialized(const kestrun::Action<>& callback) {
    Unsubscribe("UnsubscribeInitialized", initializedEvent_, callback);
}

void FakeCoreSdk::FireInitialized() {
    // Set before the callbacks run, so one that asks IsInitialized gets true.
    initialized_ = true;
    // One-shot: the list is taken before the calls, so a subscriber that
    // unsubscribes inside its call changes nothing here.
    kestrun::MulticastAction<> callbacks = std::move(initializedEvent_);
    // A moved-from list has no guaranteed content, so it is emptied explicitly. A callback that
    // subscribes again during the calls lands in this fresh list and waits for the next firing.
    initializedEvent_ = {};
    if (callbacks.HasSubscribers()) callbacks.Invoke();
}

// --- FakeConsentSdk

ConsentUserStatus FakeConsentSdk::UserStatus() const {
    Record("UserStatus");
    return status_;
}

bool FakeConsentSdk::IsAdConsentGranted() const {
    Record("IsAdConsentGranted");
    return adGranted_;
}

bool FakeConsentSdk::IsAnalyticsConsentGranted() const {
    Record("IsAnalyticsConsentGranted");
    return analyticsGranted_;
}

void FakeConsentSdk::ShowWindow() {
    Record("ShowWindow");
    // The window stays active until CloseWindow; showing it does not raise the closed event.
    windowActive_ = true;
}

bool FakeConsentSdk::IsWindowActive() const {
    Record("IsWindowActive");
    return windowActive_;
}

void FakeConsentSdk::SubscribeWindowClosed(kestrun::Action<> callback) {
    Subscribe("SubscribeWindowClosed", windowClosed_, std::move(callback));
}

void FakeConsentSdk::UnsubscribeWindowClosed(const kestrun::Action<>& callback) {
    Unsubscribe("UnsubscribeWindowClosed", windowClosed_, callback);
}

void FakeConsentSdk::SubscribeAdConsentUpdated(kestrun::Action<> callback) {
    Subscribe("SubscribeAdConsentUpdated", adConsentUpdated_, std::move(callback));
}

void FakeConsentSdk::UnsubscribeAdConsentUpdated(const kestrun::Action<>& callback) {
    Unsubscribe("UnsubscribeAdConsentUpdated", adConsentUpdated_, callback);
}

void FakeConsentSdk::SubscribeAnalyticsConsentUpdated(kestrun::Action<> callback) {
    Subscribe("SubscribeAnalyticsConsentUpdated", analyticsConsentUpdated_, std::move(callback));
}

void FakeConsentSdk::UnsubscribeAnalyticsConsentUpdated(const kestrun::Action<>& callback) {
    Unsubscribe("UnsubscribeAnalyticsConsentUpdated", analyticsConsentUpdated_, callback);
}

void FakeConsentSdk::CloseWindow() {
    // Cleared before the event, so a subscriber that checks IsWindowActive already gets false.
    windowActive_ = false;
    if (windowClosed_.HasSubscribers()) windowClosed_.Invoke();
}

// Only notifies; the granted flag is left alone, so it has to be changed beforehand for
// subscribers to read a new value.
void FakeConsentSdk::RaiseAdConsentUpdated() const {
    if (adConsentUpdated_.HasSubscribers()) adConsentUpdated_.Invoke();
}

void FakeConsentSdk::RaiseAnalyticsConsentUpdated() const {
    if (analyticsConsentUpdated_.HasSubscribers()) analyticsConsentUpdated_.Invoke();
}

// --- FakeAnalyticsSdk

void FakeAnalyticsSdk::Initialize() { Record("Initialize"); }

void FakeAnalyticsSdk::RequestTrackingAuthorization(ITrackingAuthorizationListener* listener) {
    Record("RequestTrackingAuthorization");
    // Only the latest listener is kept, and it hears nothing until Answer; a second request
    // replaces the first.
    listener_ = listener;
}

void FakeAnalyticsSdk::Answer(TrackingAnswer answer) const {
    ITrackingAuthorizationListener* listener = listener_.get();
    // With no listener to tell, the answer is dropped. The listener is not cleared after an
    // answer, so calling Answer again reaches it again.
    if (listener == nullptr) return;
    switch (answer) {
    case TrackingAnswer::NotDetermined: listener->OnTrackingNotDetermined(); break;
    case TrackingAnswer::Restricted: listener->OnTrackingRestricted(); break;
    case TrackingAnswer::Denied: listener->OnTrackingDenied(); break;
    case TrackingAnswer::Authorized: listener->OnTrackingAuthorized(); break;
    }
}

// Counted from the log, so an Initialize that threw through failOn_ is included.
int FakeAnalyticsSdk::InitializeCount() const {
    return static_cast<int>(std::count(Calls().begin(), Calls().end(), "Initialize"));
}

} // namespace game
