#pragma once
// Branches a flow by a value: every case whose value equals "Value"
// continues the flow, in case order; none matching continues "Default".
//
//   {"id": "switch", "class": "SwitchObject", "type": "Int32", "fields": {"caseCount": 3},
//    "constants": {"Value": 1, "Case 0": 1, "Case 1": 2, "Case 2": 1}}   // "0", then "2"
//
// Ports: "Value", then "Case i" and "i" per case, "Default", "In". A case
// value is read when its turn comes, after the flows of earlier matching
// cases ran; "Value" is read once per step. Vectors, quaternions and
// colours compare component by component with no tolerance; a reference
// value that is none goes to "Default" at once. A negative caseCount
// counts as no case.
//
// One class for every value type: a member is the class made with its
// type's SwitchForm (registered in switch_object.cpp).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/types/type_builder.h"
#include "engine/core/types/type_info.h"
#include "engine/graph/flow_node.h"

namespace kestrun {

struct SwitchForm {
    const engine::TypeInfo& (*type)() = nullptr;
    // A new value of the type, pulled from port.
    std::shared_ptr<void> (*pull)(const engine::ValueInputPort& port) = nullptr;
    bool (*equals)(const void* value, const void* caseValue) = nullptr;
    // A reference value that is none (never for a value type).
    bool (*isNone)(const void* value) = nullptr;
};

class SwitchObject : public engine::FlowControlNode {
public:
    explicit SwitchObject(const SwitchForm& form) : form_(form) {}

    std::string Title() const override { return "Switch Object"; }
    void RegisterPorts() override;

    int caseCount = 0;
    static void Describe(engine::TypeBuilder<SwitchObject>& t) {
        t.Base<engine::FlowControlNode>().Field<&SwitchObject::caseCount>("caseCount");
    }

private:
    void In(engine::Flow& flow);

    const SwitchForm& form_;
    const engine::ValueInputPort* value_ = nullptr;
    std::vector<const engine::ValueInputPort*> comparisonOutputs_;
    std::vector<engine::FlowOutput> cases_;
    engine::FlowOutput default_;
};

// Registers SwitchObject for the node value types ("Int32", "Object", ...).
void RegisterSwitchObjects();

} // namespace kestrun
