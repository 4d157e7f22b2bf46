/*
 * Reads, writes and runs the authored calls of an event. ReadJson fills the call list through
 * ReadCall and ReadArgument, and WriteJson turns the list back into the same form.
 * InvokePersistentCalls passes each call to RunCall, which looks the operation up again by name on
 * the live target. The lookup made while reading is not stored: it only picks how constants are
 * read and reports mistakes early. A call with an unknown operation is therefore kept at read time
 * and skipped with a logged error at run time.
 */
#include "engine/core/types/inspector_event.h"

#include <nlohmann/json.hpp>

#include "engine/core/types/field_json.h"
#include "engine/core/types/nearest_names.h"
#include "engine/core/types/type_registry.h"

namespace engine {
namespace {

// target may be null, in which case the message names only the method.
void LogSkipped(const PersistentCall& call, const Object* target, const std::string& reason) {
    std::string text = "Inspector event: skipped the call to '" + call.method + "'";
    if (target != nullptr) text += " on " + target->ToString();
    Debug::LogError(text + ": " + reason, target);
}

// The constants when the call has them, else the event's own argument.
bool CallWithArgument(const Invokable& invokable, Object& target, const PersistentCall& call,
                      const detail::EventArgument* eventArgument) {
    // Constants win over the event's argument. They are joined into one list, first constant in
    // front, since callWithConstants matches them to parameters by position.
    if (!std::holds_alternative<std::monostate>(call.argument)) {
        std::vector<InvokeArgument> constants{call.argument};
        constants.insert(constants.end(), call.more.begin(), call.more.end());
        return invokable.callWithConstants(target, constants);
    }
    // An event without an argument passes no constants, which succeeds only when every parameter
    // has a default.
    if (eventArgument == nullptr) return invokable.callWithConstants(target, {});
    // On an exact type match the value goes through by pointer with no conversion. The test of
    // call matters because it is left empty for operations with two or more required parameters.
    if (eventArgument->type == invokable.argumentType && invokable.call) {
        invokable.call(target, eventArgument->value);
        return true;
    }
    // Other types go through the constant conversions: an int event with 12 can drive a float
    // parameter, which receives 12.0, while a string event cannot and gives false.
    return invokable.callWithConstant(target, eventArgument->asConstant);
}

void RunCall(const PersistentCall& call, const detail::EventArgument* eventArgument) {
    Object* target = call.target.get();
    if (target == nullptr) {
        LogSkipped(call, nullptr, "its target is missing");
        return;
    }
    const Invokable* invokable = Invokables::Find(*target, call.method);
    if (invokable == nullptr) {
        LogSkipped(call, target, "no invokable operation of that name on " + std::string(target->TypeName()));
        return;
    }
    try {
        // An operation without parameters ignores constants and the event's argument alike, so an
        // event of any type can trigger it. Its thunk never reads the null pointer.
        if (invokable->parameters.empty()) {
            invokable->call(*target, nullptr);
        } else if (!CallWithArgument(*invokable, *target, call, eventArgument)) {
            LogSkipped(call, target, "the argument does not fit the operation");
        }
    } catch (...) {
        // The exception stops here, so the calls after this one still run.
        Debug::LogCurrentException(target);
    }
}

// Keeps ctx.path in step while a part of the event is read.
class PathPart {
public:
    PathPart(JsonReadContext& ctx, std::string part) : ctx_(ctx) { ctx_.path.push_back(std::move(part)); }
    ~PathPart() { ctx_.path.pop_back(); }
    // A copy would pop the path a second time on destruction.
    PathPart(const PathPart&) = delete;
    PathPart& operator=(const PathPart&) = delete;

private:
    JsonReadContext& ctx_;
};

// The constant's kind follows the operation's parameter where the target is
// known: a string names an asset only for an object parameter.
InvokeArgument ReadArgument(const nlohmann::json& value, const InvokeParameter* parameter, JsonReadContext& ctx) {
    // Without a known parameter the JSON shape decides: only an object is read as a reference, and
    // a string stays a string.
    const bool objectArgument = parameter != nullptr ? parameter->isObject : value.is_object();
    // An explicit null becomes a Ref, not monostate, so it counts as a given constant, unlike a
    // key that is absent.
    if (objectArgument || value.is_null()) return Ref<Object>(ctx.ReadObjectReference(value, TypeOf<Object>()));
    if (value.is_boolean()) return value.get<bool>();
    // Integers outside the 32-bit range fall through to float: 3000000000 is above 2147483647 and
    // is stored as a float.
    if (value.is_number_integer() && value >= INT32_MIN && value <= INT32_MAX) return value.get<int>();
    if (value.is_number()) return value.get<float>();
    if (value.is_string()) return value.get<std::string>();
    ctx.Error("expected a bool, number, string or reference");
    return std::monostate{};
}

// Null means the parameter is unknown, either because the operation was not found or because i is
// past its last parameter. ReadArgument then goes by the JSON shape.
const InvokeParameter* ParameterAt(const Invokable* invokable, size_t i) {
    return invokable != nullptr && i < invokable->parameters.size() ? &invokable->parameters[i] : nullptr;
}

std::string UnknownOperation(const PersistentCall& call, const Object& target) {
    std::string text = "'" + call.method + "' is not an invokable operation of " + std::string(target.TypeName());
    if (const TypeInfo* type = TypeRegistry::Find(typeid(target))) {
        text += NearestSuffix(Invokables::NearestNames(*type, call.method));
    }
    return text;
}

// Returns false only when no call can be formed, that is, when value is no object or has no method
// name. Other mistakes are reported through ctx and the call is kept.
bool ReadCall(const nlohmann::json& value, PersistentCall& call, JsonReadContext& ctx) {
    if (!value.is_object()) {
        ctx.Error("expected a call {\"target\", \"method\", \"argument\"}");
        return false;
    }
    for (auto it = value.begin(); it != value.end(); ++it)
        if (it.key() != "target" && it.key() != "method" && it.key() != "argument" && it.key() != "arguments")
            ctx.Error("unknown key '" + it.key() + "'");
    // The target comes first because the operation, and through it the kind of each argument,
    // depends on it.
    if (auto it = value.find("target"); it != value.end()) {
        PathPart part(ctx, "target");
        call.target = Ref<Object>(ctx.ReadObjectReference(*it, TypeOf<Object>()));
    }
    auto method = value.find("method");
    if (method == value.end() || !method->is_string()) {
        PathPart part(ctx, "method");
        ctx.Error("expected the name of an operation");
        return false;
    }
    call.method = method->get<std::string>();
    // Stays null when the target is missing. The method name and the argument count are then not
    // checked here.
    const Invokable* invokable = nullptr;
    if (Object* target = call.target.get()) {
        invokable = Invokables::Find(*target, call.method);
        if (invokable == nullptr) {
            PathPart part(ctx, "method");
            ctx.Error(UnknownOperation(call, *target));
        }
    }
    if (auto it = value.find("argument"); it != value.end()) {
        PathPart part(ctx, "argument");
        call.argument = ReadArgument(*it, ParameterAt(invokable, 0), ctx);
    }
    if (auto it = value.find("arguments"); it != value.end()) {
        PathPart part(ctx, "arguments");
        if (!it->is_array()) {
            ctx.Error("expected an array of arguments");
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                PathPart item(ctx, "[" + std::to_string(i) + "]");
                InvokeArgument argument = ReadArgument((*it)[i], ParameterAt(invokable, i), ctx);
                // [1, "a", true] gives argument 1 and more {"a", true}.
                if (i == 0) call.argument = std::move(argument);
                else call.more.push_back(std::move(argument));
            }
        }
    }
    if (invokable != nullptr) {
        // Three constants for an operation of two parameters give 1 + 2 = 3, which is reported.
        // Too few are not reported here, as callWithConstants refuses them at run time.
        const size_t given = std::holds_alternative<std::monostate>(call.argument) ? 0 : 1 + call.more.size();
        if (given > invokable->parameters.size()) {
            ctx.Error("'" + call.method + "' takes " + std::to_string(invokable->parameters.size()) + " arguments: " +
                      invokable->Signature());
        }
    }
    return true;
}

nlohmann::json WriteArgument(const InvokeArgument& argument, JsonWriteContext& ctx) {
    return std::visit(
        [&](const auto& value) -> nlohmann::json {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<V, Ref<Object>>) {
                return ctx.WriteObjectReference(value.get());
            } else {
                return value;
            }
        },
        argument);
}

} // namespace

