#pragma once
// One option of the developer console: a named, categorised value that the
// console reads on every display and writes when edited.

#include <functional>
#include <string>
#include <utility>

#include "engine/core/boxed.h"

namespace kestrun {

class ConsoleOptionDefinition {
public:
    virtual ~ConsoleOptionDefinition() = default;

    std::string Name;
    std::string Category;
    int SortPriority = 0;

    virtual engine::Boxed GetBoxed() const = 0;
    // A box of another type raises InvalidCastError.
    virtual void SetBoxed(const engine::Boxed& value) = 0;
};

template <class T>
class ConsoleOption final : public ConsoleOptionDefinition {
public:
    ConsoleOption(std::function<T()> getter, std::function<void(T)> setter)
        : Getter(std::move(getter)), Setter(std::move(setter)) {}

    std::function<T()> Getter;
    std::function<void(T)> Setter;

    engine::Boxed GetBoxed() const override { return engine::Boxed::Of(Getter()); }
    void SetBoxed(const engine::Boxed& value) override { Setter(value.Unbox<T>()); }
};

} // namespace kestrun
