/*
 * Passes an enter or exit event when the string that the detected actor's blackboard holds under
 * the configured key is one of the allowed strings, compared through a set built on the first
 * lookup.
 */
#include "framework/fields/string_variable_filter_aeee.h"

#include <utility>

namespace kestrun {

void StringVariableFilterAEEE::Configure(stringCVK* key, std::vector<std::string> allowedStrings) {
    _stringVarCVK = key;
    _allowedStrings = std::move(allowedStrings);
}

const engine::OrderedSet<std::string>& StringVariableFilterAEEE::AllowedStringSet() {
    // Filled once, on the first call, so the list must be complete by then; repeated strings
    // collapse into one entry.
    if (!_createdSet) {
        for (const std::string& text : _allowedStrings) _allowedStringSet.Insert(text);
        _createdSet = true;
    }
    return _allowedStringSet;
}

bool StringVariableFilterAEEE::Evaluate(const EnterExitDetectedActorInfo& info) {
    stringCVK* key = _stringVarCVK.get();
    if (key == nullptr || info.Actor == nullptr) return false;
    IVariableBlackboard* blackboard = info.Actor->VariableBlackboard();
    if (blackboard == nullptr) return false;
    stringCVK::Variable variable;
    // A missing variable rejects the actor, and the pointer is tested too because the next line
    // dereferences it.
    if (!key->TryGet(blackboard, variable) || !variable) return false;
    return AllowedStringSet().Contains(variable->Value());
}

void StringVariableFilterAEEE::Describe(engine::TypeBuilder<StringVariableFilterAEEE>& t) {
    using engine::FieldAccess;
    t.Base<ActorEnterExitEvaluator>()
        .Field<&StringVariableFilterAEEE::_stringVarCVK>("_stringVarCVK", FieldAccess::Private)
        .Field<&StringVariableFilterAEEE::_allowedStrings>("_allowedStrings", FieldAccess::Private);
}

} // namespace kestrun
