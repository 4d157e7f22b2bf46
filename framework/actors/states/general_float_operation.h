#pragma once
// The float operation an effect asset creates for a target: it changes the
// modified variable once (Instant), every frame for a duration (Duration)
// or every frame until removed (Persistent), and keeps the total change so
// that removal can undo it. A transfer operation moves its change from a
// second variable (the transfer variable).
//
//   by Type, with m the modifier and a the aux value, v the modified value:
//   Set m | Add v+m | Subtract v-m | Multiply v*m | Divide v/m
//   AuxDivideAdd v+a/m | AuxDivideSubtract v-a/m | AuxMultiplyAdd v+a*m |
//   AuxMultiplySubtract v-a*m
//
// Operations are pooled (GeneralFloatOperationPool); the free list is
// class-wide and exists from first use, with or without the component.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/fields/operators/float_operation.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/services/non_persistent_singleton.h"
#include "framework/variables/core/variable.h"

namespace kestrun {

class GeneralFloatOperationEffect;

enum class FloatOperationMode : int32_t { Persistent = 0, Duration = 1, Instant = 2 };

enum class FloatOperationType : int32_t {
    Set = 0,
    Add = 1,
    Divide = 2,
    Multiply = 3,
    Subtract = 4,
    AuxDivideAdd = 5,
    AuxDivideSubtract = 6,
    AuxMultiplyAdd = 7,
    AuxMultiplySubtract = 8,
};

class GeneralFloatOperation : public IFloatOperation, public std::enable_shared_from_this<GeneralFloatOperation> {
public:
    using FloatVariablePtr = std::shared_ptr<IVariable<float>>;

    void Return() override;
    void SubscribeOnFinish(FloatOperationFinish callback) override { onFinish.Subscribe(std::move(callback)); }
    void UnsubscribeOnFinish(const FloatOperationFinish& callback) override { onFinish.Unsubscribe(callback); }
    void CheckoutStart() override;
    void OnReapply() override;
    void Update() override;
    virtual void Modify();
    void CheckoutExit() override;

    // The duration variable's value, else the default.
    float Duration() const;

    MulticastAction<engine::SceneObject*, FloatOperationEffect*> onFinish;
    engine::SceneObject* Applier = nullptr; // by identity: the operator's table key
    GeneralFloatOperationEffect* Effect = nullptr;
    bool IsTransfer = false;
    FloatOperationMode Mode = FloatOperationMode::Persistent;
    FloatOperationType Type = FloatOperationType::Set;
    bool ReapplyResetsDuration = true;
    bool ClearOnRemove = true;
    FloatVariablePtr DurationVariable;
    float DefaultDuration = 0.0f;
    FloatVariablePtr ModifierVariable;
    float DefaultModifier = 0.0f;
    FloatVariablePtr ModifiedVariable;
    FloatVariablePtr TransferModifiedVariable;
    FloatVariablePtr AuxVariable;
    float DefaultAux = 0.0f;
    float ElapsedTime = 0.0f;
    float TotalModification = 0.0f;
    // What the transfer variable gave; the undo gives back this much.
    float TotalTransfer = 0.0f;
    bool IsFinished = false;

private:
    friend class GeneralFloatOperationPool;

    void Finish();
    void LogZeroDivisor();

    bool zeroDivisorLogged_ = false;
    bool inPool_ = false;
};

// The scene singleton that fills the class-wide free list when it
// initialises and empties it when destroyed while the application runs.
class GeneralFloatOperationPool : public NonPersistentSingleton<GeneralFloatOperationPool> {
public:
    using OperationPtr = std::shared_ptr<GeneralFloatOperation>;

    static std::vector<OperationPtr>& UnusedOperations();
    // The first free operation; a new one when none is free.
    static OperationPtr Retrieve();
    static void Return(const OperationPtr& operation);
    static void EnsurePoolExistence(int count);
    static void ClearAllUnusedOperations() { UnusedOperations().clear(); }

    void SetInitialCount(int count) { initialCount_ = count; }

    static void Describe(engine::TypeBuilder<GeneralFloatOperationPool>& t);

protected:
    void OnInitialize() override { EnsurePoolExistence(initialCount_); }
    void OnValidDestroy() override { ClearAllUnusedOperations(); }

private:
    int initialCount_ = 10;
};

} // namespace kestrun
