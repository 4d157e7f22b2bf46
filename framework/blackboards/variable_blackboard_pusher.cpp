/*
 * Resolves the target blackboard first, then the source, and leaves with a logged error at the
 * first one missing, so the initialisation, the copying and the count happen only when both exist.
 * Values travel boxed, so the loop needs no knowledge of their types. Invoke is the action-key
 * route into the same Push.
 */
#include "framework/blackboards/variable_blackboard_pusher.h"

#include "engine/core/debug.h"
#include "framework/blackboards/global_blackboard_keeper.h"

namespace kestrun {

void VariableBlackboardPusher::Push() {
    IVariableBlackboard* target = GlobalBlackboardKeeper::Get(_blackboardKey.get());
    if (target == nullptr) {
        const BlackboardKey* key = _blackboardKey.get();
        engine::Debug::LogError("No global blackboard to push into under " +
                                    (key != nullptr ? key->ToString() : std::string("no key")) + ": " + ToString(),
                                this);
        return;
    }
    BaseVariableBlackboard* source = _baseVariableBlackboard.get();
    if (source == nullptr) {
        engine::Debug::LogError("Pusher has no blackboard to push from: " + ToString(), this);
        return;
    }
    // Runs before the map is copied, so that what it changes in the source is part of the copy.
    if (_alsoInitializeVB) source->InitializeStandard();
    // A copy of the map: the target may be the source, or write back into it.
    const VariableDictionary own = source->Dictionary();
    // An empty slot is skipped, so the target keeps what it has under that key.
    for (const auto& [key, slot] : own)
        if (const IVariable<>* variable = slot.get()) target->SetValueOrCreateNewAndSet(key.Key(), variable->BoxedValue());
    // Reached even when the source map is empty, so such a push counts too.
    ++_pushedCount;
}

void VariableBlackboardPusher::Invoke(ActionKey<>* key) {
    // Without the null test, a null key would equal an unset _pushKey and push.
    if (key != nullptr && key == _pushKey.get()) Push();
}

void VariableBlackboardPusher::Describe(engine::TypeBuilder<VariableBlackboardPusher>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&VariableBlackboardPusher::_pushKey>("_pushKey", FieldAccess::Private)
        .Field<&VariableBlackboardPusher::_blackboardKey>("_blackboardKey", FieldAccess::Private)
        .Field<&VariableBlackboardPusher::_baseVariableBlackboard>("_baseVariableBlackboard", FieldAccess::Private)
        .Field<&VariableBlackboardPusher::_alsoInitializeVB>("_alsoInitializeVB", FieldAccess::Private)
        .Field<&VariableBlackboardPusher::_pushedCount>("_pushedCount", FieldAccess::Private);
}

} // namespace kestrun
