#pragma once
// The presets that create the perception variables of an AI's blackboard,
// each entry an authored key with its initial value, installed in order:
//
//   AISeeingAndHearingVBO  _fieldOfViewDetected, _unknownSeenMains, _unknownHeardMains, _knownMains,
//                          _knownHostiles (main lists); _fieldOfViewDataDictionary; _hearKnowProcess,
//                          _seeKnowProcess, _hearForgetProcess, _seeForgetProcess; _knowProcesses
//   AISeeHearVBO           _knownMains, _knownHostiles; _hearKnowProcess, _seeKnowProcess; _knowProcesses
//
// Lists and dictionaries installed without an authored value start empty.

#include <memory>

#include "engine/core/types/type_builder.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/effects/ai/ai_keys.h"
#include "framework/fields/create_fields/variable_create_field.h"
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

using MainListCreateField = VariableCreateField<SignalingListIMainBehaviourCVK, std::shared_ptr<MainList>>;
using MainFloatsCreateField = VariableCreateField<MainToFloatDictionaryCVK, MainToFloatDictionaryRef>;
using MainCountsCreateField = VariableCreateField<MainToIntDictionaryCVK, MainToIntDictionaryRef>;

class AISeeingAndHearingVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<AISeeingAndHearingVBO>& t);

private:
    MainListCreateField fieldOfViewDetected_, unknownSeenMains_, unknownHeardMains_, knownMains_, knownHostiles_;
    VariableCreateField<FieldOfViewDataDictionaryCVK, std::shared_ptr<FieldOfViewDataDictionary>>
        fieldOfViewDataDictionary_;
    MainFloatsCreateField hearKnowProcess_, seeKnowProcess_, hearForgetProcess_, seeForgetProcess_;
    MainCountsCreateField knowProcesses_;
};

class AISeeHearVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<AISeeHearVBO>& t);

private:
    MainListCreateField knownMains_, knownHostiles_;
    MainFloatsCreateField hearKnowProcess_, seeKnowProcess_;
    MainCountsCreateField knowProcesses_;
};

} // namespace kestrun
