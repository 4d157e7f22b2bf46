#pragma once
// The states that turn the per-sense processes into the known list, every
// frame. A value a dictionary lacks counts as 0 for know progress and as 1
// for forget memory; sums are clamped to 0..1.
//
//   SeeingAndHearingKnowState           seeing + hearing know >= 1      -> added
//   HearOnlyKnowState                   hearing know >= 1               -> added
//   SeeingAndHearingForgetState         seeing + hearing memory <= 0    -> removed
//   HearingForgetState                  hearing memory <= 0             -> removed
//   SeeingAndHearingForgetAndKnowState  one value per sense that rises and falls
//                                       (absent = 0): <= 0 removed, then >= 1 added

#include <vector>

#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/ai/ai_keys.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

class KnowledgeCombiningState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<KnowledgeCombiningState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;
    virtual void ResolveFields(IVariableBlackboard* board) = 0;
    virtual void Combine() = 0;

    // The clamped sum of the two values of main, absent ones counting as absent.
    static float Sum(const MainRef& main, const VarField<MainToFloatDictionaryCVK>& first,
                     const VarField<MainToFloatDictionaryCVK>* second, float absent);
    static void TakeKeys(const VarField<MainToIntDictionaryCVK>& dictionary, std::vector<MainRef>& into);
    static void TakeList(const VarField<SignalingListIMainBehaviourCVK>& list, std::vector<MainRef>& into);

    VarField<SignalingListIMainBehaviourCVK> knownList_;
    std::vector<MainRef> loopedMains_;

private:
    void Step() { Combine(); }
    UpdateHook hook_;
};

class SeeingAndHearingKnowState : public KnowledgeCombiningState {
public:
    static void Describe(engine::TypeBuilder<SeeingAndHearingKnowState>& t);

protected:
    void ResolveFields(IVariableBlackboard* board) override;
    void Combine() override;

private:
    VarField<MainToFloatDictionaryCVK> seeingKnowProcessDictionary_;
    VarField<MainToFloatDictionaryCVK> hearingKnowProcessDictionary_;
    VarField<MainToIntDictionaryCVK> processDictionary_;
};

class HearOnlyKnowState : public KnowledgeCombiningState {
public:
    static void Describe(engine::TypeBuilder<HearOnlyKnowState>& t);

protected:
    void ResolveFields(IVariableBlackboard* board) override;
    void Combine() override;

private:
    VarField<MainToFloatDictionaryCVK> hearingKnowProcessDictionary_;
    VarField<MainToIntDictionaryCVK> processDictionary_;
};

class SeeingAndHearingForgetState : public KnowledgeCombiningState {
public:
    static void Describe(engine::TypeBuilder<SeeingAndHearingForgetState>& t);

protected:
    void ResolveFields(IVariableBlackboard* board) override;
    void Combine() override;

private:
    VarField<MainToFloatDictionaryCVK> seeingForgetProcessDictionary_;
    VarField<MainToFloatDictionaryCVK> hearingForgetProcessDictionary_;
};

class HearingForgetState : public KnowledgeCombiningState {
public:
    static void Describe(engine::TypeBuilder<HearingForgetState>& t);

protected:
    void ResolveFields(IVariableBlackboard* board) override;
    void Combine() override;

private:
    VarField<MainToFloatDictionaryCVK> hearingForgetProcessDictionary_;
};

class SeeingAndHearingForgetAndKnowState : public KnowledgeCombiningState {
public:
    static void Describe(engine::TypeBuilder<SeeingAndHearingForgetAndKnowState>& t);

protected:
    void ResolveFields(IVariableBlackboard* board) override;
    void Combine() override;

private:
    VarField<MainToFloatDictionaryCVK> seeingProcessDictionary_;
    VarField<MainToFloatDictionaryCVK> hearingProcessDictionary_;
    VarField<MainToIntDictionaryCVK> processDictionary_;
};

} // namespace kestrun
