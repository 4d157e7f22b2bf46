#pragma once
// Subscribing a row of handlers to a row of signal assets, one to one and
// in order, and removing them again; a missing asset is skipped. The four
// panel commands, requests and events are handled this way everywhere.
//
//   PanelCommandSignalContainer* assets[] = {open, openImmediate, close, closeImmediate};
//   SetSubscriptions(true, this, assets, kCommandHandlers);

#include <cstddef>

#include "framework/foundation/events/action.h"

namespace kestrun {

template <class TOwner, class TAsset, class TArg, size_t N>
void SetSubscriptions(bool subscribe, TOwner* owner, TAsset* const (&assets)[N],
                      void (TOwner::*const (&handlers)[N])(TArg)) {
    for (size_t i = 0; i < N; ++i) {
        if (assets[i] == nullptr) continue;
        if (subscribe) {
            assets[i]->Register(Action<TArg>(owner, handlers[i]));
        } else {
            assets[i]->Unregister(Action<TArg>(owner, handlers[i]));
        }
    }
}

} // namespace kestrun
