#pragma once
// One UI element under a screen point, as the hit test reports it: front
// most first.

#include "engine/core/objects/object.h"
#include "engine/math/vector2.h"

namespace engine {

class SceneObject;
class Graphic;

struct RaycastResult {
    Ref<SceneObject> sceneObject;
    Ref<Graphic> graphic;
    int sortingOrder = 0; // of the canvas hit
    int depth = 0;        // draw order inside the canvas: higher is in front
    Vector2 screenPosition{};
};

} // namespace engine
