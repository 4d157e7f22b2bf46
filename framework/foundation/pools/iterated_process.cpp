#include "framework/foundation/pools/iterated_process.h"

#include <nlohmann/json.hpp>

#include "engine/core/types/field_json.h"

namespace kestrun {

IIteratedProcess* IteratedProcessEntry::get() const {
    if (engine::Object* asset = asset_.get()) return dynamic_cast<IIteratedProcess*>(asset);
    return plain_.get();
}

void IteratedProcessEntry::Describe(engine::TypeBuilder<IteratedProcessEntry>& t) {
    t.ValueType().Json(&Read, &Write);
}

void IteratedProcessEntry::Write(const engine::TypeInfo&, const void* address, nlohmann::json& out,
                                 engine::JsonWriteContext& ctx) {
    const auto& entry = *static_cast<const IteratedProcessEntry*>(address);
    if (engine::Object* asset = entry.asset_.get()) {
        out = ctx.WriteObjectReference(asset);
        return;
    }
    engine::WriteJson(engine::TypeOf<std::shared_ptr<IIteratedProcess>>(), &entry.plain_, out, ctx);
}

// A plain process carries "$type"; anything else is an object reference.
bool IteratedProcessEntry::Read(const engine::TypeInfo&, void* address, const nlohmann::json& value,
                                engine::JsonReadContext& ctx) {
    auto& entry = *static_cast<IteratedProcessEntry*>(address);
    if (value.is_null()) {
        entry = IteratedProcessEntry();
        return true;
    }
    if (value.is_object() && value.contains("$type")) {
        std::shared_ptr<IIteratedProcess> plain;
        if (!engine::ReadJson(engine::TypeOf<std::shared_ptr<IIteratedProcess>>(), &plain, value, ctx)) return false;
        entry = IteratedProcessEntry(std::move(plain));
        return true;
    }
    engine::Object* object = ctx.ReadObjectReference(value, engine::TypeOf<engine::Object>());
    if (object == nullptr) return false;
    if (dynamic_cast<IIteratedProcess*>(object) == nullptr) {
        ctx.Error("'" + object->name() + "' is not an iterated process");
        return false;
    }
    entry = IteratedProcessEntry();
    entry.asset_ = engine::Ref<engine::Object>(object);
    return true;
}

} // namespace kestrun
