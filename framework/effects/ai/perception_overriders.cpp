/*
 * Installs the seeing and hearing variables of an AI from authored presets. Both classes follow
 * one pattern: ApplyOverrides passes the create fields to InstallEntries, and Describe exposes the
 * same fields under their content names. An entry needs its place in both lists to be authored and
 * installed.
 */
#include "framework/effects/ai/perception_overriders.h"

#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/effects/ai/install_steps.h"

namespace kestrun {

// Main lists go in first, then the field of view dictionary, the four know and forget processes,
// and the counts last.
void AISeeingAndHearingVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, fieldOfViewDetected_, unknownSeenMains_, unknownHeardMains_, knownMains_,
                    knownHostiles_, fieldOfViewDataDictionary_, hearKnowProcess_, seeKnowProcess_,
                    hearForgetProcess_, seeForgetProcess_, knowProcesses_);
}

void AISeeingAndHearingVBO::Describe(engine::TypeBuilder<AISeeingAndHearingVBO>& t) {
    using engine::FieldAccess;
    using S = AISeeingAndHearingVBO;
    // The names are spelled out by hand here, so renaming a member leaves its content name, and
    // the values authored under it, intact.
    t.Base<VariableBlackboardOverrider>()
        .Field<&S::fieldOfViewDetected_>("_fieldOfViewDetected", FieldAccess::Private)
        .Field<&S::unknownSeenMains_>("_unknownSeenMains", FieldAccess::Private)
        .Field<&S::unknownHeardMains_>("_unknownHeardMains", FieldAccess::Private)
        .Field<&S::knownMains_>("_knownMains", FieldAccess::Private)
        .Field<&S::knownHostiles_>("_knownHostiles", FieldAccess::Private)
        .Field<&S::fieldOfViewDataDictionary_>("_fieldOfViewDataDictionary", FieldAccess::Private)
        .Field<&S::hearKnowProcess_>("_hearKnowProcess", FieldAccess::Private)
        .Field<&S::seeKnowProcess_>("_seeKnowProcess", FieldAccess::Private)
        .Field<&S::hearForgetProcess_>("_hearForgetProcess", FieldAccess::Private)
        .Field<&S::seeForgetProcess_>("_seeForgetProcess", FieldAccess::Private)
        .Field<&S::knowProcesses_>("_knowProcesses", FieldAccess::Private);
}

// Installs five of the eleven entries above: no field of view, no unknown mains and no forget
// processes. Code that reads those needs the larger preset or another source for them.
void AISeeHearVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, knownMains_, knownHostiles_, hearKnowProcess_, seeKnowProcess_, knowProcesses_);
}

void AISeeHearVBO::Describe(engine::TypeBuilder<AISeeHearVBO>& t) {
    using engine::FieldAccess;
    using S = AISeeHearVBO;
    t.Base<VariableBlackboardOverrider>()
        .Field<&S::knownMains_>("_knownMains", FieldAccess::Private)
        .Field<&S::knownHostiles_>("_knownHostiles", FieldAccess::Private)
        .Field<&S::hearKnowProcess_>("_hearKnowProcess", FieldAccess::Private)
        .Field<&S::seeKnowProcess_>("_seeKnowProcess", FieldAccess::Private)
        .Field<&S::knowProcesses_>("_knowProcesses", FieldAccess::Private);
}

} // namespace kestrun
