#include "game/app/type_listing.h"

#include <algorithm>
#include <cctype>

#include "engine/core/type_info.h"
#include "engine/core/type_registry.h"

namespace game {
namespace {

using engine::TypeInfo;

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Kind(const TypeInfo& type) {
    if (type.isEnum) return "enum";
    if (type.isPrimitive || type.isString) return "primitive";
    if (type.isInterface) return "interface";
    if (type.isComponent) return type.isAbstract ? "abstract component" : "component";
    if (type.isDataAsset) return type.isAbstract ? "abstract data asset" : "data asset";
    if (type.isEngineObject) return "engine object";
    if (type.isValueType) return "value";
    return type.isAbstract ? "abstract class" : "class";
}

// How a field's value is written: references are asset paths or {"ref": id}.
std::string FieldTypeText(const TypeInfo& fieldType) {
    std::string text = fieldType.fullName;
    if (fieldType.holder == engine::Holder::EngineRef) text += " (reference)";
    if (fieldType.holder == engine::Holder::Shared) text += " (shared, {\"$type\": ...})";
    return text;
}

void Describe(const TypeInfo& type, std::string& out) {
    out += type.name;
    if (type.fullName != type.name) out += " [" + type.fullName + "]";
    out += " (" + std::string(Kind(type));
    if (type.base != nullptr) out += ", base " + type.base->name;
    for (const engine::InterfaceLink& link : type.interfaces) out += ", implements " + link.type->name;
    out += ")\n";
    if (type.isEnum) {
        out += "  values:";
        for (const engine::EnumValue& value : type.enumValues) out += " " + value.name;
        out += "\n";
    }
    // Inherited fields are authored on the same "fields" object.
    for (const TypeInfo* t = &type; t != nullptr; t = t->base)
        for (const engine::FieldInfo& field : t->fields) {
            if (!field.serialized) continue;
            out += "  " + field.name + ": " + FieldTypeText(*field.fieldType);
            if (t != &type) out += "  (from " + t->name + ")";
            out += "\n";
        }
}

} // namespace

std::string ListTypes(std::string_view filter) {
    const std::string wanted = Lower(filter);
    std::string out;
    for (const TypeInfo* type : engine::TypeRegistry::All()) {
        if (type->IsCollection() || type->isHolder()) continue;
        if (!wanted.empty() && Lower(type->name).find(wanted) == std::string::npos) continue;
        Describe(*type, out);
    }
    return out;
}

} // namespace game
