/*
 * Holds four command and four request signal containers on one keeper instance and lets callers
 * reach them through accessors that look the instance up. The containers come from the described
 * fields or from the two setters, and the accessors return whatever is stored at the time of the
 * call.
 */
#include "framework/ui_panels/ui_panel_command_keeper.h"

namespace kestrun {

// Writes one accessor per container. The result is null both when there is no keeper instance and
// when the keeper's field is empty, so callers have to check it and cannot tell the two cases
// apart. The returned pointer is a plain one taken from the field's reference, which the keeper
// goes on holding.
#define KESTRUN_KEEPER_READ(Type, Name, Field)                      \
    Type* ZidazizUIPanelCommandKeeper::Name() {                     \
        ZidazizUIPanelCommandKeeper* keeper = instance();           \
        return keeper == nullptr ? nullptr : keeper->Field.get();   \
    }

// The return type has to match the field: the first four read command containers, the last four
// request containers.
KESTRUN_KEEPER_READ(PanelCommandSignalContainer, AppearCommand, _appearCommand)
KESTRUN_KEEPER_READ(PanelCommandSignalContainer, ImmediateAppearCommand, _immediateAppearCommand)
KESTRUN_KEEPER_READ(PanelCommandSignalContainer, HideCommand, _hideCommand)
KESTRUN_KEEPER_READ(PanelCommandSignalContainer, ImmediateHideCommand, _immediateHideCommand)
KESTRUN_KEEPER_READ(PanelRequestSignalContainer, AppearRequest, _appearRequest)
KESTRUN_KEEPER_READ(PanelRequestSignalContainer, ImmediateAppearRequest, _immediateAppearRequest)
KESTRUN_KEEPER_READ(PanelRequestSignalContainer, HideRequest, _hideRequest)
KESTRUN_KEEPER_READ(PanelRequestSignalContainer, ImmediateHideRequest, _immediateHideRequest)

#undef KESTRUN_KEEPER_READ

void ZidazizUIPanelCommandKeeper::SetCommands(PanelCommandSignalContainer* appear,
                                              PanelCommandSignalContainer* immediateAppear,
                                              PanelCommandSignalContainer* hide,
                                              PanelCommandSignalContainer* immediateHide) {
    // Replaces all four commands at once; a null argument empties that slot, so pass the current
    // container for one that should stay.
    _appearCommand = appear;
    _immediateAppearCommand = immediateAppear;
    _hideCommand = hide;
    _immediateHideCommand = immediateHide;
}

void ZidazizUIPanelCommandKeeper::SetRequests(PanelRequestSignalContainer* appear,
                                              PanelRequestSignalContainer* immediateAppear,
                                              PanelRequestSignalContainer* hide,
                                              PanelRequestSignalContainer* immediateHide) {
    // Same rule as SetCommands, for the requests; the commands are left untouched.
    _appearRequest = appear;
    _immediateAppearRequest = immediateAppear;
    _hideRequest = hide;
    _immediateHideRequest = immediateHide;
}

void ZidazizUIPanelCommandKeeper::Describe(engine::TypeBuilder<ZidazizUIPanelCommandKeeper>& t) {
    using engine::FieldAccess;
    using K = ZidazizUIPanelCommandKeeper;
    // A new container needs a member, an accessor line, a setter parameter and an entry here.
    t.Base<PersistentSingleton<ZidazizUIPanelCommandKeeper>>()
        .Field<&K::_appearCommand>("_appearCommand", FieldAccess::Private)
        .Field<&K::_immediateAppearCommand>("_immediateAppearCommand", FieldAccess::Private)
        .Field<&K::_hideCommand>("_hideCommand", FieldAccess::Private)
        .Field<&K::_immediateHideCommand>("_immediateHideCommand", FieldAccess::Private)
        .Field<&K::_appearRequest>("_appearRequest", FieldAccess::Private)
        .Field<&K::_immediateAppearRequest>("_immediateAppearRequest", FieldAccess::Private)
        .Field<&K::_hideRequest>("_hideRequest", FieldAccess::Private)
        .Field<&K::_immediateHideRequest>("_immediateHideRequest", FieldAccess::Private);
}

} // namespace kestrun
