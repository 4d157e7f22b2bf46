#pragma once
// One option of the developer console: a named, categorised value that the
// console reads on every display and writes when edited.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/types/boxed.h"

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

template <class T>
class IVariable;
template <>
class IVariable<void>;

// The option a key makes for one of its variables: reads and writes the live
// variable through two plain functions of the key's value type, so a key
// adds two small functions per type instead of a pair of std::function.
class VariableConsoleOption final : public ConsoleOptionDefinition {
public:
    using Reader = engine::Boxed (*)(const IVariable<void>& variable);
    using Writer = void (*)(IVariable<void>& variable, const engine::Boxed& value);

    VariableConsoleOption(std::shared_ptr<IVariable<void>> variable, Reader read, Writer write);

    engine::Boxed GetBoxed() const override;
    void SetBoxed(const engine::Boxed& value) override;

private:
    std::shared_ptr<IVariable<void>> variable_;
    Reader read_;
    Writer write_;
};

} // namespace kestrun
