/*
 * Looks after the optional shared blackboard of a sub-behaviour's object, telling whether one is
 * set and handing it out ready for use.
 */
#include "framework/effects/abilities/pluggable_options.h"

#include "framework/blackboards/core/base_scriptable_variable_blackboard.h"

namespace kestrun {

// Only the first call looks at the reference, so the data has to be set before it; a later
// SetTemplateSharedData does not change this answer.
bool PluggableOptions::HasTemplateSharedData() {
    if (!checkedTemplateSharedData_) {
        checkedTemplateSharedData_ = true;
        hasTemplateSharedData_ = templateSharedData_.get() != nullptr;
    }
    return hasTemplateSharedData_;
}

BaseScriptableVariableBlackboard* PluggableOptions::TemplateSharedData() {
    BaseScriptableVariableBlackboard* data = templateSharedData_.get();
    // Initialisation runs if either half is missing, so once both are done a call costs two
    // checks. Null is returned as it is.
    if (data != nullptr && (!data->IsDictionaryCreated() || !data->IsOverridesApplied())) data->InitializeStandard();
    return data;
}

void PluggableOptions::SetTemplateSharedData(BaseScriptableVariableBlackboard* data) { templateSharedData_ = data; }

void PluggableOptions::Describe(engine::TypeBuilder<PluggableOptions>& t) {
    using engine::FieldAccess;
    // The two flags behind HasTemplateSharedData are left out, being a remembered result and not
    // configuration.
    t.Base<engine::Component>()
        .Field<&PluggableOptions::templateSharedData_>("_templateSharedData", FieldAccess::Private)
        .Field<&PluggableOptions::stopIfRemovedFromList_>("_stopIfRemovedFromList", FieldAccess::Private)
        .Field<&PluggableOptions::handlePoolReturnOnStop_>("_handlePoolReturnOnStop", FieldAccess::Private)
        .Field<&PluggableOptions::removeFromListOnFinishOrStop_>("_removeFromListOnFinishOrStop",
                                                                 FieldAccess::Private)
        .Field<&PluggableOptions::pluggableType_>("_pluggableType", FieldAccess::Private);
}

} // namespace kestrun
