#include "framework/animation/animation_overriders.h"

#include "framework/blackboards/base_variable_blackboard.h"

namespace kestrun {

namespace {

template <class TKey>
void SetOrCreate(BaseVariableBlackboard& blackboard, const TKey* key, typename TKey::ValueT value) {
    if (key == nullptr) return;
    if (auto variable = key->CreateVariable(std::move(value))) blackboard.SetValueOrCreateNewAndSet(*key, variable);
}

} // namespace

void KinoraComponentVBO::Describe(engine::TypeBuilder<KinoraComponentVBO>& t) {
    t.Base<OwnCreateFieldVBO<VariableCreateField<KinoraComponentCVK, KinoraComponentRef>, kKinoraField>>();
}

void KinoraLayerPlayerStateVBO::Describe(engine::TypeBuilder<KinoraLayerPlayerStateVBO>& t) {
    t.Base<OwnCreateFieldVBO<VariableCreateField<KinoraLayerPlayerStateCVK, KinoraLayerPlayerStateCVK::ValueT>,
                             kPlayerStateField>>();
}

void ClipTransitionVBOList::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    // Copied first: an install may change the list.
    const std::vector<ClipTransitionCVK::Field> entries = variables_;
    for (const ClipTransitionCVK::Field& entry : entries) SetOrCreate(blackboard, entry.Key.get(), entry.Value);
}

void ClipTransitionVBOList::Describe(engine::TypeBuilder<ClipTransitionVBOList>& t) {
    t.Base<VariableBlackboardOverrider>().Field<&ClipTransitionVBOList::variables_>("_variables",
                                                                                    engine::FieldAccess::Private);
}

void KinoraPlayDataSetupEntry::Describe(engine::TypeBuilder<KinoraPlayDataSetupEntry>& t) {
    t.Field<&KinoraPlayDataSetupEntry::Key>("Key").Field<&KinoraPlayDataSetupEntry::Setup>("Setup");
}

void KinoraPlayDataVBOList::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    const std::vector<KinoraPlayDataSetupEntry> entries = setupList_;
    for (const KinoraPlayDataSetupEntry& entry : entries) {
        const KinoraPlayDataSetup* setup = entry.Setup.get();
        if (setup == nullptr) continue;
        SetOrCreate(blackboard, entry.Key.get(), setup->CreatePlayDataInstance());
    }
}

void KinoraPlayDataVBOList::Describe(engine::TypeBuilder<KinoraPlayDataVBOList>& t) {
    t.Base<VariableBlackboardOverrider>().Field<&KinoraPlayDataVBOList::setupList_>("_setupList",
                                                                                    engine::FieldAccess::Private);
}

} // namespace kestrun
