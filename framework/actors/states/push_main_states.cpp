/*
 * Both states choose a main when an actor enters and pass it to one shared helper, which finds the
 * global blackboard and writes the value under the configured key. They differ only in the source:
 * one takes its own main, the other follows a relation of its actor to another owner. A failed
 * lookup ends in a logged error at the step where it happens, so the blackboard is written only
 * once everything has been found.
 */
#include "framework/actors/states/push_main_states.h"

#include "engine/core/types/boxed.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/interface_ref.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/fields/relations/relation_object.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/core/global_blackboards.h"

namespace kestrun {

namespace {

void PushToGlobal(const MonoStateComponent& state, const IMainBehaviourCVK* key, const BlackboardKey* bbKey,
                  IMainBehaviour* main) {
    IVariableBlackboard* blackboard = GlobalBlackboards::Find(bbKey);
    if (key == nullptr || blackboard == nullptr) {
        // One message serves both failures; when the key and the blackboard are both missing, it
        // names the key.
        engine::Debug::LogError(state.name() + " has no " +
                                    (key == nullptr ? "main key" : "registered global blackboard") + " to push " +
                                    MainText(main) + " into",
                                &state);
        return;
    }
    // Wrapped as an interface reference before boxing, so the box carries the interface type and
    // not a bare pointer.
    blackboard->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(engine::InterfaceRef<IMainBehaviour>(main)));
}

} // namespace

// Only stores the pair. The blackboard is looked up at each enter, so a new target takes effect
// from the next one.
void PushMainToGlobalBlackboardState::SetTarget(IMainBehaviourCVK* key, BlackboardKey* blackboard) {
    mainBehaviourCVK_ = key;
    bbKey_ = blackboard;
}

void PushMainToGlobalBlackboardState::OnActorEnter() {
    PushToGlobal(*this, mainBehaviourCVK_.get(), bbKey_.get(), Main());
}

void PushMainToGlobalBlackboardState::Describe(engine::TypeBuilder<PushMainToGlobalBlackboardState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&PushMainToGlobalBlackboardState::mainBehaviourCVK_>("_mainBehaviourCVK", FieldAccess::Private)
        .Field<&PushMainToGlobalBlackboardState::bbKey_>("_bbKey", FieldAccess::Private);
}

void PushRelativeToGlobalBlackboardState::SetTarget(IMainBehaviourCVK* key, BlackboardKey* blackboard) {
    mainBehaviourCVK_ = key;
    bbKey_ = blackboard;
}

// A key the actor does not link is a miss, not a throw: nothing is pushed.
void PushRelativeToGlobalBlackboardState::OnActorEnter() {
    // An actor that is not a relation object gives null here and ends in the same logged miss as
    // an unlinked key.
    auto* relations = dynamic_cast<IRelationObject*>(Actor());
    const RelationKey* key = relationKey_.get();
    // Each test guards the next: the relations and the key are known to be present before
    // ContainsKey runs, and GetRelation is asked only for a key that is linked.
    IRelationObject* related =
        relations != nullptr && key != nullptr && relations->ContainsKey(key) ? relations->GetRelation(key) : nullptr;
    if (related == nullptr) {
        engine::Debug::LogError(name() + ": " + MainText(Main()) + " has no relation under " +
                                    (key == nullptr ? std::string("no key") : key->name()) + " to push",
                                this);
        return;
    }
    // The main pushed belongs to the other side: if this actor links a second one under the key,
    // the second one's owner is published, not Main().
    PushToGlobal(*this, mainBehaviourCVK_.get(), bbKey_.get(), related->OwnerMain());
}

void PushRelativeToGlobalBlackboardState::Describe(engine::TypeBuilder<PushRelativeToGlobalBlackboardState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&PushRelativeToGlobalBlackboardState::relationKey_>("_relationKey", FieldAccess::Private)
        .Field<&PushRelativeToGlobalBlackboardState::mainBehaviourCVK_>("_mainBehaviourCVK", FieldAccess::Private)
        .Field<&PushRelativeToGlobalBlackboardState::bbKey_>("_bbKey", FieldAccess::Private);
}

} // namespace kestrun
