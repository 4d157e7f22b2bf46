/*
 * Turns a JSON object into a list of typed entries once, then answers requests from that list.
 * Read loads the bytes and passes them to FromText, which runs Parse; input that cannot be used
 * gives an object with no entries, not a null pointer. TryGet finds an entry, marks it as asked
 * and lets Convert decide whether it fits, with LogWrongType covering a refusal.
 * ReportNamesNotAsked reads those marks, so it belongs after the requests.
 */
#include "game/services/remote/values/remote_value_file.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/json_input.h"

namespace game {

namespace {

// Longer names are cut in log lines: the file is outside input.
constexpr size_t kNameInLog = 80;

// A name of 80 bytes is shown whole; one of 81 keeps its first 80, followed by dots.
std::string Quoted(const std::string& name) {
    if (name.size() <= kNameInLog) return "\"" + name + "\"";
    return "\"" + name.substr(0, kNameInLog) + "...\"";
}

// Types are compared by the address of their TypeInfo. Null means that no conversion exists for
// the type, so this list has to match the branches of Convert.
const char* WantedName(const engine::TypeInfo* type) {
    if (type == &engine::TypeOf<bool>()) return "a bool";
    if (type == &engine::TypeOf<int>()) return "an int";
    if (type == &engine::TypeOf<float>()) return "a float";
    if (type == &engine::TypeOf<double>()) return "a double";
    if (type == &engine::TypeOf<std::string>()) return "text";
    return nullptr;
}

// The whole-number test comes before is_number because an integer satisfies both.
std::string KindOf(const nlohmann::json& value) {
    if (value.is_boolean()) return "true or false";
    if (value.is_number_integer()) return "a whole number";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "text";
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return "null";
}

// Both bounds count as inside; NaN and the infinities are refused.
bool InRange(double value, double low, double high) { return std::isfinite(value) && value >= low && value <= high; }

} // namespace

std::shared_ptr<RemoteValueFile> RemoteValueFile::Read(const std::string& path, bool required) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const std::string text = "Remote values: " + path + " cannot be read; every remote value is its default";
        // The flag changes the log level and nothing else: the caller gets an empty value set
        // either way.
        required ? engine::Debug::LogError(text) : engine::Debug::Log(text);
        // The constructor is private, which std::make_shared could not reach, hence the plain new.
        return std::shared_ptr<RemoteValueFile>(new RemoteValueFile(path));
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return FromText(bytes.str(), path);
}

std::shared_ptr<RemoteValueFile> RemoteValueFile::FromText(std::string_view text, std::string path) {
    std::shared_ptr<RemoteValueFile> file(new RemoteValueFile(std::move(path)));
    file->Parse(text);
    return file;
}

void RemoteValueFile::Parse(std::string_view text) {
    nlohmann::json root;
    if (std::string why = engine::ParseJsonInput(text, root); !why.empty()) {
        engine::Debug::LogError("Remote values " + path_ + ": " + why + "; every remote value is its default");
        return;
    }
    if (!root.is_object()) {
        engine::Debug::LogError("Remote values " + path_ + ": " + KindOf(root) +
                                ", not an object of remote names; every remote value is its default");
        return;
    }
    entries_.reserve(root.size());
    for (const auto& [name, value] : root.items()) {
        Entry entry;
        entry.name = name;
        if (value.is_boolean()) {
            entry.kind = Kind::Bool;
            entry.flag = value.get<bool>();
        } else if (value.is_number_integer() && (!value.is_number_unsigned() ||
                                                 value.get<unsigned long long>() <=
                                                     static_cast<unsigned long long>(std::numeric_limits<long long>::max()))) {
            entry.kind = Kind::Integer;
            entry.integer = value.get<long long>();
            // The value is kept as a double too, so that Convert can test one field for both
            // number kinds; the integer itself is used for the log line.
            entry.number = static_cast<double>(entry.integer);
        } else if (value.is_number()) {
            // Whole numbers too large for long long also land here. 9223372036854775808 is one
            // past its maximum, so it is kept as a double and can still answer a float or double
            // request.
            entry.kind = Kind::Number;
            entry.number = value.get<double>();
        } else if (value.is_string()) {
            entry.kind = Kind::Text;
            entry.text = value.get<std::string>();
        } else {
            // A list, an object or null keeps the kind Other, and text then holds a description
            // for the log, not a value.
            entry.text = KindOf(value);
        }
        entries_.push_back(std::move(entry));
    }
}

