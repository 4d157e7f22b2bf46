#pragma once
// A variable of a graph blackboard: a name, an id, a stored value, an
// optional binding to a component property and an untyped value-changed
// notification.
//
//   GraphVariable<int> score("score");
//   int id = score.AddValueChangedListener([](const Boxed& v) { ... });
//   score.Write(5);          // stored, bound setter called, listeners told 5
//   score.Write(5);          // listened and unchanged: nothing happens
//
// Without listeners a write stores and calls the bound setter without
// comparing. Listeners are called in the order added, on the engine signal:
// one removed while the change is being told is not called after that, one
// added waits for the next change, and nothing is copied per change.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/types/boxed.h"
#include "engine/core/types/type_registry.h"

namespace engine {

class GraphVariableBase {
public:
    using Listener = std::function<void(const Boxed&)>;

    virtual ~GraphVariableBase();

    const std::string& graphName() const { return name_; }
    void SetGraphName(std::string name) { name_ = std::move(name); }
    const std::string& graphId() const { return id_; }
    void SetGraphId(std::string id) { id_ = std::move(id); }

    virtual const TypeInfo& valueType() const = 0;
    // The package read and write, untyped. A box of another type raises
    // InvalidCastError, null into a value type NullReferenceError.
    virtual Boxed ReadBoxed() const = 0;
    virtual void WriteBoxed(const Boxed& value) = 0;

    // The returned id removes the listener again.
    int AddValueChangedListener(Listener listener);
    void RemoveValueChangedListener(int id);
    bool HasValueChangedListeners() const { return listening_ > 0; }

protected:
    GraphVariableBase() = default;
    explicit GraphVariableBase(std::string name) : name_(std::move(name)) {}

    void RaiseValueChanged(const Boxed& value);

private:
    struct Listeners;
    std::string name_;
    std::string id_;
    // Made with the first listener; shared so that a change being told keeps
    // it alive should a listener free the variable.
    std::shared_ptr<Listeners> listeners_;
    size_t listening_ = 0; // read by every write
};

template <class T>
class GraphVariable : public GraphVariableBase {
public:
    GraphVariable() = default;
    explicit GraphVariable(std::string name, T value = T{}) : GraphVariableBase(std::move(name)), value_(std::move(value)) {}

    // Reads and writes the property instead of the stored value's reader.
    void BindProperty(std::function<T()> getter, std::function<void(const T&)> setter) {
        getter_ = std::move(getter);
        setter_ = std::move(setter);
    }
    bool IsBound() const { return static_cast<bool>(getter_); }

    // The bound getter's result when bound, else the stored value.
    T Read() const { return getter_ ? getter_() : value_; }
    void Write(const T& value) {
        if (!HasValueChangedListeners()) {
            StoreAndBind(value);
            return;
        }
        if (Boxed::Of(value_).Equals(Boxed::Of(value))) return;
        StoreAndBind(value);
        RaiseValueChanged(Boxed::Of(value));
    }
    // Stores without the setter or the notification.
    void Store(const T& value) { value_ = value; }
    const T& stored() const { return value_; }

    const TypeInfo& valueType() const override { return TypeOf<T>(); }
    Boxed ReadBoxed() const override { return Boxed::Of(Read()); }
    void WriteBoxed(const Boxed& value) override { Write(value.Unbox<T>()); }

private:
    void StoreAndBind(const T& value) {
        value_ = value;
        if (setter_) setter_(value_);
    }

    T value_{};
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
};

} // namespace engine
