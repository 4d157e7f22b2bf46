#include "framework/effects/ai/knowledge_combining_states.h"

#include "engine/math/mathf.h"
#include "framework/effects/model/state_updates.h"

namespace kestrun {

namespace {

float ValueOr(const VarField<MainToFloatDictionaryCVK>& field, const MainRef& main, float absent) {
    const auto dictionary = field.Value();
    const float* value = dictionary != nullptr ? dictionary->Find(main) : nullptr;
    return value != nullptr ? *value : absent;
}

void AddIfKnownAtLeastOne(float sum, const MainRef& main, MainList* known) {
    if (known != nullptr && sum >= 1.0f) known->Add(main);
}

} // namespace

void KnowledgeCombiningState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _knownList.Get(VariableBlackboard());
    ResolveFields(VariableBlackboard());
    hook_.Subscribe(StateUpdates(*this), {this, &KnowledgeCombiningState::Step});
}

void KnowledgeCombiningState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void KnowledgeCombiningState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

float KnowledgeCombiningState::Sum(const MainRef& main, const VarField<MainToFloatDictionaryCVK>& first,
                                   const VarField<MainToFloatDictionaryCVK>* second, float absent) {
    float sum = ValueOr(first, main, absent);
    if (second != nullptr) sum += ValueOr(*second, main, absent);
    return engine::Mathf::Clamp01(sum);
}

void KnowledgeCombiningState::TakeKeys(const VarField<MainToIntDictionaryCVK>& dictionary, std::vector<MainRef>& into) {
    into.clear();
    if (const auto counts = dictionary.Value())
        for (const auto& [main, count] : *counts)
            if (main.get() != nullptr) into.push_back(main);
}

void KnowledgeCombiningState::TakeList(const VarField<SignalingListIMainBehaviourCVK>& list,
                                       std::vector<MainRef>& into) {
    into.clear();
    if (const auto mains = list.Value())
        for (const MainRef& main : *mains)
            if (main.get() != nullptr) into.push_back(main);
}

void KnowledgeCombiningState::Describe(engine::TypeBuilder<KnowledgeCombiningState>& t) {
    t.Base<MonoStateComponent>().Field<&KnowledgeCombiningState::_knownList>("_knownList",
                                                                             engine::FieldAccess::Private);
}

// --- know

void SeeingAndHearingKnowState::ResolveFields(IVariableBlackboard* board) {
    _seeingKnowProcessDictionary.Get(board);
    _hearingKnowProcessDictionary.Get(board);
    _processDictionary.Get(board);
}

void SeeingAndHearingKnowState::Combine() {
    TakeKeys(_processDictionary, _loopedMains);
    const auto known = _knownList.Value();
    for (const MainRef& main : _loopedMains)
        AddIfKnownAtLeastOne(Sum(main, _seeingKnowProcessDictionary, &_hearingKnowProcessDictionary, 0.0f), main,
                             known.get());
    _loopedMains.clear();
}

void SeeingAndHearingKnowState::Describe(engine::TypeBuilder<SeeingAndHearingKnowState>& t) {
    using engine::FieldAccess;
    using S = SeeingAndHearingKnowState;
    t.Base<KnowledgeCombiningState>()
        .Field<&S::_seeingKnowProcessDictionary>("_seeingKnowProcessDictionary", FieldAccess::Private)
        .Field<&S::_hearingKnowProcessDictionary>("_hearingKnowProcessDictionary", FieldAccess::Private)
        .Field<&S::_processDictionary>("_processDictionary", FieldAccess::Private);
}

void HearOnlyKnowState::ResolveFields(IVariableBlackboard* board) {
    _hearingKnowProcessDictionary.Get(board);
    _processDictionary.Get(board);
}

void HearOnlyKnowState::Combine() {
    TakeKeys(_processDictionary, _loopedMains);
    const auto known = _knownList.Value();
    for (const MainRef& main : _loopedMains)
        AddIfKnownAtLeastOne(Sum(main, _hearingKnowProcessDictionary, nullptr, 0.0f), main, known.get());
    _loopedMains.clear();
}

