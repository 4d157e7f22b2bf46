/*
 * Moves mains in and out of the known list by summing the values that each sense keeps for them.
 * On entry the base class resolves the known list, lets the derived state resolve its own
 * dictionaries, then subscribes Step, which calls Combine on each update until exit or destruction
 * releases the hook. Each Combine first copies its candidates into loopedMains_, from the process
 * counts when adding and from the known list when removing, and only then changes the list. The
 * threshold tests rely on Sum being clamped to 0..1.
 */
#include "framework/effects/ai/knowledge_combining_states.h"

#include "engine/math/mathf.h"

namespace kestrun {

namespace {

// A missing dictionary and a missing entry both give the fallback, so callers need not tell a
// sense that is not set up from one that has no value for this main.
float ValueOr(const VarField<MainToFloatDictionaryCVK>& field, const MainRef& main, float absent) {
    const auto dictionary = field.Value();
    const float* value = dictionary != nullptr ? dictionary->Find(main) : nullptr;
    return value != nullptr ? *value : absent;
}

// The sum arrives clamped, so 1 is its highest value and the test means full progress: 0.75 seen
// and 0.5 heard clamp to 1 and pass, 0.5 and 0.25 do not. A null known list is ignored.
void AddIfKnownAtLeastOne(float sum, const MainRef& main, MainList* known) {
    if (known != nullptr && sum >= 1.0f) known->Add(main);
}

} // namespace

// The hook is subscribed last because Combine reads the fields resolved above it; an update that
// came earlier would find them unresolved.
void KnowledgeCombiningState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    knownList_.Get(VariableBlackboard());
    ResolveFields(VariableBlackboard());
    hook_.Subscribe(UpdateBehaviour(), {this, &KnowledgeCombiningState::Step});
}

