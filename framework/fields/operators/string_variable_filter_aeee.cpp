/*
 * Enter and exit checks both end in Evaluate, which goes from the actor to its blackboard, from
 * there to the variable of the key, and looks the text up in the allowed set. That set is filled
 * once, so Configure has to come before the first lookup.
 */
#include "framework/fields/operators/string_variable_filter_aeee.h"

#include <utility>

namespace kestrun {

void StringVariableFilterAEEE::Configure(stringCVK* key, std::vector<std::string> allowedStrings) {
    stringVarCVK_ = key;
    allowedStrings_ = std::move(allowedStrings);
}

const engine::OrderedSet<std::string>& StringVariableFilterAEEE::AllowedStringSet() {
    // The flag, not the size of the set, marks the work as done, so an empty list is not walked
    // again on each call.
    if (!createdSet_) {
        for (const std::string& text : allowedStrings_) allowedStringSet_.Insert(text);
        createdSet_ = true;
    }
    return allowedStringSet_;
}

bool StringVariableFilterAEEE::Evaluate(const EnterExitDetectedActorInfo& info) {
    stringCVK* key = stringVarCVK_.get();
    if (key == nullptr || info.Actor == nullptr) return false;
    IVariableBlackboard* blackboard = info.Actor->VariableBlackboard();
    if (blackboard == nullptr) return false;
    stringCVK::Variable variable;
    // The variable is tested along with the result because the next line dereferences it.
    if (!key->TryGet(blackboard, variable) || !variable) return false;
    return AllowedStringSet().Contains(variable->Value());
}

void StringVariableFilterAEEE::Describe(engine::TypeBuilder<StringVariableFilterAEEE>& t) {
    using engine::FieldAccess;
    t.Base<ActorEnterExitEvaluator>()
        .Field<&StringVariableFilterAEEE::stringVarCVK_>("_stringVarCVK", FieldAccess::Private)
        .Field<&StringVariableFilterAEEE::allowedStrings_>("_allowedStrings", FieldAccess::Private);
}

} // namespace kestrun