void HearOnlyKnowState::Describe(engine::TypeBuilder<HearOnlyKnowState>& t) {
    using engine::FieldAccess;
    t.Base<KnowledgeCombiningState>()
        .Field<&HearOnlyKnowState::_hearingKnowProcessDictionary>("_hearingKnowProcessDictionary", FieldAccess::Private)
        .Field<&HearOnlyKnowState::_processDictionary>("_processDictionary", FieldAccess::Private);
}

// --- forget

void SeeingAndHearingForgetState::ResolveFields(IVariableBlackboard* board) {
    _seeingForgetProcessDictionary.Get(board);
    _hearingForgetProcessDictionary.Get(board);
}

void SeeingAndHearingForgetState::Combine() {
    TakeList(_knownList, _loopedMains);
    const auto known = _knownList.Value();
    for (const MainRef& main : _loopedMains)
        if (Sum(main, _seeingForgetProcessDictionary, &_hearingForgetProcessDictionary, 1.0f) <= 0.0f)
            known->Remove(main);
    _loopedMains.clear();
}

void SeeingAndHearingForgetState::Describe(engine::TypeBuilder<SeeingAndHearingForgetState>& t) {
    using engine::FieldAccess;
    using S = SeeingAndHearingForgetState;
    t.Base<KnowledgeCombiningState>()
        .Field<&S::_seeingForgetProcessDictionary>("_seeingForgetProcessDictionary", FieldAccess::Private)
        .Field<&S::_hearingForgetProcessDictionary>("_hearingForgetProcessDictionary", FieldAccess::Private);
}

void HearingForgetState::ResolveFields(IVariableBlackboard* board) { _hearingForgetProcessDictionary.Get(board); }

void HearingForgetState::Combine() {
    TakeList(_knownList, _loopedMains);
    const auto known = _knownList.Value();
    for (const MainRef& main : _loopedMains)
        if (Sum(main, _hearingForgetProcessDictionary, nullptr, 1.0f) <= 0.0f) known->Remove(main);
    _loopedMains.clear();
}

void HearingForgetState::Describe(engine::TypeBuilder<HearingForgetState>& t) {
    t.Base<KnowledgeCombiningState>().Field<&HearingForgetState::_hearingForgetProcessDictionary>(
        "_hearingForgetProcessDictionary", engine::FieldAccess::Private);
}

// --- both ways

void SeeingAndHearingForgetAndKnowState::ResolveFields(IVariableBlackboard* board) {
    _seeingProcessDictionary.Get(board);
    _hearingProcessDictionary.Get(board);
    _processDictionary.Get(board);
}

void SeeingAndHearingForgetAndKnowState::Combine() {
    const auto known = _knownList.Value();
    if (known == nullptr) return;
    TakeList(_knownList, _loopedMains);
    for (const MainRef& main : _loopedMains)
        if (known->Contains(main) && Sum(main, _seeingProcessDictionary, &_hearingProcessDictionary, 0.0f) <= 0.0f)
            known->Remove(main);
    TakeKeys(_processDictionary, _loopedMains);
    for (const MainRef& main : _loopedMains)
        if (!known->Contains(main))
            AddIfKnownAtLeastOne(Sum(main, _seeingProcessDictionary, &_hearingProcessDictionary, 0.0f), main,
                                 known.get());
    _loopedMains.clear();
}

void SeeingAndHearingForgetAndKnowState::Describe(engine::TypeBuilder<SeeingAndHearingForgetAndKnowState>& t) {
    using engine::FieldAccess;
    using S = SeeingAndHearingForgetAndKnowState;
    t.Base<KnowledgeCombiningState>()
        .Field<&S::_seeingProcessDictionary>("_seeingProcessDictionary", FieldAccess::Private)
        .Field<&S::_hearingProcessDictionary>("_hearingProcessDictionary", FieldAccess::Private)
        .Field<&S::_processDictionary>("_processDictionary", FieldAccess::Private);
}

} // namespace kestrun
