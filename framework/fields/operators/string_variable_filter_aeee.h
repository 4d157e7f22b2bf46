#pragma once
// Lets an actor's enter or exit count only while a text variable of the
// actor's blackboard holds one of the allowed texts (exact, case-sensitive).
// An actor without the variable (or without an actor or blackboard) is
// refused. The allowed set is built from the authored list on first use.

#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_set.h"
#include "engine/core/types/type_builder.h"
#include "framework/fields/operators/actor_enter_exit_evaluator.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class StringVariableFilterAEEE : public ActorEnterExitEvaluator {
public:
    bool EvaluateEnter(const EnterExitDetectedActorInfo& info) override { return Evaluate(info); }
    bool EvaluateExit(const EnterExitDetectedActorInfo& info) override { return Evaluate(info); }

    const engine::OrderedSet<std::string>& AllowedStringSet();

    void Configure(stringCVK* key, std::vector<std::string> allowedStrings);

    static void Describe(engine::TypeBuilder<StringVariableFilterAEEE>& t);

private:
    bool Evaluate(const EnterExitDetectedActorInfo& info);

    engine::Ref<stringCVK> stringVarCVK_;
    std::vector<std::string> allowedStrings_;
    engine::OrderedSet<std::string> allowedStringSet_;
    bool createdSet_ = false;
};

} // namespace kestrun
