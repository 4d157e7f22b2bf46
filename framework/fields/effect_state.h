#pragma once
// What the effect fields need of an effect state: its three participants.
// The state layer's effect states implement it; until then tests do.
//
//   Source    the main that applied the effect
//   Target    the main it was applied to
//   Main      the main running the state (the executor)

#include "framework/foundation/base/main_behaviour_interface.h"

namespace kestrun {

class IEffectState {
public:
    virtual ~IEffectState() = default;

    virtual IMainBehaviour* Source() const = 0;
    virtual IMainBehaviour* Target() const = 0;
    virtual IMainBehaviour* Main() const = 0;
};

} // namespace kestrun
