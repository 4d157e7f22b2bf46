#pragma once
// A field of a node or task that either holds its own value or is bound by
// name to a variable of the graph blackboard; reads and writes go there.
// The binding resolves when the graph starts (a later rename of the bound
// name waits for the next start).
//
//   BlackboardParam<int> count;     // authored {"value": 3} or {"name": "score"}
//   count.Value();                  // 3, or the graph variable "score"
//
// ParameterText() is what a title shows ("$score", or the value's text);
// BoundName() is the bound variable's name alone ("score").

#include <memory>
#include <string>

#include "engine/core/types/type_builder.h"
#include "engine/graph/graph_variable.h"

namespace engine {

class GraphBlackboard;

namespace detail {
bool IsNoneParamValue(const TypeInfo& type, const void* value);
std::string ParamValueText(const TypeInfo& type, const void* value);
} // namespace detail

class BlackboardParamBase {
public:
    virtual ~BlackboardParamBase() = default;

    bool IsBound() const { return !name_.empty(); }
    const std::string& BoundName() const { return name_; }
    void BindTo(std::string name) { name_ = std::move(name); }
    // Bound and resolved to a variable of the value type.
    bool IsResolved() const { return kept_ != nullptr; }
    virtual void Resolve(GraphBlackboard* board) = 0;
    virtual bool IsNone() const = 0;
    std::string ParameterText() const;

    static void Describe(TypeBuilder<BlackboardParamBase>& t) {
        t.Field<&BlackboardParamBase::name_>("name", FieldAccess::Private);
    }

protected:
    // The bound variable when it holds valueType; else null (logged).
    GraphVariableBase* ResolveVariable(GraphBlackboard* board, const TypeInfo& valueType);
    virtual std::string ValueText() const = 0;

private:
    std::string name_;
    std::shared_ptr<GraphVariableBase> kept_;
};

template <class T>
class BlackboardParam : public BlackboardParamBase {
public:
    BlackboardParam() = default;
    explicit BlackboardParam(T value) : value_(std::move(value)) {}

    T Value() const {
        if (variable_ != nullptr) return variable_->Read();
        return IsBound() ? T{} : value_;
    }
    // An unresolved binding drops the write.
    void SetValue(const T& value) {
        if (variable_ != nullptr) variable_->Write(value);
        else if (!IsBound()) value_ = value;
    }
    void Resolve(GraphBlackboard* board) override {
        variable_ = IsBound() ? static_cast<GraphVariable<T>*>(ResolveVariable(board, TypeOf<T>())) : nullptr;
    }
    // Bound without a variable, or an unset reference value.
    bool IsNone() const override {
        if (IsBound()) return variable_ == nullptr;
        return detail::IsNoneParamValue(TypeOf<T>(), &value_);
    }

    static void Describe(TypeBuilder<BlackboardParam<T>>& t) {
        t.template Base<BlackboardParamBase>().template Field<&BlackboardParam::value_>("value", FieldAccess::Private);
        t.info().fullName = "BlackboardParam<" + TypeOf<T>().fullName + ">";
    }

private:
    std::string ValueText() const override { return detail::ParamValueText(TypeOf<T>(), &value_); }

    T value_{};
    GraphVariable<T>* variable_ = nullptr;
};

} // namespace engine
