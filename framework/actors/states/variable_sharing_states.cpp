/*
 * Moves shared variable objects between an actor's own blackboard and another one when a state is
 * entered. Export and import find the other side through OtherBlackboard, which logs a failed
 * lookup, while the equalize setups call ResolveSharedBlackboard directly and skip a failure
 * silently. The replacer instead takes the other actor from a variable on its own blackboard.
 * Listed keys pass through Share one by one, and the enter hooks here end in FinishIfNot whether
 * or not anything was shared.
 */
#include "framework/actors/states/variable_sharing_states.h"

#include <string>
#include <utility>

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/custom_variable_blackboard_interface.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/fields/relations/relation_links.h"

namespace kestrun {

namespace {

const char kAllVariablesWarning[] =
    "All Variables option only supported if source blackboard is a ICustomVariableBlackboard. If it is, you are "
    "good to go!";

// Hands source's variable under key to target. A key the source lacks is
// reported by its GetBoxed and skipped, so it never empties the target.
void Share(IVariableBlackboard& source, const IVariableKeyProvider<>& key, IVariableBlackboard& target) {
    std::shared_ptr<IVariable<>> variable = source.GetBoxed(key);
    if (variable) target.ReplaceOrCreateAdd(key, std::move(variable));
}

void ShareListed(IVariableBlackboard& source, const SharedKeyList& keys, IVariableBlackboard& target) {
    // Empty entries in the authored list are skipped, and the keys after them are still shared.
    for (const engine::Ref<CustomVariableKey<>>& key : keys)
        if (key) Share(source, *key, target);
}

// The name of what a place reaches its blackboard by: the global
// blackboard's key, the relation chain or the actor key.
std::string PlaceKeyName(int32_t place, const BlackboardKey* key, const RelationStackDefinition* stack,
                         const ActorCVK* actorKey) {
    // The casts give the three unrelated pointer types one common base, which the conditional
    // needs. Any place other than 0 or 1 is read as the actor key, which holds because
    // OtherBlackboard lets through only 0 to 2.
    const engine::Object* named = place == 0 ? static_cast<const engine::Object*>(key)
                                  : place == 1 ? static_cast<const engine::Object*>(stack)
                                               : static_cast<const engine::Object*>(actorKey);
    return named == nullptr ? std::string("no key") : named->name();
}

// The other blackboard of a state for a listed place, with the own
// blackboard present; an unreachable one is logged. Null when nothing is
// to be shared.
IVariableBlackboard* OtherBlackboard(const MonoStateComponent& state, int32_t place, const BlackboardKey* key,
                                     RelationStackDefinition* stack, const ActorCVK* actorKey,
                                     IVariableBlackboard* own, const char* which) {
    // These two cases return null without a log; only a valid place that leads nowhere is reported
    // below. Callers rely on the own check: a non-null result means own is non-null too.
    if (place < 0 || place > 2 || own == nullptr) return nullptr;
    IVariableBlackboard* other = ResolveSharedBlackboard(place, key, stack, actorKey, own);
    if (other == nullptr)
        engine::Debug::LogError(state.ToString() + " found no " + which + " blackboard under " +
                                    PlaceKeyName(place, key, stack, actorKey) + "; nothing is shared",
                                &state);
    return other;
}

} // namespace

// Each place reads just its own link, so the links of the other places may stay null. Only place 2
// needs own, because the actor is looked up there.
IVariableBlackboard* ResolveSharedBlackboard(int32_t place, const BlackboardKey* blackboardKey,
                                             RelationStackDefinition* relationStack, const ActorCVK* actorCVK,
                                             IVariableBlackboard* own) {
    switch (place) {
    case 0: return blackboardKey != nullptr ? GlobalBlackboardKeeper::Get(blackboardKey) : nullptr;
    case 1: return relationStack != nullptr ? relationStack->GetBlackboard() : nullptr;
    case 2: {
        if (actorCVK == nullptr || own == nullptr) return nullptr;
        std::shared_ptr<IVariable<ActorValue>> held;
        // Both the lookup result and the pointer are tested before Value is read, so a missing
        // actor variable gives null instead of a null dereference.
        if (!actorCVK->TryGet(own, held) || !held) return nullptr;
        return BlackboardOfActor(held->Value());
    }
    default: return nullptr;
    }
}

// --- export

OnEnterExportVariablesState::OnEnterExportVariablesState()
    : warningAboutAllVariables_(kAllVariablesWarning) {}

void OnEnterExportVariablesState::OnActorEnter() {
    IVariableBlackboard* own = VariableBlackboard();
    // The enum value is passed on as the place number, so ToRelation, which is 1, selects the
    // relation stack in ResolveSharedBlackboard. The enumerators have to keep the numbers of that
    // switch.
    IVariableBlackboard* target = OtherBlackboard(*this, static_cast<int32_t>(exportType_), targetBlackboardKey_.get(),
                                                  relationStack_.get(), actorCVK_.get(), own, "target");
    // With allVariables_ on, the listed keys are ignored. Dereferencing own is valid in both
    // branches, since a non-null target implies it.
    if (target != nullptr && allVariables_)
        ExportAll(*own, *target);
    else if (target != nullptr)
        ShareListed(*own, exposedVariableKeys_, *target);
    // Finishes after a failed lookup as well, so a composite waiting for this state is not held up
    // by an unreachable blackboard.
    FinishIfNot();
}

void OnEnterExportVariablesState::ExportAll(IVariableBlackboard& own, IVariableBlackboard& target) {
    // Listing all variables needs the Dictionary of ICustomVariableBlackboard. Another kind of
    // blackboard is logged and exports nothing, not even the listed keys.
    auto* custom = dynamic_cast<ICustomVariableBlackboard*>(&own);
    if (custom == nullptr) {
        engine::Debug::Log("All Variables option only supported if source blackboard is a ICustomVariableBlackboard.",
                           this);
        return;
    }
    // A snapshot: the target may be the own blackboard.
    std::vector<VariableKeyHandle> keys;
    for (const auto& entry : custom->Dictionary()) keys.push_back(entry.first);
    // Keys already handed over stay shared if a later one is skipped, as each key is transferred
    // on its own.
    for (const VariableKeyHandle& key : keys) Share(own, key.Key(), target);
}

void OnEnterExportVariablesState::Describe(engine::TypeBuilder<OnEnterExportVariablesState>& t) {
    using S = OnEnterExportVariablesState;
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&S::allVariables_>("_allVariables", FieldAccess::Private)
        .Field<&S::exposedVariableKeys_>("_exposedVariableKeys", FieldAccess::Private)
        .Field<&S::exportType_>("_exportType", FieldAccess::Private)
        .Field<&S::relationStack_>("_relationStack", FieldAccess::Private)
        .Field<&S::targetBlackboardKey_>("_targetBlackboardKey", FieldAccess::Private)
        .Field<&S::actorCVK_>("_actorCVK", FieldAccess::Private);
}

// --- import

void OnEnterImportVariablesState::OnActorEnter() {
    IVariableBlackboard* own = VariableBlackboard();
    IVariableBlackboard* source =
        OtherBlackboard(*this, static_cast<int32_t>(importType_), importedBlackboardKey_.get(), relationStack_.get(),
                        actorCVK_.get(), own, "source");
    // The arguments run opposite to the export: the other blackboard is the source and own is the
    // target. Own is non-null whenever source is.
    if (source != nullptr) ShareListed(*source, importedVariableKeys_, *own);
    FinishIfNot();
}

void OnEnterImportVariablesState::Describe(engine::TypeBuilder<OnEnterImportVariablesState>& t) {
    using S = OnEnterImportVariablesState;
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&S::importedVariableKeys_>("_importedVariableKeys", FieldAccess::Private)
        .Field<&S::importType_>("_importType", FieldAccess::Private)
        .Field<&S::relationStack_>("_relationStack", FieldAccess::Private)
        .Field<&S::importedBlackboardKey_>("_importedBlackboardKey", FieldAccess::Private)
        .Field<&S::actorCVK_>("_actorCVK", FieldAccess::Private);
}

// --- equalize

void EqualizeVariablesSetup::Equalize(IVariableBlackboard* selfBlackboard) const {
    // A setup with a missing key or no blackboard does nothing, and the caller goes on to the next
    // setup.
    if (selfBlackboard == nullptr || !FromKey || !ToKey) return;
    IVariableBlackboard* source = ResolveSharedBlackboard(static_cast<int32_t>(Type), importedBlackboardKey_.get(),
                                                          relationStack_.get(), actorCVK_.get(), selfBlackboard);
    if (source == nullptr) return;
    std::shared_ptr<IVariable<>> variable = source->GetBoxed(*FromKey);
    // The object found under FromKey is stored under ToKey, so the two keys may differ. With
    // FromKey A and ToKey B, B on the own blackboard then reaches the very object that A reaches
    // on the source, and a value set through one is seen through the other. If the source has no
    // A, B stays as it was.
    if (variable) selfBlackboard->ReplaceOrCreateAdd(*ToKey, std::move(variable));
}

// The message is written only when a key is missing. Two keys of different value types return
// false and leave the message as the caller passed it.
bool EqualizeVariablesSetup::ValidateOfSameType(const void* value, std::string& message,
                                                int& infoMessageType) const {
    (void)value;
    (void)infoMessageType;
    if (!FromKey || !ToKey) {
        message = "Both fields must be filled!";
        return false;
    }
    return FromKey->ValueType() == ToKey->ValueType();
}

void EqualizeVariablesSetup::Describe(engine::TypeBuilder<EqualizeVariablesSetup>& t) {
    using S = EqualizeVariablesSetup;
    t.Field<&S::Type>("Type")
        .Field<&S::FromKey>("FromKey")
        .Field<&S::ToKey>("ToKey")
        .Field<&S::relationStack_>("_relationStack")
        .Field<&S::importedBlackboardKey_>("_importedBlackboardKey")
        .Field<&S::actorCVK_>("_actorCVK");
}

void OnEnterEqualizeVariablesState::Describe(engine::TypeBuilder<OnEnterEqualizeVariablesState>& t) {
    t.Base<MonoStateComponent>().Field<&OnEnterEqualizeVariablesState::setups_>("_setups",
                                                                                 engine::FieldAccess::Private);
}

void OnEnterEqualizeVariablesState::OnActorEnter() {
    IVariableBlackboard* own = VariableBlackboard();
    // Setups run in list order, so of two that write the same ToKey the later one wins. A null own
    // blackboard is handled inside Equalize.
    for (const EqualizeVariablesSetup& setup : setups_) setup.Equalize(own);
    FinishIfNot();
}

// --- replace

void VariableReplacerState::OnActorEnter() {
    IVariableBlackboard* own = VariableBlackboard();
    // Assigned on each enter, also to null when no key is set, so OtherActor does not keep the
    // result of an earlier enter.
    otherActor_ = otherActorCVK_ ? otherActorCVK_->Get(own) : nullptr;
    // An unset key, a variable that was not found and a value without an actor all end up as a
    // null other and share the one error below.
    IActor* other = otherActor_ ? ActorOf(otherActor_->Value()) : nullptr;
    if (other == nullptr) {
        engine::Debug::LogError("OtherActor is null " + ToString(), this);
        FinishIfNot();
        return;
    }
    // The key itself makes the transfer, taking the other actor's blackboard first and the own one
    // second; swapping them would reverse the direction.
    for (const engine::Ref<CustomVariableKey<>>& key : replacedKeys_)
        if (key) key->ReplaceOrAdd(other->VariableBlackboard(), own);
    FinishIfNot();
}

void VariableReplacerState::Describe(engine::TypeBuilder<VariableReplacerState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&VariableReplacerState::replacedKeys_>("_replacedKeys", FieldAccess::Private)
        .Field<&VariableReplacerState::otherActorCVK_>("_otherActorCVK", FieldAccess::Private);
}

void RegisterVariableSharingTypes() {
    using engine::RegisterEnum;
    using engine::RegisterType;
    // The names and numbers repeat the enumerators in the header and have to change together with
    // them. The registered name includes the owning type, because two of these enums are both
    // called ImportType.
    RegisterEnum<OnEnterExportVariablesState::ExportType>({{"ToGlobal", 0}, {"ToRelation", 1}, {"ToActorCVK", 2}},
                                                          "OnEnterExportVariablesState.ExportType");
    RegisterEnum<OnEnterImportVariablesState::ImportType>(
        {{"FromGlobal", 0}, {"FromRelation", 1}, {"FromActorCVK", 2}}, "OnEnterImportVariablesState.ImportType");
    RegisterEnum<EqualizeVariablesSetup::ImportType>(
        {{"FromGlobal", 0}, {"FromRelation", 1}, {"FromActorCVKInSelf", 2}}, "EqualizeVariablesSetup.ImportType");
    RegisterType<OnEnterExportVariablesState>();
    RegisterType<OnEnterImportVariablesState>();
    RegisterType<EqualizeVariablesSetup>();
    RegisterType<OnEnterEqualizeVariablesState>();
    RegisterType<VariableReplacerState>();
}

} // namespace kestrun