bool RemoteValueFile::TryGet(const std::string& name, const engine::Boxed& defaultValue, engine::Boxed& out) {
    for (Entry& entry : entries_) {
        if (entry.name != name) continue;
        // Marked before the conversion, so a name asked for with the wrong type is logged for that
        // and not also reported as unknown.
        entry.asked = true;
        if (Convert(entry, defaultValue, out)) return true;
        LogWrongType(entry, defaultValue);
        return false;
    }
    return false;
}

// The default contributes its type here, not its value. out is assigned just in the branches that
// succeed, which keeps TryGet's promise to leave it untouched on false.
bool RemoteValueFile::Convert(const Entry& entry, const engine::Boxed& defaultValue, engine::Boxed& out) const {
    const engine::TypeInfo* type = defaultValue.type();
    const bool isNumber = entry.kind == Kind::Integer || entry.kind == Kind::Number;
    // For an int request, 3.0 equals its truncation and gives 3; 3.5 does not and is refused;
    // 2147483648 is whole but one past the int maximum, so it is refused too.
    if (type == &engine::TypeOf<bool>() && entry.kind == Kind::Bool) {
        out = engine::Boxed::Of(entry.flag);
    } else if (type == &engine::TypeOf<int>() && isNumber && std::trunc(entry.number) == entry.number &&
               InRange(entry.number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
        out = engine::Boxed::Of(static_cast<int>(entry.number));
    } else if (type == &engine::TypeOf<float>() && isNumber &&
               InRange(entry.number, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max())) {
        // The range is checked before narrowing: 1e39 is a finite double but lies beyond the
        // largest float, about 3.4e38, and is refused.
        out = engine::Boxed::Of(static_cast<float>(entry.number));
    } else if (type == &engine::TypeOf<double>() && isNumber && std::isfinite(entry.number)) {
        out = engine::Boxed::Of(entry.number);
    } else if (type == &engine::TypeOf<std::string>() && entry.kind == Kind::Text) {
        out = engine::Boxed::Of(entry.text);
    } else {
        return false;
    }
    return true;
}

void RemoteValueFile::LogWrongType(const Entry& entry, const engine::Boxed& defaultValue) const {
    const char* wanted = WantedName(defaultValue.type());
    std::string held;
    switch (entry.kind) {
    case Kind::Bool: held = "true or false"; break;
    case Kind::Integer: held = "the whole number " + std::to_string(entry.integer); break;
    case Kind::Number: held = "a number"; break;
    case Kind::Text: held = "text"; break;
    case Kind::Other: held = entry.text; break;
    }
    // With a type that has no conversion, what the file holds does not matter, so the message
    // leaves it out.
    const std::string why = wanted == nullptr ? std::string("remote values of its type are not read from a file")
                                              : "the variable is " + std::string(wanted) + ", the file holds " + held;
    engine::Debug::LogError("Remote values " + path_ + ": " + Quoted(entry.name) + ": " + why +
                            "; the variable keeps its value");
}

void RemoteValueFile::ReportNamesNotAsked() {
    if (reported_) return;
    // Set even when nothing turns out to be unasked, so a later run of the state does not report
    // again on this object.
    reported_ = true;
    for (const Entry& entry : entries_)
        if (!entry.asked)
            engine::Debug::LogWarning("Remote values " + path_ + ": no remote setting or remote-data container knows " +
                                      Quoted(entry.name) + "; it is ignored");
}

} // namespace game
