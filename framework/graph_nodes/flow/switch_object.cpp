/*
 * Builds a switch node's ports from its case count and sends a flow to the outputs whose case
 * value equals the input. The node itself knows no value type: it handles values as void pointers
 * and leaves pulling, comparing and the none test to the SwitchForm it was made with. Templates
 * below fill one form per type, and registration hands that form's address to MakeSwitch whenever
 * a member is created.
 */
#include "framework/graph_nodes/flow/switch_object.h"

#include <string>
#include <type_traits>

#include "engine/core/scene/layer_mask.h"
#include "engine/graph/graph_object.h"
#include "engine/graph/node_class_registry.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace kestrun {

void SwitchObject::RegisterPorts() {
    value_ = AddValueInputPort("Value", form_.type());
    const int count = caseCount > 0 ? caseCount : 0;
    // Both vectors are rebuilt together because In pairs them by index: comparisonOutputs_[i], an
    // input port despite its name, decides whether cases_[i] runs. A caseCount of 2 gives "Case
    // 0", "Case 1" and outputs "0", "1".
    comparisonOutputs_.clear();
    cases_.assign(static_cast<size_t>(count), engine::FlowOutput());
    for (int i = 0; i < count; ++i) {
        comparisonOutputs_.push_back(AddValueInputPort("Case " + std::to_string(i), form_.type()));
        cases_[static_cast<size_t>(i)] = AddFlowOutput(std::to_string(i));
    }
    default_ = AddFlowOutput("Default");
    AddFlowInput<&SwitchObject::In>("In");
}

void SwitchObject::In(engine::Flow& flow) {
    const std::shared_ptr<void> value = form_.pull(*value_);
    if (form_.isNone(value.get())) return default_.Call(flow);
    // The ports of this registration, even when a case flow registers again.
    const std::vector<const engine::ValueInputPort*> inputs = comparisonOutputs_;
    const std::vector<engine::FlowOutput> outputs = cases_;
    bool matched = false;
    for (size_t i = 0; i < inputs.size(); ++i) {
        // With Value 5 and cases 4 and 5, index 0 is skipped, index 1 calls output "1" and sets
        // matched, so Default stays silent.
        if (!form_.equals(value.get(), form_.pull(*inputs[i]).get())) continue;
        outputs[i].Call(flow);
        matched = true;
    }
    if (!matched) default_.Call(flow);
}

namespace {

// Exact comparison has edge cases: a NaN component never matches, and a quaternion differs from
// its negation although both describe the same rotation.
template <class T>
bool Same(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, engine::Vector2>) return a.x == b.x && a.y == b.y;
    else if constexpr (std::is_same_v<T, engine::Vector3>) return a.x == b.x && a.y == b.y && a.z == b.z;
    else if constexpr (std::is_same_v<T, engine::Vector4> || std::is_same_v<T, engine::Quaternion>)
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    else if constexpr (std::is_same_v<T, engine::Color>) return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    else if constexpr (std::is_same_v<T, engine::LayerMask>) return a.value == b.value;
    else return a == b;
}

template <class T>
std::shared_ptr<void> Pull(const engine::ValueInputPort& port) {
    // make_shared<T> remembers how to destroy a T, so the caller can hold it as shared_ptr<void>.
    auto value = std::make_shared<T>();
    port.Pull(value.get());
    return value;
}
template <class T>
bool Equals(const void* value, const void* caseValue) {
    return Same(*static_cast<const T*>(value), *static_cast<const T*>(caseValue));
}
template <class T>
bool IsNone(const void* value) {
    if constexpr (std::is_same_v<T, engine::GraphObject>) return static_cast<const engine::GraphObject*>(value)->IsNone();
    else return false;
}
template <class T>
const engine::TypeInfo& TypeOfT() {
    return engine::TypeOf<T>();
}
// SwitchObject keeps a reference to its form, so the form needs static storage. All four functions
// must share one T, since their casts are unchecked.
template <class T>
inline const SwitchForm kSwitchForm{&TypeOfT<T>, &Pull<T>, &Equals<T>, &IsNone<T>};

std::shared_ptr<void> MakeSwitch(const void* form) {
    return std::make_shared<SwitchObject>(*static_cast<const SwitchForm*>(form));
}

template <class T>
void RegisterSwitch(const char* typeArgument) {
    engine::NodeClassRegistry::RegisterMember<SwitchObject>("SwitchObject", typeArgument, &kSwitchForm<T>, &MakeSwitch);
}

} // namespace

void RegisterSwitchObjects() {
    engine::RegisterType<SwitchObject>("SwitchObject");
    RegisterSwitch<bool>("Boolean");
    RegisterSwitch<int>("Int32");
    RegisterSwitch<float>("Single");
    RegisterSwitch<std::string>("String");
    RegisterSwitch<engine::Vector2>("Vector2");
    RegisterSwitch<engine::Vector3>("Vector3");
    RegisterSwitch<engine::Vector4>("Vector4");
    RegisterSwitch<engine::Quaternion>("Quaternion");
    RegisterSwitch<engine::Color>("Color");
    RegisterSwitch<engine::LayerMask>("LayerMask");
    RegisterSwitch<engine::GraphObject>("Object");
}

} // namespace kestrun
