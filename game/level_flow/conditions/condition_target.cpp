/*
 * Combines a list of targets into one condition: all must be completed for it to end, and their
 * percentages are averaged for progress. The list itself is not a described field, so the two
 * serialization callbacks carry it through myString and myList.
 */
#include "game/level_flow/conditions/condition_target.h"

#include "engine/core/types/type_registry.h"
#include "framework/foundation/serialization/k_serialization.h"

namespace game {

bool EC_ConditionTarget::CheckEnded() {
    for (const auto& target : Conditions)
        if (!target || !target->IsCompleted()) return false;
    return true;
}

float EC_ConditionTarget::GetPercentage() {
    float sum = 0.0f;
    // An empty slot adds nothing yet still counts in the divisor: 1.0, 0.5 and an empty slot give
    // 1.5 / 3 = 0.5.
    for (const auto& target : Conditions)
        if (target) sum += target->Percentage();
    return Ratio(sum, static_cast<float>(Conditions.size()));
}

void EC_ConditionTarget::OnBeforeSerialize() {
    kestrun::KSerialization::SerializeWithReferences(Conditions, myList, myString);
}

void EC_ConditionTarget::OnAfterDeserialize() {
    // Without stored text, Conditions stays as it is.
    if (myString.empty()) return;
    kestrun::KSerialization::DeserializeWithReferences(Conditions, myList, myString);
}

void EC_ConditionTarget::Describe(engine::TypeBuilder<EC_ConditionTarget>& t) {
    t.Base<EndingCondition>()
        .Field<&EC_ConditionTarget::myString>("myString")
        .Field<&EC_ConditionTarget::myList>("myList");
}

void RegisterConditionTargetTypes() {
    engine::RegisterType<IEndingConditionTarget>();
    engine::RegisterType<engine::InterfaceRef<IEndingConditionTarget>>();
    engine::RegisterType<EC_ConditionTarget>();
}

} // namespace game
