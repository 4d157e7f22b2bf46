/*
 * Equalizes two blackboards in two passes: listed graph variables are copied into the framework
 * board first, then framework variables are copied into the graph, either all of them or a listed
 * set. Each pass copies a value before handing the pair to Bind, which links the two variables.
 * Problems with a single key are logged through LogMissing or in Bind, and the loops carry on.
 */
#include "game/level_flow/glue/blackboard_equalizer_state.h"

#include <exception>

#include "engine/core/diagnostics/debug.h"

namespace game {

void BlackboardEqualizerState::OnAnyEnter() { Equalize(); }

void BlackboardEqualizerState::Equalize() {
    kestrun::WeaveBlackboard* weave = _weaveBlackboard.get();
    kestrun::IVariableBlackboard* framework = kestrunBlackboard_.get();
    if (weave == nullptr || framework == nullptr) {
        engine::Debug::LogError("BlackboardEqualizerState " + name() +
                                    ": _weaveBlackboard and _kestrunBlackboard must both be set; nothing is bound.",
                                this);
        return;
    }
    // This pass must come first. With a listed key at 5 in the graph and 2 in the framework, it
    // sets the framework to 5, and the full copy below then writes 5 back. In the reverse order
    // both would end at 2.
    FromWeave(*weave, *framework);
    if (_allVariablesFromKestrun) AllFromKestrun(*weave, *framework);
    else FromKestrun(*weave, *framework);
}

void BlackboardEqualizerState::FromWeave(kestrun::WeaveBlackboard& weave, kestrun::IVariableBlackboard& framework) {
    for (const auto& keyRef : _equalizedFromWeaveToKestrun) {
        const kestrun::CustomVariableKey<>* key = keyRef.get();
        if (key == nullptr) continue;
        std::shared_ptr<kestrun::IVariable<>> graph = weave.GetBoxed(*key);
        if (!graph) {
            LogMissing(key->ID(), "graph blackboard");
            continue;
        }
        framework.SetValueOrCreateNewAndSet(*key, graph->BoxedValue());
        // The framework variable is fetched after the write, since the write may just have created
        // it.
        Bind(graph, framework.GetBoxed(*key), key->ID());
    }
}

void BlackboardEqualizerState::AllFromKestrun(kestrun::WeaveBlackboard& weave,
                                              kestrun::IVariableBlackboard& framework) {
    for (const auto& [id, variable] : framework.StringKeyDictionary()) {
        if (!variable) continue;
        // There is no key object in this loop, so the id and value type are passed for the graph
        // to create a missing variable from.
        weave.SetValueOrCreateNewAndSet(id, variable->ValueType(), variable->BoxedValue());
        Bind(weave.GetBoxed(id), variable, id);
    }
}

void BlackboardEqualizerState::FromKestrun(kestrun::WeaveBlackboard& weave, kestrun::IVariableBlackboard& framework) {
    for (const auto& keyRef : _equalizedFromKestrunToWeave) {
        const kestrun::CustomVariableKey<>* key = keyRef.get();
        if (key == nullptr) continue;
        // Presence is tested before fetching, so an absent key becomes a null pointer and takes
        // the logged path below.
        std::shared_ptr<kestrun::IVariable<>> variable = framework.HasKey(*key, false) ? framework.GetBoxed(*key) : nullptr;
        if (!variable) {
            LogMissing(key->ID(), "framework blackboard");
            continue;
        }
        weave.SetValueOrCreateNewAndSet(*key, variable->BoxedValue());
        Bind(weave.GetBoxed(*key), variable, key->ID());
    }
}

void BlackboardEqualizerState::Bind(const std::shared_ptr<kestrun::IVariable<>>& graph,
                                    const std::shared_ptr<kestrun::IVariable<>>& framework, const std::string& id) {
    // Catches a variable that is still absent after the copy, naming the graph side first when
    // both are null.
    if (!graph || !framework) {
        LogMissing(id, !graph ? "graph blackboard" : "framework blackboard");
        return;
    }
    // A throw ends the binding of this pair only. The value copied earlier stays, and if the first
    // registration throws, the second is not attempted.
    try {
        // Both sides are switched on before either is registered, so neither link is made while
        // its variable has these events turned off.
        graph->SetCanSendEqualizeEvents(true);
        framework->SetCanSendEqualizeEvents(true);
        framework->RegisterToWeave(graph.get());
        graph->RegisterToKestrun(framework.get());
    } catch (const std::exception& error) {
        engine::Debug::LogError("BlackboardEqualizerState " + name() + ": \"" + id + "\" cannot be bound (" +
                                    error.what() + ").",
                                this);
    }
}

void BlackboardEqualizerState::LogMissing(const std::string& id, const std::string& where) const {
    engine::Debug::LogError("BlackboardEqualizerState " + name() + ": the " + where + " has no variable \"" + id +
                                "\"; it is not bound.",
                            this);
}

// The quoted names are what the fields are registered under and can differ from the member, as
// with kestrunBlackboard_; renaming a member need not touch them.
void BlackboardEqualizerState::Describe(engine::TypeBuilder<BlackboardEqualizerState>& t) {
    t.Base<kestrun::MonoStateComponent>()
        .Field<&BlackboardEqualizerState::_weaveBlackboard>("_weaveBlackboard")
        .Field<&BlackboardEqualizerState::kestrunBlackboard_>("_kestrunBlackboard")
        .Field<&BlackboardEqualizerState::_equalizedFromWeaveToKestrun>("_equalizedFromWeaveToKestrun")
        .Field<&BlackboardEqualizerState::_allVariablesFromKestrun>("_allVariablesFromKestrun")
        .Field<&BlackboardEqualizerState::_equalizedFromKestrunToWeave>("_equalizedFromKestrunToWeave");
}

} // namespace game
