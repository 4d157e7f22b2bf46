/*
 * Resolves a configured effect to the object that carries it out, and describes the effect model
 * to the engine's type system. Each Describe lists the fields of one type, and
 * RegisterEffectModelTypes registers those types together with the linger enum, the key classes
 * and the variable classes for their values.
 */
#include "framework/effects/model/effect_model.h"

#include "framework/blackboards/core/variable_class_table.h"

namespace kestrun {

// A cross-cast between two interfaces: null comes back for a null effect and for an object that is
// not also an IActorState.
IActorState* AsActorState(IEffectState* effect) { return dynamic_cast<IActorState*>(effect); }

// With UseMono set the asset is ignored even when the template is missing: the result is then
// null, with no fallback to AssetEffectState.
IEffectState* EffectStateField::EffectState() const {
    if (!UseMono) return AssetEffectState.get();
    engine::SceneObject* templateObject = MonoEffectTemplate.get();
    return templateObject == nullptr ? nullptr : templateObject->GetComponent<IEffectState>();
}

void EffectStateField::Describe(engine::TypeBuilder<EffectStateField>& t) {
    t.ValueType()
        .Field<&EffectStateField::ConditionID>("ConditionID")
        .Field<&EffectStateField::ApplicableSceneObjectTag>("ApplicableSceneObjectTag")
        .Field<&EffectStateField::ApplicableMainTag>("ApplicableMainTag")
        .Field<&EffectStateField::UseMono>("UseMono")
        .Field<&EffectStateField::AssetEffectState>("AssetEffectState")
        .Field<&EffectStateField::MonoEffectTemplate>("MonoEffectTemplate");
}

void LingeringEffectSetup::Describe(engine::TypeBuilder<LingeringEffectSetup>& t) {
    t.ValueType()
        .Field<&LingeringEffectSetup::EffectState>("EffectState")
        .Field<&LingeringEffectSetup::LingerMode>("LingerMode")
        .Field<&LingeringEffectSetup::GlobalBBKey>("GlobalBBKey")
        .Field<&LingeringEffectSetup::lingeringListIEffects_>("_lingeringListIEffects");
}

void EffectStack::Describe(engine::TypeBuilder<EffectStack>& t) {
    t.Base<engine::DataAsset>()
        .Field<&EffectStack::InstantEffects>("InstantEffects")
        .Field<&EffectStack::LingeringEffectSetups>("LingeringEffectSetups");
}

void EffectConditionField::Describe(engine::TypeBuilder<EffectConditionField>& t) {
    t.ValueType()
        .Field<&EffectConditionField::conditionID_>("_conditionID")
        .Field<&EffectConditionField::condition_>("_condition");
}

void RegisterEffectModelTypes() {
    using engine::RegisterType;
    // The numbers repeat the values of the enum declaration and have to change with it.
    engine::RegisterEnum<LingerMode>({{"Source", 0}, {"Target", 1}, {"Global", 2}}, "LingerMode");
    RegisterType<EffectStateField>();
    RegisterType<LingeringEffectSetup>();
    RegisterType<EffectStack>();
    RegisterType<EffectConditionField>();
    // Expands the same key list the header declares the classes from, so a key added there is
    // registered here too; a new value type still needs its own VariableClassTable line.
    KESTRUN_EFFECT_MODEL_KEYS(KESTRUN_REGISTER_KEY)
    VariableClassTable::Register<engine::Ref<EffectStack>>();
    VariableClassTable::Register<EffectStateListRef>();
}

} // namespace kestrun
