#pragma once
// The publisher's consent SDK: whether consent rules apply to this user,
// what the user granted, and the consent window.
//
//   if (consent.UserStatus() == ConsentUserStatus::Applies) consent.ShowWindow();
//   consent.SubscribeWindowClosed({this, &Button::OnClosed});
//
// "Consent flow done" (a start-up variable) is not "consent granted": the
// granted questions are asked here, and only answer true for what the user
// granted.

#include <string>

#include "framework/foundation/events/action.h"

namespace game {

enum class ConsentUserStatus {
    // Not known yet (the SDK has not decided).
    Unknown,
    // Consent rules apply: nothing that needs consent runs without it.
    Applies,
    // No consent rules for this user or platform.
    NotApplicable,
};

// One privacy link handed to the consent window.
struct PrivacyLink {
    std::string name;
    std::string url;
    friend bool operator==(const PrivacyLink&, const PrivacyLink&) = default;
};

class IConsentSdk {
public:
    virtual ~IConsentSdk() = default;

    virtual ConsentUserStatus UserStatus() const = 0;
    virtual bool IsAdConsentGranted() const = 0;
    virtual bool IsAnalyticsConsentGranted() const = 0;

    virtual void ShowWindow() = 0;
    virtual bool IsWindowActive() const = 0;
    virtual void SubscribeWindowClosed(kestrun::Action<> callback) = 0;
    virtual void UnsubscribeWindowClosed(const kestrun::Action<>& callback) = 0;

    virtual void SubscribeAdConsentUpdated(kestrun::Action<> callback) = 0;
    virtual void UnsubscribeAdConsentUpdated(const kestrun::Action<>& callback) = 0;
    virtual void SubscribeAnalyticsConsentUpdated(kestrun::Action<> callback) = 0;
    virtual void UnsubscribeAnalyticsConsentUpdated(const kestrun::Action<>& callback) = 0;
};

} // namespace game
