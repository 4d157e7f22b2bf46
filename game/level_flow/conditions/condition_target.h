#pragma once
// A condition over authored targets that report their own completion:
//
//   "Conditions" is kept as JSON text in "myString" with the engine objects
//   it names in "myList", so that an interface-typed list survives storing.
//
// Ended when every target reports IsCompleted (no targets: ended at once);
// its progress is the mean of the targets' Percentage.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/serialization_callbacks.h"
#include "game/level_flow/conditions/ending_condition.h"

namespace game {

class IEndingConditionTarget {
public:
    virtual ~IEndingConditionTarget() = default;
    virtual std::function<void()> OnComplete() const = 0;
    virtual void SetOnComplete(std::function<void()> callback) = 0;
    virtual float Percentage() const = 0;
    virtual bool IsCompleted() const = 0;

    static void Describe(engine::TypeBuilder<IEndingConditionTarget>& t) { t.Interface(); }
};

class EC_ConditionTarget : public EndingCondition, public engine::ISerializationCallbackReceiver {
public:
    std::vector<engine::InterfaceRef<IEndingConditionTarget>> Conditions;
    std::string myString;
    std::vector<engine::Ref<engine::Object>> myList;

    bool CheckEnded() override;
    float GetPercentage() override;

    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

    static void Describe(engine::TypeBuilder<EC_ConditionTarget>& t);
};

void RegisterConditionTargetTypes();

} // namespace game
