#pragma once
// Variables of classes, engine objects and components.
//
//   ClassVariable<std::shared_ptr<T>>   changed when the object is another one
//   ClassVariable<std::string>          changed when the text differs
//   EngineObjectVariable<Ref<T>>        changed when the live object differs
//                                       (a destroyed object counts as null)
//   ComponentVariable<Ref<T>>           the same, and remembers the transform
//                                       of the last live component stored

#include <memory>
#include <type_traits>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "framework/variables/core/typed_variable.h"

namespace kestrun {

template <class T>
class ClassVariable : public CustomVariable<T> {
public:
    bool EvaluateIsChanged(const T& oldValue, const T& newValue) const override {
        if constexpr (requires { typename T::element_type; oldValue.get(); })
            return oldValue.get() != newValue.get();
        else
            return IsValueChanged(oldValue, newValue);
    }
};

template <class T>
class EngineObjectVariable : public CustomVariable<T> {
public:
    bool EvaluateIsChanged(const T& oldValue, const T& newValue) const override {
        return oldValue.get() != newValue.get();
    }
};

// A variable holding a component, seen without its type.
class IComponentVariable {
public:
    virtual ~IComponentVariable() = default;
    virtual engine::Transform* ComponentTransform() const = 0;
};

// The transform a component variable remembers, kept without the
// component's type so that each component type adds only its store hook.
class ComponentTransformCache : public IComponentVariable {
public:
    ~ComponentTransformCache() override;
    engine::Transform* ComponentTransform() const override;
    void SetComponentTransform(engine::Transform* transform);

protected:
    // The transform of component, when there is one; null keeps the last.
    void RememberTransformOf(engine::Component* component);

private:
    engine::Ref<engine::Transform> componentTransform_;
};

template <class T>
class ComponentVariable : public EngineObjectVariable<T>, public ComponentTransformCache {
public:
    // The transform of the last live component stored by a traced or
    // delegated store; silent stores leave it.
    void OnValueSet() override {
        EngineObjectVariable<T>::OnValueSet();
        RememberTransformOf(this->value_.get());
    }
};

} // namespace kestrun
