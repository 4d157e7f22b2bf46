/*
 * Copies one blackboard's values into a registered global one, on a direct call or when the
 * configured action key is invoked. Push looks up the target first and the source second, and ends
 * with an error if either is missing, so initialisation, copying and counting happen only with
 * both present.
 */
#include "framework/blackboards/dictionary/variable_blackboard_pusher.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace kestrun {

void VariableBlackboardPusher::Push() {
    IVariableBlackboard* target = GlobalBlackboardKeeper::Get(blackboardKey_.get());
    if (target == nullptr) {
        const BlackboardKey* key = blackboardKey_.get();
        engine::Debug::LogError("No global blackboard to push into under " +
                                    (key != nullptr ? key->ToString() : std::string("no key")) + ": " + ToString(),
                                this);
        return;
    }
    BaseVariableBlackboard* source = baseVariableBlackboard_.get();
    if (source == nullptr) {
        engine::Debug::LogError("Pusher has no blackboard to push from: " + ToString(), this);
        return;
    }
    // Has to precede the map copy below, so that entries the initialisation adds are pushed too.
    if (alsoInitializeVB_) source->InitializeStandard();
    // A copy of the map: the target may be the source, or write back into it.
    const VariableDictionary own = source->Dictionary();
    // An entry without a variable is skipped, leaving the target's value for that key as it was.
    for (const auto& [key, slot] : own)
        if (const IVariable<>* variable = slot.get()) target->SetValueOrCreateNewAndSet(key.Key(), variable->BoxedValue());
    // Counts runs, not values: a source with no entries still adds one.
    ++pushedCount_;
}

void VariableBlackboardPusher::Invoke(ActionKey<>* key) {
    // Keys match by identity. The null test keeps a null key from matching an unset _pushKey.
    if (key != nullptr && key == pushKey_.get()) Push();
}

void VariableBlackboardPusher::Describe(engine::TypeBuilder<VariableBlackboardPusher>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&VariableBlackboardPusher::pushKey_>("_pushKey", FieldAccess::Private)
        .Field<&VariableBlackboardPusher::blackboardKey_>("_blackboardKey", FieldAccess::Private)
        .Field<&VariableBlackboardPusher::baseVariableBlackboard_>("_baseVariableBlackboard", FieldAccess::Private)
        .Field<&VariableBlackboardPusher::alsoInitializeVB_>("_alsoInitializeVB", FieldAccess::Private)
        .Field<&VariableBlackboardPusher::pushedCount_>("_pushedCount", FieldAccess::Private);
}

} // namespace kestrun
