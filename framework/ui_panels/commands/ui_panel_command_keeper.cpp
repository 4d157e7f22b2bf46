/*
 * Gives static access to the panel signal containers held by the singleton keeper. A macro writes
 * the readers, which go through the keeper's instance, and two setters fill the commands and the
 * requests separately. Callers get null both when there is no keeper and when a field is unset.
 */
#include "framework/ui_panels/commands/ui_panel_command_keeper.h"

namespace kestrun {

// Type is the container class, Name the static reader and Field the member it reads. Keeper and
// field are read afresh on each call, so a reassigned field shows at the next call.
#define KESTRUN_KEEPER_READ(Type, Name, Field)                      \
    Type* ZidazizUIPanelCommandKeeper::Name() {                     \
        ZidazizUIPanelCommandKeeper* keeper = instance();           \
        return keeper == nullptr ? nullptr : keeper->Field.get();   \
    }

// Each reader must name its own field: swapping two fields of the same kind would still compile,
// and the wrong signal would be raised.
KESTRUN_KEEPER_READ(PanelCommandSignalContainer, AppearCommand, appearCommand_)
KESTRUN_KEEPER_READ(PanelCommandSignalContainer, ImmediateAppearCommand, immediateAppearCommand_)
KESTRUN_KEEPER_READ(PanelCommandSignalContainer, HideCommand, hideCommand_)
KESTRUN_KEEPER_READ(PanelCommandSignalContainer, ImmediateHideCommand, immediateHideCommand_)
KESTRUN_KEEPER_READ(PanelRequestSignalContainer, AppearRequest, appearRequest_)
KESTRUN_KEEPER_READ(PanelRequestSignalContainer, ImmediateAppearRequest, immediateAppearRequest_)
KESTRUN_KEEPER_READ(PanelRequestSignalContainer, HideRequest, hideRequest_)
KESTRUN_KEEPER_READ(PanelRequestSignalContainer, ImmediateHideRequest, immediateHideRequest_)

#undef KESTRUN_KEEPER_READ

void ZidazizUIPanelCommandKeeper::SetCommands(PanelCommandSignalContainer* appear,
                                              PanelCommandSignalContainer* immediateAppear,
                                              PanelCommandSignalContainer* hide,
                                              PanelCommandSignalContainer* immediateHide) {
    // The four are replaced together, and a null argument clears its field. As the parameters
    // share one type, the compiler does not catch arguments given in the wrong order.
    appearCommand_ = appear;
    immediateAppearCommand_ = immediateAppear;
    hideCommand_ = hide;
    immediateHideCommand_ = immediateHide;
}

void ZidazizUIPanelCommandKeeper::SetRequests(PanelRequestSignalContainer* appear,
                                              PanelRequestSignalContainer* immediateAppear,
                                              PanelRequestSignalContainer* hide,
                                              PanelRequestSignalContainer* immediateHide) {
    // The order is the same as in SetCommands, and the commands are left as they are.
    appearRequest_ = appear;
    immediateAppearRequest_ = immediateAppear;
    hideRequest_ = hide;
    immediateHideRequest_ = immediateHide;
}

void ZidazizUIPanelCommandKeeper::Describe(engine::TypeBuilder<ZidazizUIPanelCommandKeeper>& t) {
    using engine::FieldAccess;
    using K = ZidazizUIPanelCommandKeeper;
    // Content fills the fields through these entries, so each string has to stay paired with its
    // own member.
    t.Base<PersistentSingleton<ZidazizUIPanelCommandKeeper>>()
        .Field<&K::appearCommand_>("_appearCommand", FieldAccess::Private)
        .Field<&K::immediateAppearCommand_>("_immediateAppearCommand", FieldAccess::Private)
        .Field<&K::hideCommand_>("_hideCommand", FieldAccess::Private)
        .Field<&K::immediateHideCommand_>("_immediateHideCommand", FieldAccess::Private)
        .Field<&K::appearRequest_>("_appearRequest", FieldAccess::Private)
        .Field<&K::immediateAppearRequest_>("_immediateAppearRequest", FieldAccess::Private)
        .Field<&K::hideRequest_>("_hideRequest", FieldAccess::Private)
        .Field<&K::immediateHideRequest_>("_immediateHideRequest", FieldAccess::Private);
}

} // namespace kestrun