void KnowledgeCombiningState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void KnowledgeCombiningState::OnDestroy(bool applicationQuitting) {
    // Released here as well as on exit, so a state destroyed without a prior exit does not leave
    // its step subscribed.
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

// The fallback applies to each sense separately. For forgetting it is 1, so a main with seeing
// memory 0 and no hearing entry sums to 1 and stays known. For knowing it is 0, so a missing sense
// adds nothing.
float KnowledgeCombiningState::Sum(const MainRef& main, const VarField<MainToFloatDictionaryCVK>& first,
                                   const VarField<MainToFloatDictionaryCVK>* second, float absent) {
    float sum = ValueOr(first, main, absent);
    // A null second means one sense only and adds nothing at all, not even the fallback; adding 1
    // here would keep the hearing-only forget sum from ever reaching 0.
    if (second != nullptr) sum += ValueOr(*second, main, absent);
    return engine::Mathf::Clamp01(sum);
}

// Copies the keys so that the dictionary may change while the caller loops, as when adding a main
// to the known list makes its process drop it. The counts themselves are not used, and mains that
// no longer exist are left out.
void KnowledgeCombiningState::TakeKeys(const VarField<MainToIntDictionaryCVK>& dictionary, std::vector<MainRef>& into) {
    into.clear();
    if (const auto counts = dictionary.Value())
        for (const auto& [main, count] : *counts)
            if (main.get() != nullptr) into.push_back(main);
}

void KnowledgeCombiningState::TakeList(const VarField<SignalingListIMainBehaviourCVK>& list,
                                       std::vector<MainRef>& into) {
    // Cleared first, so a missing list yields no mains instead of those of an earlier call.
    into.clear();
    if (const auto mains = list.Value())
        for (const MainRef& main : *mains)
            if (main.get() != nullptr) into.push_back(main);
}

// The derived types name this one as their base and so describe just the fields they add.
void KnowledgeCombiningState::Describe(engine::TypeBuilder<KnowledgeCombiningState>& t) {
    t.Base<MonoStateComponent>().Field<&KnowledgeCombiningState::knownList_>("_knownList",
                                                                             engine::FieldAccess::Private);
}

// --- know

void SeeingAndHearingKnowState::ResolveFields(IVariableBlackboard* board) {
    seeingKnowProcessDictionary_.Get(board);
    hearingKnowProcessDictionary_.Get(board);
    processDictionary_.Get(board);
}

// Candidates come from the process counts, not from the progress dictionaries, so progress without
// a count entry has no effect. Seeing 0.75 and hearing 0.25 together reach 1 and add the main,
// although neither sense would do so alone.
void SeeingAndHearingKnowState::Combine() {
    TakeKeys(processDictionary_, loopedMains_);
    const auto known = knownList_.Value();
    for (const MainRef& main : loopedMains_)
        AddIfKnownAtLeastOne(Sum(main, seeingKnowProcessDictionary_, &hearingKnowProcessDictionary_, 0.0f), main,
                             known.get());
    // The buffer is a member that keeps its capacity between updates, but it should not hold
    // references to mains in the meantime.
    loopedMains_.clear();
}

void SeeingAndHearingKnowState::Describe(engine::TypeBuilder<SeeingAndHearingKnowState>& t) {
    using engine::FieldAccess;
    using S = SeeingAndHearingKnowState;
    t.Base<KnowledgeCombiningState>()
        .Field<&S::seeingKnowProcessDictionary_>("_seeingKnowProcessDictionary", FieldAccess::Private)
        .Field<&S::hearingKnowProcessDictionary_>("_hearingKnowProcessDictionary", FieldAccess::Private)
        .Field<&S::processDictionary_>("_processDictionary", FieldAccess::Private);
}

void HearOnlyKnowState::ResolveFields(IVariableBlackboard* board) {
    hearingKnowProcessDictionary_.Get(board);
    processDictionary_.Get(board);
}

// With no second dictionary, hearing has to reach 1 by itself; a main at 0.75 stays unknown
// however well it is seen.
void HearOnlyKnowState::Combine() {
    TakeKeys(processDictionary_, loopedMains_);
    const auto known = knownList_.Value();
    for (const MainRef& main : loopedMains_)
        AddIfKnownAtLeastOne(Sum(main, hearingKnowProcessDictionary_, nullptr, 0.0f), main, known.get());
    loopedMains_.clear();
}

void HearOnlyKnowState::Describe(engine::TypeBuilder<HearOnlyKnowState>& t) {
    using engine::FieldAccess;
    t.Base<KnowledgeCombiningState>()
        .Field<&HearOnlyKnowState::hearingKnowProcessDictionary_>("_hearingKnowProcessDictionary", FieldAccess::Private)
        .Field<&HearOnlyKnowState::processDictionary_>("_processDictionary", FieldAccess::Private);
}

// --- forget

void SeeingAndHearingForgetState::ResolveFields(IVariableBlackboard* board) {
    seeingForgetProcessDictionary_.Get(board);
    hearingForgetProcessDictionary_.Get(board);
}

// Loops over a copy because Remove changes the list being examined. A null known list leaves the
// copy empty, so the loop never reaches the unchecked pointer.
void SeeingAndHearingForgetState::Combine() {
    TakeList(knownList_, loopedMains_);
    const auto known = knownList_.Value();
    for (const MainRef& main : loopedMains_)
        if (Sum(main, seeingForgetProcessDictionary_, &hearingForgetProcessDictionary_, 1.0f) <= 0.0f)
            known->Remove(main);
    loopedMains_.clear();
}

void SeeingAndHearingForgetState::Describe(engine::TypeBuilder<SeeingAndHearingForgetState>& t) {
    using engine::FieldAccess;
    using S = SeeingAndHearingForgetState;
    t.Base<KnowledgeCombiningState>()
        .Field<&S::seeingForgetProcessDictionary_>("_seeingForgetProcessDictionary", FieldAccess::Private)
        .Field<&S::hearingForgetProcessDictionary_>("_hearingForgetProcessDictionary", FieldAccess::Private);
}

void HearingForgetState::ResolveFields(IVariableBlackboard* board) { hearingForgetProcessDictionary_.Get(board); }

// Here the fallback of 1 keeps a known main that has no hearing memory entry; it is removed only
// once an entry exists and has fallen to 0.
void HearingForgetState::Combine() {
    TakeList(knownList_, loopedMains_);
    const auto known = knownList_.Value();
    for (const MainRef& main : loopedMains_)
        if (Sum(main, hearingForgetProcessDictionary_, nullptr, 1.0f) <= 0.0f) known->Remove(main);
    loopedMains_.clear();
}

void HearingForgetState::Describe(engine::TypeBuilder<HearingForgetState>& t) {
    t.Base<KnowledgeCombiningState>().Field<&HearingForgetState::hearingForgetProcessDictionary_>(
        "_hearingForgetProcessDictionary", engine::FieldAccess::Private);
}

// --- both ways

void SeeingAndHearingForgetAndKnowState::ResolveFields(IVariableBlackboard* board) {
    seeingProcessDictionary_.Get(board);
    hearingProcessDictionary_.Get(board);
    processDictionary_.Get(board);
}

// Between the two limits nothing changes: at a sum of 0.5 a known main stays known and an unknown
// one stays unknown. As an absent value counts as 0, a known main with no entry for either sense
// is removed.
void SeeingAndHearingForgetAndKnowState::Combine() {
    const auto known = knownList_.Value();
    if (known == nullptr) return;
    TakeList(knownList_, loopedMains_);
    // Membership is checked again because the loop runs over a copy, which can be out of date once
    // an earlier removal has taken effect.
    for (const MainRef& main : loopedMains_)
        if (known->Contains(main) && Sum(main, seeingProcessDictionary_, &hearingProcessDictionary_, 0.0f) <= 0.0f)
            known->Remove(main);
    // Refills the same buffer, which is possible only because the removal pass is finished with
    // it.
    TakeKeys(processDictionary_, loopedMains_);
    for (const MainRef& main : loopedMains_)
        if (!known->Contains(main))
            AddIfKnownAtLeastOne(Sum(main, seeingProcessDictionary_, &hearingProcessDictionary_, 0.0f), main,
                                 known.get());
    loopedMains_.clear();
}

void SeeingAndHearingForgetAndKnowState::Describe(engine::TypeBuilder<SeeingAndHearingForgetAndKnowState>& t) {
    using engine::FieldAccess;
    using S = SeeingAndHearingForgetAndKnowState;
    t.Base<KnowledgeCombiningState>()
        .Field<&S::seeingProcessDictionary_>("_seeingProcessDictionary", FieldAccess::Private)
        .Field<&S::hearingProcessDictionary_>("_hearingProcessDictionary", FieldAccess::Private)
        .Field<&S::processDictionary_>("_processDictionary", FieldAccess::Private);
}

} // namespace kestrun
