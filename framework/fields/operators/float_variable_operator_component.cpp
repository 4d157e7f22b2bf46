/*
 * Keeps the running float operations in a two-level table, applier first and effect second, so
 * that a pair holds at most one operation. AddOperation files an operation and starts it, and
 * onUpdateEvent then drives it. It leaves the table by finishing itself, through OnEffectFinish,
 * or through RemoveOperation and ClearAllEffects, which both end it with ReleaseOperation. The
 * event is given a raw pointer, so registered_ holds a shared reference besides the table's.
 */
#include "framework/fields/operators/float_variable_operator_component.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

void FloatVariableOperatorComponent::AddOperation(engine::SceneObject* applier, FloatOperationEffect* effect,
                                                  OperationPtr operation) {
    if (!operation) return;
    EffectTable* inner = operationDictionary_.Find(applier);
    // The first operation of a pair wins. With (A, E) present, adding (A, F) makes a second entry,
    // while adding (A, E) again is logged and leaves the running operation untouched.
    if (inner != nullptr && inner->Contains(effect)) {
        engine::Debug::Log("The effect " + (effect != nullptr ? effect->ToString() : std::string("null")) +
                               " applied by " + (applier != nullptr ? applier->ToString() : std::string("null")) +
                               " already exists!",
                           this);
        return;
    }
    if (inner != nullptr) {
        inner->Insert(effect, operation);
    } else {
        EffectTable table;
        table.Insert(effect, operation);
        operationDictionary_.Insert(applier, std::move(table));
    }
    // Started only once filed: an operation finishing at once must find its entry to erase, or the
    // pair would stay taken.
    StartOperation(operation);
}

void FloatVariableOperatorComponent::StartOperation(const OperationPtr& operation) {
    // Subscribed before CheckoutStart, which may already raise the finish.
    operation->SubscribeOnFinish(FloatOperationFinish(this, &FloatVariableOperatorComponent::OnEffectFinish));
    registered_.push_back(operation);
    onUpdateEvent.AddListener(operation.get(), &IFloatOperation::Update);
    // An instant operation finishes in here, so the finish handler may
    // already have dropped it from the table when this returns.
    operation->CheckoutStart();
}

void FloatVariableOperatorComponent::RemoveOperation(const engine::SceneObject* applier,
                                                     const FloatOperationEffect* effect) {
    EffectTable* inner = operationDictionary_.Find(applier);
    if (inner == nullptr) return;
    OperationPtr* found = inner->Find(effect);
    if (found == nullptr) return;
    OperationPtr operation = *found; // kept alive while it is released
    ReleaseOperation(operation);
    // The exit may have changed the table (a listener of the variable).
    if (EffectTable* again = operationDictionary_.Find(applier)) {
        OperationPtr* still = again->Find(effect);
        // Compared by identity, since a listener may have filed a new operation under the same
        // pair during the exit, and that one must stay.
        if (still != nullptr && *still == operation) again->Erase(effect);
    }
}

void FloatVariableOperatorComponent::ReleaseOperation(const OperationPtr& operation) {
    OperationPtr keep = operation;
    // Comes before CheckoutExit, so a finish raised during the exit no longer reaches
    // OnEffectFinish.
    keep->UnsubscribeOnFinish(FloatOperationFinish(this, &FloatVariableOperatorComponent::OnEffectFinish));
    keep->CheckoutExit();
    keep->Return();
    onUpdateEvent.RemoveListener(keep.get(), &IFloatOperation::Update);
    auto it = std::find(registered_.rbegin(), registered_.rend(), keep);
    // The base of a reverse iterator lies one past its element, hence the step. In [A, B, A] the
    // search for A stops at index 2, and the stepped base is index 2 as well.
    if (it != registered_.rend()) registered_.erase(std::next(it).base());
}

bool FloatVariableOperatorComponent::HasFloatOperation(const engine::SceneObject* applier,
                                                       const FloatOperationEffect* effect) const {
    return Find(applier, effect) != nullptr;
}

IFloatOperation* FloatVariableOperatorComponent::GetOperation(const engine::SceneObject* applier,
                                                              const FloatOperationEffect* effect) const {
    const OperationPtr* found = Find(applier, effect);
    return found == nullptr ? nullptr : found->get();
}

const FloatVariableOperatorComponent::OperationPtr*
FloatVariableOperatorComponent::Find(const engine::SceneObject* applier, const FloatOperationEffect* effect) const {
    const EffectTable* inner = operationDictionary_.Find(applier);
    return inner == nullptr ? nullptr : inner->Find(effect);
}

void FloatVariableOperatorComponent::ClearAllEffects() {
    // Works on a copy, because an exit may change the table while it would be iterated.
    std::vector<OperationPtr> snapshot;
    for (const auto& applierEntry : operationDictionary_)
        for (const auto& effectEntry : applierEntry.second) snapshot.push_back(effectEntry.second);
    for (const OperationPtr& operation : snapshot) ReleaseOperation(operation);
    operationDictionary_.Clear();
}

// Frees the pair for a later AddOperation without calling CheckoutExit, so the finished operation
// is not asked to take anything back.
void FloatVariableOperatorComponent::OnEffectFinish(engine::SceneObject* applier, FloatOperationEffect* effect) {
    if (EffectTable* inner = operationDictionary_.Find(applier)) inner->Erase(effect);
}

void FloatVariableOperatorComponent::StartIfNot() {
    if (isRunning_) return;
    StaticUpdater::SubscribeUpdate(Action<>(this, &FloatVariableOperatorComponent::OnUpdate));
    isRunning_ = true;
}

void FloatVariableOperatorComponent::StopIfNot() {
    if (!isRunning_) return;
    // An Action built from the same object and method matches the one StartIfNot subscribed.
    StaticUpdater::UnsubscribeUpdate(Action<>(this, &FloatVariableOperatorComponent::OnUpdate));
    isRunning_ = false;
}

void FloatVariableOperatorComponent::OnDestroy(bool applicationQuitting) {
    if (applicationQuitting) {
        // Nothing is taken back at exit: the variables' owners are going too.
        isRunning_ = false;
        operationDictionary_.Clear();
    } else {
        // Leaves the updater before the operations are released, while CheckoutExit can still take
        // back their changes.
        StopIfNot();
        ClearAllEffects();
    }
    onUpdateEvent.RemoveAllListeners();
    registered_.clear();
}

void FloatVariableOperatorComponent::Describe(engine::TypeBuilder<FloatVariableOperatorComponent>& t) {
    // The run-time flags are not authored.
    t.Base<engine::Component>().Field<&FloatVariableOperatorComponent::onUpdateEvent>("onUpdateEvent");
}

} // namespace kestrun
