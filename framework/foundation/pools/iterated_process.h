#pragma once
// One step of an ordered process list, and the entry that holds it: either
// a plain object (stored by its class and fields) or an engine object such
// as another ProcessIterator asset (stored as a reference).

#include <memory>
#include <type_traits>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class IIteratedProcess {
public:
    virtual ~IIteratedProcess() = default;
    virtual void OnIteratedProcess() = 0;

    static void Describe(engine::TypeBuilder<IIteratedProcess>& t) { t.Interface(); }
};

class IteratedProcessEntry {
public:
    IteratedProcessEntry() = default;
    template <class P>
        requires std::is_base_of_v<IIteratedProcess, P>
    IteratedProcessEntry(std::shared_ptr<P> plain) : plain_(std::move(plain)) {}
    template <class A>
        requires(std::is_base_of_v<engine::Object, A> && std::is_base_of_v<IIteratedProcess, A>)
    IteratedProcessEntry(A* asset) : asset_(asset) {}

    // The process, or null once an engine-object entry was destroyed.
    IIteratedProcess* get() const;
    bool IsEngineObject() const { return asset_.get() != nullptr; }

    friend bool operator==(const IteratedProcessEntry& a, const IteratedProcessEntry& b) {
        return a.get() == b.get();
    }

    static void Describe(engine::TypeBuilder<IteratedProcessEntry>& t);

private:
    static bool Read(const engine::TypeInfo& type, void* address, const nlohmann::json& value,
                     engine::JsonReadContext& ctx);
    static void Write(const engine::TypeInfo& type, const void* address, nlohmann::json& out,
                      engine::JsonWriteContext& ctx);

    engine::Ref<engine::Object> asset_;
    std::shared_ptr<IIteratedProcess> plain_;
};

} // namespace kestrun
