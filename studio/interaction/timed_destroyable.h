#pragma once
// Something the collector manager may remove after a delay: it names its
// scene object and how long the manager waits before destroying it.

#include "engine/core/types/type_builder.h"

namespace engine {
class SceneObject;
}

namespace velmor {

class ITimedDestroyable {
public:
    virtual ~ITimedDestroyable() = default;
    virtual float DestroyTime() const = 0;
    virtual void SetDestroyTime(float seconds) = 0;
    virtual engine::SceneObject* SceneObject() const = 0;

    static void Describe(engine::TypeBuilder<ITimedDestroyable>& t) { t.Interface(); }
};

} // namespace velmor
