#pragma once
// The two faces of every panel form (the self-contained panel and the panel
// actor): its appearance operations and its identity. Groups, handlers and
// senders reach a panel only through these.
//
//   if (auto* owner = dynamic_cast<IPanelKeyOwner*>(main)) key = owner->PanelKey();

#include <cstdint>

namespace kestrun {

class UIPanelKey;

// The self-contained panel's appearance; a show starts only from Hidden,
// a hide only from Visible.
enum class PanelStates : int32_t { Showing = 0, Hiding = 1, Hidden = 2, Visible = 3 };

class IAppearableActor {
public:
    virtual ~IAppearableActor() = default;
    virtual void Show() = 0;
    virtual void ImmediateShow() = 0;
    virtual void Hide() = 0;
    virtual void ImmediateHide() = 0;
};

class IPanelKeyOwner {
public:
    virtual ~IPanelKeyOwner() = default;
    virtual UIPanelKey* PanelKey() const = 0;
};

} // namespace kestrun
