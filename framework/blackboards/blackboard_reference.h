#pragma once
// A blackboard held without owning it. Blackboards that are engine objects
// (scene components, data assets) read null once destroyed, so a registry
// entry or a variable that outlives its blackboard answers a miss instead
// of a dangling pointer; others (the graph blackboard) are held as they are.

#include "engine/core/object.h"
#include "framework/variables/variable_blackboard.h"

namespace kestrun {

class BlackboardReference {
public:
    BlackboardReference() = default;
    BlackboardReference(IVariableBlackboard* blackboard)
        : _blackboard(blackboard), _object(dynamic_cast<engine::Object*>(blackboard)),
          _isObject(_object.get() != nullptr) {}

    IVariableBlackboard* get() const {
        if (_isObject && _object.get() == nullptr) return nullptr;
        return _blackboard;
    }
    explicit operator bool() const { return get() != nullptr; }
    IVariableBlackboard* operator->() const { return get(); }

    friend bool operator==(const BlackboardReference& a, const BlackboardReference& b) { return a.get() == b.get(); }

    static void Describe(engine::TypeBuilder<BlackboardReference>& t) { t.ValueType(); }

private:
    IVariableBlackboard* _blackboard = nullptr;
    engine::Ref<engine::Object> _object;
    bool _isObject = false;
};

} // namespace kestrun
