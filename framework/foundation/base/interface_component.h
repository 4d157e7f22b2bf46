#pragma once
// A component reached through an interface of the IComponentInterface
// family: the interface's lookups answer for the component's own object.

#include <string>
#include <type_traits>

#include "engine/core/objects/component.h"
#include "framework/foundation/base/i_component_interface.h"

namespace kestrun {

template <class I>
class InterfaceComponent : public engine::Component, public I {
    static_assert(std::is_base_of_v<IComponentInterface, I>, "I is a component interface");

public:
    const std::string& name() const override { return Component::name(); }
    engine::SceneObject* sceneObject() const override { return Component::sceneObject(); }
    engine::Transform* transform() const override { return Component::transform(); }
};

} // namespace kestrun
