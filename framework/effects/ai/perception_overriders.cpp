#include "framework/effects/ai/perception_overriders.h"

#include "framework/blackboards/base_variable_blackboard.h"
#include "framework/effects/ai/install_steps.h"

namespace kestrun {

void AISeeingAndHearingVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _fieldOfViewDetected, _unknownSeenMains, _unknownHeardMains, _knownMains,
                    _knownHostiles, _fieldOfViewDataDictionary, _hearKnowProcess, _seeKnowProcess,
                    _hearForgetProcess, _seeForgetProcess, _knowProcesses);
}

void AISeeingAndHearingVBO::Describe(engine::TypeBuilder<AISeeingAndHearingVBO>& t) {
    using engine::FieldAccess;
    using S = AISeeingAndHearingVBO;
    t.Base<VariableBlackboardOverrider>()
        .Field<&S::_fieldOfViewDetected>("_fieldOfViewDetected", FieldAccess::Private)
        .Field<&S::_unknownSeenMains>("_unknownSeenMains", FieldAccess::Private)
        .Field<&S::_unknownHeardMains>("_unknownHeardMains", FieldAccess::Private)
        .Field<&S::_knownMains>("_knownMains", FieldAccess::Private)
        .Field<&S::_knownHostiles>("_knownHostiles", FieldAccess::Private)
        .Field<&S::_fieldOfViewDataDictionary>("_fieldOfViewDataDictionary", FieldAccess::Private)
        .Field<&S::_hearKnowProcess>("_hearKnowProcess", FieldAccess::Private)
        .Field<&S::_seeKnowProcess>("_seeKnowProcess", FieldAccess::Private)
        .Field<&S::_hearForgetProcess>("_hearForgetProcess", FieldAccess::Private)
        .Field<&S::_seeForgetProcess>("_seeForgetProcess", FieldAccess::Private)
        .Field<&S::_knowProcesses>("_knowProcesses", FieldAccess::Private);
}

void AISeeHearVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _knownMains, _knownHostiles, _hearKnowProcess, _seeKnowProcess, _knowProcesses);
}

void AISeeHearVBO::Describe(engine::TypeBuilder<AISeeHearVBO>& t) {
    using engine::FieldAccess;
    using S = AISeeHearVBO;
    t.Base<VariableBlackboardOverrider>()
        .Field<&S::_knownMains>("_knownMains", FieldAccess::Private)
        .Field<&S::_knownHostiles>("_knownHostiles", FieldAccess::Private)
        .Field<&S::_hearKnowProcess>("_hearKnowProcess", FieldAccess::Private)
        .Field<&S::_seeKnowProcess>("_seeKnowProcess", FieldAccess::Private)
        .Field<&S::_knowProcesses>("_knowProcesses", FieldAccess::Private);
}

} // namespace kestrun
