#pragma once
// Removes the scene objects of collectors nobody listens to any more, once
// their delay has run out. A collector hands itself over when its last
// callback leaves and takes itself back when a new one arrives in time.
//
//   CollectorManager::Instance()->AssignTimedDestroyable(collector);  // gone DestroyTime s later

#include <cstdint>
#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "studio/scene/singleton_behaviour.h"

namespace velmor {

class ITimedDestroyable;

class CollectorManager : public SingletonBehaviour<CollectorManager> {
public:
    // One scheduled removal: the object (read null once it is gone) and its
    // deadline in game seconds.
    struct Scheduled {
        engine::Ref<engine::SceneObject> object;
        float deadline = 0.0f;
    };

    // Handles, not pointers: a caller may hold an object destroyed since, and
    // a destroyed one is a miss. Schedules x's object unless it is scheduled already.
    void AssignTimedDestroyable(const engine::InterfaceRef<ITimedDestroyable>& x);
    // Schedules x's object anew, from now.
    void UpdateTimedDestroyable(const engine::InterfaceRef<ITimedDestroyable>& x);
    void RemoveTimedDestroyable(const engine::InterfaceRef<ITimedDestroyable>& x);

    bool IsScheduled(const engine::Ref<engine::SceneObject>& object) const;
    // Keyed by the object's handle, in scheduling order.
    const engine::OrderedMap<uint64_t, Scheduled>& destroyDictionary() const { return destroyDictionary_; }
    const std::vector<uint64_t>& destroyKeys() const { return destroyKeys_; }

    void Update() override;

    static void Describe(engine::TypeBuilder<CollectorManager>& t);

private:
    static engine::SceneObject* ObjectOf(const engine::InterfaceRef<ITimedDestroyable>& x);
    void RebuildKeys();

    engine::OrderedMap<uint64_t, Scheduled> destroyDictionary_;
    std::vector<uint64_t> destroyKeys_;
};

} // namespace velmor
