/*
 * Connects parameters to blackboard variables by name, and makes the text that shows a parameter's
 * binding or its own value.
 */
#include "engine/graph/blackboard_param.h"

#include "engine/core/objects/component.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object.h"
#include "engine/graph/graph_blackboard.h"
#include "engine/graph/port_conversion.h"

namespace engine {

std::string BlackboardParamBase::ParameterText() const {
    if (IsBound()) return "$" + name_;
    if (IsNone()) return "NONE";
    return ValueText();
}

GraphVariableBase* BlackboardParamBase::ResolveVariable(GraphBlackboard* board, const TypeInfo& valueType) {
    // The old variable is let go first, so a failed lookup leaves the parameter unresolved.
    kept_ = nullptr;
    const std::shared_ptr<GraphVariableBase>* found = board != nullptr ? board->FindShared(name_) : nullptr;
    if (found == nullptr) {
        Debug::LogError("No graph variable \"" + name_ + "\" to bind a parameter to");
        return nullptr;
    }
    // Types are compared by address, with no conversion: an int parameter does not bind to a float
    // variable. The static_cast in BlackboardParam::Resolve relies on this exact match.
    if (&(*found)->valueType() != &valueType) {
        Debug::LogError("The graph variable \"" + name_ + "\" holds " + (*found)->valueType().fullName + ", not " +
                        valueType.fullName);
        return nullptr;
    }
    // Sharing ownership keeps the variable alive for the raw pointer that BlackboardParam stores.
    kept_ = *found;
    return kept_.get();
}

namespace detail {

bool IsNoneParamValue(const TypeInfo& type, const void* value) { return IsNoneValue(type, value); }

std::string ParamValueText(const TypeInfo& type, const void* value) {
    if (type.holder == Holder::EngineRef) {
        Object* object = type.getObject(value);
        if (object == nullptr) return "NONE";
        auto* component = dynamic_cast<Component*>(object); // named by its scene object
        return component != nullptr ? component->name() : object->name();
    }
    if (type.toString != nullptr) return type.toString(value);
    return "[" + type.name + "]";
}

} // namespace detail
} // namespace engine
