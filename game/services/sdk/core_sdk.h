#pragma once
// The publisher's core SDK, as the start-up processes see it: whether it is
// up, and a one-shot event for when it comes up.
//
//   if (core.IsInitialized()) Go();
//   else core.SubscribeInitialized({this, &MyProcess::OnCoreUp});   // once, then forgotten
//
// A subscriber that leaves before the event unsubscribes with the same
// callback.

#include "framework/foundation/events/action.h"

namespace game {

class ICoreSdk {
public:
    virtual ~ICoreSdk() = default;

    virtual bool IsInitialized() const = 0;
    // Called once, when the core comes up; never when it already is.
    virtual void SubscribeInitialized(kestrun::Action<> callback) = 0;
    virtual void UnsubscribeInitialized(const kestrun::Action<>& callback) = 0;
};

} // namespace game
