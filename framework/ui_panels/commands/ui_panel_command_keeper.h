#pragma once
// The process-wide panel signal assets: four commands (a panel with the
// key acts now) and four requests (a group or sub-panel handler decides).
// Authored on the keeper's template or scene object; a keeper made on
// demand holds none, and every reader treats a missing asset as no signal.
//
//   ZidazizUIPanelCommandKeeper::AppearRequest()->Raise({key, true, false});

#include "framework/foundation/events/payload_signals.h"
#include "framework/foundation/services/persistent_singleton.h"

namespace kestrun {

class ZidazizUIPanelCommandKeeper : public PersistentSingleton<ZidazizUIPanelCommandKeeper> {
public:
    static PanelCommandSignalContainer* AppearCommand();
    static PanelCommandSignalContainer* ImmediateAppearCommand();
    static PanelCommandSignalContainer* HideCommand();
    static PanelCommandSignalContainer* ImmediateHideCommand();
    static PanelRequestSignalContainer* AppearRequest();
    static PanelRequestSignalContainer* ImmediateAppearRequest();
    static PanelRequestSignalContainer* HideRequest();
    static PanelRequestSignalContainer* ImmediateHideRequest();

    // --- set-up in code (tests); content sets the fields
    void SetCommands(PanelCommandSignalContainer* appear, PanelCommandSignalContainer* immediateAppear,
                     PanelCommandSignalContainer* hide, PanelCommandSignalContainer* immediateHide);
    void SetRequests(PanelRequestSignalContainer* appear, PanelRequestSignalContainer* immediateAppear,
                     PanelRequestSignalContainer* hide, PanelRequestSignalContainer* immediateHide);

    static void Describe(engine::TypeBuilder<ZidazizUIPanelCommandKeeper>& t);

private:
    engine::Ref<PanelCommandSignalContainer> appearCommand_;
    engine::Ref<PanelCommandSignalContainer> immediateAppearCommand_;
    engine::Ref<PanelCommandSignalContainer> hideCommand_;
    engine::Ref<PanelCommandSignalContainer> immediateHideCommand_;
    engine::Ref<PanelRequestSignalContainer> appearRequest_;
    engine::Ref<PanelRequestSignalContainer> immediateAppearRequest_;
    engine::Ref<PanelRequestSignalContainer> hideRequest_;
    engine::Ref<PanelRequestSignalContainer> immediateHideRequest_;
};

} // namespace kestrun
