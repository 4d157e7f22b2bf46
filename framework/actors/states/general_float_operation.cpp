/*
 * Runs one pooled float operation from checkout to undo. CheckoutStart resets the run, and for an
 * instant operation also does its one step and finishes; otherwise Update calls Modify until the
 * duration is over or the operation is removed. Modify adds up what it changed in both variables,
 * and CheckoutExit takes those sums back. The pool below keeps returned operations in a shared
 * free list for the next Retrieve.
 */
#include "framework/actors/states/general_float_operation.h"

#include <string>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "framework/actors/states/general_float_operation_effect.h"

namespace kestrun {

namespace {

float ValueOr(const GeneralFloatOperation::FloatVariablePtr& variable, float fallback) {
    return variable ? variable->Value() : fallback;
}

// Lists the types that have m as divisor; a new dividing type must be added here to get the zero
// check in Modify.
bool DividesByModifier(FloatOperationType type) {
    return type == FloatOperationType::Divide || type == FloatOperationType::AuxDivideAdd ||
           type == FloatOperationType::AuxDivideSubtract;
}

// What the step adds to the modified value v, and whether the transfer
// variable pays for it.
struct Step {
    float change = 0.0f;
    bool transfers = true;
};

// With v = 10 and m = 4, Set gives -6, Subtract -4, Multiply 30 and Divide -7.5. Multiply and
// Divide are marked as not transferring, so the second variable stays untouched for them.
Step StepOf(FloatOperationType type, float v, float m, float a) {
    switch (type) {
    case FloatOperationType::Set: return {m - v};
    case FloatOperationType::Add: return {m};
    case FloatOperationType::Subtract: return {-m};
    case FloatOperationType::Multiply: return {v * m - v, false};
    case FloatOperationType::Divide: return {v / m - v, false};
    case FloatOperationType::AuxDivideAdd: return {a / m};
    case FloatOperationType::AuxDivideSubtract: return {-(a / m)};
    case FloatOperationType::AuxMultiplyAdd: return {a * m};
    case FloatOperationType::AuxMultiplySubtract: return {-(a * m)};
    }
    return {0.0f, false};
}

// The new value itself, computed as the table writes it (not v + change),
// so that Set writes m exactly.
float NewValueOf(FloatOperationType type, float v, float m, float a) {
    switch (type) {
    case FloatOperationType::Set: return m;
    case FloatOperationType::Add: return v + m;
    case FloatOperationType::Subtract: return v - m;
    case FloatOperationType::Multiply: return v * m;
    case FloatOperationType::Divide: return v / m;
    case FloatOperationType::AuxDivideAdd: return v + a / m;
    case FloatOperationType::AuxDivideSubtract: return v - a / m;
    case FloatOperationType::AuxMultiplyAdd: return v + a * m;
    case FloatOperationType::AuxMultiplySubtract: return v - a * m;
    }
    return v;
}

} // namespace

float GeneralFloatOperation::Duration() const { return ValueOr(DurationVariable, DefaultDuration); }

void GeneralFloatOperation::CheckoutStart() {
    IsFinished = false;
    ElapsedTime = 0.0f;
    TotalModification = 0.0f;
    TotalTransfer = 0.0f;
    zeroDivisorLogged_ = false;
    // An instant operation finishes inside this call, so the fields must be filled and listeners
    // subscribed before it.
    if (Mode != FloatOperationMode::Instant) return;
    Modify();
    Finish();
}

void GeneralFloatOperation::OnReapply() {
    if (ReapplyResetsDuration) ElapsedTime = 0.0f;
}

void GeneralFloatOperation::Update() {
    if (IsFinished) return;
    Modify();
    if (Mode != FloatOperationMode::Duration) return;
    // Time is added after the step, so a duration of 0 still gives one step. With a duration of 1
    // and frames of 0.25, the fourth update makes the last step and finishes. The duration is read
    // anew each time, so a changed variable counts at once.
    ElapsedTime += engine::Time::deltaTime();
    if (ElapsedTime >= Duration()) Finish();
}

void GeneralFloatOperation::Finish() {
    IsFinished = true;
    onFinish.Invoke(Applier, Effect);
}

void GeneralFloatOperation::Modify() {
    if (!ModifiedVariable) return;
    const float m = ValueOr(ModifierVariable, DefaultModifier);
    const float a = ValueOr(AuxVariable, DefaultAux);
    // Dividing by a zero modifier would write inf or NaN, and the undo
    // would subtract it again: the step is skipped instead.
    if (m == 0.0f && DividesByModifier(Type)) {
        LogZeroDivisor();
        return;
    }
    const float v = ModifiedVariable->Value();
    // Taken from the value before the write, since Set, Multiply and Divide depend on the old v.
    const Step step = StepOf(Type, v, m, a);
    ModifiedVariable->SetValue(NewValueOf(Type, v, m, a));
    TotalModification += step.change;
    if (!IsTransfer || !step.transfers || !TransferModifiedVariable) return;
    // The change moves between the variables: Add with m = 5 takes 5 from this one, while Subtract
    // with m = 5 gives it 5.
    TransferModifiedVariable->SetValue(TransferModifiedVariable->Value() - step.change);
    TotalTransfer += step.change;
}

void GeneralFloatOperation::LogZeroDivisor() {
    // One warning per checkout, as CheckoutStart clears the flag; otherwise a running operation
    // would log on each update.
    if (zeroDivisorLogged_) return;
    zeroDivisorLogged_ = true;
    std::string effect = Effect != nullptr ? Effect->name() : std::string("null");
    engine::Debug::LogWarning("Float operation of " + effect + " divides by a zero modifier; the step changes nothing",
                              Effect);
}

void GeneralFloatOperation::CheckoutExit() {
    if (!ClearOnRemove) return;
    // Subtracting the total, rather than restoring an old value, keeps changes made by others: 10
    // raised by 5, then by 2 elsewhere, goes from 17 to 12.
    if (ModifiedVariable) ModifiedVariable->SetValue(ModifiedVariable->Value() - TotalModification);
    if (IsTransfer && TransferModifiedVariable)
        TransferModifiedVariable->SetValue(TransferModifiedVariable->Value() + TotalTransfer);
}

// A returned operation reads as finished, so an update already on its way
// (a snapshot of the operator's event) changes nothing.
void GeneralFloatOperation::Return() {
    IsFinished = true;
    // shared_from_this needs an operation owned by a shared_ptr, as those made by the pool are.
    GeneralFloatOperationPool::Return(shared_from_this());
}

// --- the pool

std::vector<GeneralFloatOperationPool::OperationPtr>& GeneralFloatOperationPool::UnusedOperations() {
    // The initialiser runs once, so the reset hook is added once. The hook empties the list but
    // keeps the object, so references to it stay valid.
    static std::vector<OperationPtr>* list = [] {
        engine::AddResetHook([] { UnusedOperations().clear(); });
        return new std::vector<OperationPtr>();
    }();
    return *list;
}

GeneralFloatOperationPool::OperationPtr GeneralFloatOperationPool::Retrieve() {
    std::vector<OperationPtr>& unused = UnusedOperations();
    if (unused.empty()) EnsurePoolExistence(1);
    // The oldest free operation goes out first. It still carries the settings of its last use
    // until they are filled in again.
    OperationPtr operation = unused.front();
    unused.erase(unused.begin());
    operation->inPool_ = false;
    return operation;
}

void GeneralFloatOperationPool::Return(const OperationPtr& operation) {
    // A second return would hand one object to two users.
    if (!operation || operation->inPool_) return;
    operation->inPool_ = true;
    UnusedOperations().push_back(operation);
}

void GeneralFloatOperationPool::EnsurePoolExistence(int count) {
    std::vector<OperationPtr>& unused = UnusedOperations();
    // The count is a minimum of free operations, not a number to add: with 3 free and a count of
    // 10, 7 are made. Zero or less makes none.
    while (static_cast<int>(unused.size()) < count) {
        auto operation = std::make_shared<GeneralFloatOperation>();
        operation->inPool_ = true;
        unused.push_back(std::move(operation));
    }
}

void GeneralFloatOperationPool::Describe(engine::TypeBuilder<GeneralFloatOperationPool>& t) {
    t.Base<NonPersistentSingleton<GeneralFloatOperationPool>>().Field<&GeneralFloatOperationPool::initialCount_>(
        "_initialCount", engine::FieldAccess::Private);
}

} // namespace kestrun