// Null clears the event. On a false return the event keeps the calls it had.
bool InspectorEventBase::ReadJson(InspectorEventBase& event, const nlohmann::json& value, JsonReadContext& ctx) {
    if (value.is_null()) {
        event.calls_.clear();
        return true;
    }
    auto calls = value.is_object() ? value.find("calls") : value.end();
    // The object test must come first, as find and the iterator apply only to objects. The size
    // test rejects any key beside "calls".
    if (!value.is_object() || calls == value.end() || !calls->is_array() || value.size() != 1) {
        ctx.Error("expected an event {\"calls\": [...]}");
        return false;
    }
    // Collected aside and moved in at the end, replacing the old calls as a whole. An entry that
    // ReadCall rejects is left out while the others stay: with three entries, the second lacking a
    // method, two calls remain.
    std::vector<PersistentCall> read;
    for (size_t i = 0; i < calls->size(); ++i) {
        PathPart part(ctx, "calls[" + std::to_string(i) + "]");
        PersistentCall call;
        if (ReadCall((*calls)[i], call, ctx)) read.push_back(std::move(call));
    }
    event.calls_ = std::move(read);
    return true;
}

void InspectorEventBase::WriteJson(const InspectorEventBase& event, nlohmann::json& out, JsonWriteContext& ctx) {
    // An explicit array, so that an event without calls writes [] and not null, which ReadJson
    // would take as a different form.
    nlohmann::json calls = nlohmann::json::array();
    for (const PersistentCall& call : event.calls_) {
        // Each inner pair starts with a string, so nlohmann builds an object from the braces and
        // not an array.
        nlohmann::json entry = {{"target", ctx.WriteObjectReference(call.target.get())}, {"method", call.method}};
        // Two or more constants need the "arguments" form. A single one is written as "argument",
        // and with none both keys are left out, so that the event's own argument is used after
        // reading back.
        if (!call.more.empty()) {
            nlohmann::json arguments = nlohmann::json::array({WriteArgument(call.argument, ctx)});
            for (const InvokeArgument& argument : call.more) arguments.push_back(WriteArgument(argument, ctx));
            entry["arguments"] = std::move(arguments);
        } else if (!std::holds_alternative<std::monostate>(call.argument)) {
            entry["argument"] = WriteArgument(call.argument, ctx);
        }
        calls.push_back(std::move(entry));
    }
    out = {{"calls", std::move(calls)}};
}

// argument is null for events without one. Otherwise it points at a value owned by the caller,
// which has to live until the last call returns.
void InspectorEventBase::InvokePersistentCalls(const detail::EventArgument* argument) const {
    // A call may edit this event; run over a copy.
    std::vector<PersistentCall> snapshot = calls_;
    for (const PersistentCall& call : snapshot) RunCall(call, argument);
}

} // namespace engine
