#pragma once
// Payloads of the panel events: requests to open or close a panel (which
// of the two depends on the asset raised), commands to one panel, and
// notifications from a panel. Their text form is the key's asset name, or
// "Arg" without a key.

#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/base/main_behaviour_interface.h"
#include "framework/foundation/events/ui_panel_key.h"

namespace kestrun {

std::string PanelArgText(const UIPanelKey* key);

struct PanelRequestArg {
    engine::Ref<UIPanelKey> PanelKey;
    // Open only after the group's visible panel has closed.
    bool WaitForOtherPanelDisappear = false;
    // The visible panel of the group is closed immediately.
    bool OtherClosesImmediately = false;

    std::string ToString() const { return PanelArgText(PanelKey.get()); }

    static void Describe(engine::TypeBuilder<PanelRequestArg>& t) {
        t.ValueType()
            .Field<&PanelRequestArg::PanelKey>("PanelKey")
            .Field<&PanelRequestArg::WaitForOtherPanelDisappear>("WaitForOtherPanelDisappear")
            .Field<&PanelRequestArg::OtherClosesImmediately>("OtherClosesImmediately");
    }
};

struct PanelCommandArg {
    engine::Ref<UIPanelKey> PanelKey;

    std::string ToString() const { return PanelArgText(PanelKey.get()); }

    static void Describe(engine::TypeBuilder<PanelCommandArg>& t) {
        t.ValueType().Field<&PanelCommandArg::PanelKey>("PanelKey");
    }
};

struct PanelEventArg {
    // The actor of the panel that sends the event.
    IMainBehaviour* Actor = nullptr;
    engine::Ref<UIPanelKey> PanelKey;

    std::string ToString() const { return PanelArgText(PanelKey.get()); }
};

} // namespace kestrun
