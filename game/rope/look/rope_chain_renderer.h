#pragma once
// Draws a rope as a chain: one link per element of the rope on the same
// object, cloned from the link templates in turn, placed at the element's
// middle, turned along it and twisted by Twist degrees more per link.
//
//   auto* chain = ropeObject->AddComponent<RopeChainRenderer>();
//   chain->linkTemplates = {ringTemplate, flatRingTemplate};
//   chain->linkScale = {0.1f, 0.1f, 0.1f};
//   chain->twist = 90.0f;
//
// The links are ordinary scene objects with their own renderers, children
// of the rope object, so a window draws them and they go with the rope.
// They are placed after the frame's updates, from the particles as the
// physics step left them; disabling the renderer hides them.

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"

namespace game {

class RopeChainRenderer : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> linkTemplates;
    engine::Vector3 linkScale{1.0f, 1.0f, 1.0f};
    float twist = 0.0f; // degrees between consecutive links

    // Places one link per element now; called after every frame's updates.
    void Refresh();
    int linkCount() const { return static_cast<int>(links_.size()); }
    engine::SceneObject* link(int index) const;

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<RopeChainRenderer>& t);

private:
    void Resize(size_t count);
    void ShowLinks(bool visible);

    std::vector<engine::Ref<engine::SceneObject>> links_;
};

} // namespace game
