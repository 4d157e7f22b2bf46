/*
 * Installs IK components and IK data into a blackboard under their variable keys. IKVBO builds its
 * variable through the key it holds, and the list overrider installs its create fields one after
 * another. The other three only describe themselves here and take their behaviour from the
 * create-field base template.
 */
#include "framework/animation/ik/ik_overriders.h"

#include "framework/blackboards/core/base_variable_blackboard.h"

namespace kestrun {

// Without a key nothing is installed, and a key that yields no variable is skipped as well, so the
// blackboard is not handed an empty one.
void IKVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    const IKCVK* key = key_.get();
    if (key == nullptr) return;
    if (auto variable = key->CreateVariable(ik_)) blackboard.SetValueOrCreateNewAndSet(*key, variable);
}

void IKVBO::Describe(engine::TypeBuilder<IKVBO>& t) {
    t.Base<VariableBlackboardOverrider>().Field<&IKVBO::key_>("IKCVK").Field<&IKVBO::ik_>("IK");
}

void GrounderVBO::Describe(engine::TypeBuilder<GrounderVBO>& t) {
    t.Base<OwnCreateFieldVBO<GrounderCreateField, kGrounderField>>();
}

void IKDataVBO::Describe(engine::TypeBuilder<IKDataVBO>& t) {
    t.Base<OwnCreateFieldVBO<IKDataCreateField, kIKDataField>>();
}

// Shares its base with IKDataVBO but is described as a type of its own.
void IKBehaviourVBO::Describe(engine::TypeBuilder<IKBehaviourVBO>& t) {
    t.Base<OwnCreateFieldVBO<IKDataCreateField, kIKDataField>>();
}

void IKBaseHandlingDataListVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    // Copied first: an install may change the list.
    const std::vector<IKDataCreateField> list = list_;
    for (const IKDataCreateField& field : list) detail::InstallField(field, blackboard);
}

void IKBaseHandlingDataListVBO::Describe(engine::TypeBuilder<IKBaseHandlingDataListVBO>& t) {
    t.Base<VariableBlackboardOverrider>().Field<&IKBaseHandlingDataListVBO::list_>("_list",
                                                                                  engine::FieldAccess::Private);
}

} // namespace kestrun
