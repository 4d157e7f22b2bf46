#pragma once
// A blackboard held without owning it. Blackboards that are engine objects
// (scene components, data assets) read null once destroyed, so a registry
// entry or a variable that outlives its blackboard answers a miss instead
// of a dangling pointer; others (the graph blackboard) are held as they are.

#include "engine/core/objects/object.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

class BlackboardReference {
public:
    BlackboardReference() = default;
    BlackboardReference(IVariableBlackboard* blackboard)
        : blackboard_(blackboard), object_(dynamic_cast<engine::Object*>(blackboard)),
          isObject_(object_.get() != nullptr) {}

    IVariableBlackboard* get() const {
        if (isObject_ && object_.get() == nullptr) return nullptr;
        return blackboard_;
    }
    explicit operator bool() const { return get() != nullptr; }
    IVariableBlackboard* operator->() const { return get(); }

    friend bool operator==(const BlackboardReference& a, const BlackboardReference& b) { return a.get() == b.get(); }

    static void Describe(engine::TypeBuilder<BlackboardReference>& t) { t.ValueType(); }

private:
    IVariableBlackboard* blackboard_ = nullptr;
    engine::Ref<engine::Object> object_;
    bool isObject_ = false;
};

} // namespace kestrun
