#pragma once
// The store as hazards see it: a receiver shows the look the player chose
// for its item, and the store's helper component hands it that look.
//
//   helper->AssignVisualReciever(hazard);   // at once: hazard->RefreshVisual(look template)
//   helper->UnassignVisualReciever(hazard);
//
// The store itself is the meta layer's; hazards need only these two faces,
// so they build now against them and a test stands in for the store. An
// item key is any key asset of the store (the meta layer's ItemKeyProvider).

#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "framework/foundation/events/event_signal_container.h"

namespace game {

class IMarketVisualReciever {
public:
    virtual ~IMarketVisualReciever() = default;
    virtual engine::DataAsset* DefaultVisual() const = 0;
    virtual void SetDefaultVisual(engine::DataAsset* item) = 0;
    virtual kestrun::EventSignalContainer<>* RefreshEvent() const = 0;
    virtual void SetRefreshEvent(kestrun::EventSignalContainer<>* event) = 0;
    virtual void RefreshVisual(engine::SceneObject* lookTemplate) = 0;
    virtual void Assign() = 0;
    virtual void UnAssign() = 0;
};

// Implemented by the store's helper component.
class IStoreItemsHelper {
public:
    virtual ~IStoreItemsHelper() = default;
    // Lists the receiver and at once calls its RefreshVisual with the
    // selected look of its DefaultVisual item.
    virtual void AssignVisualReciever(IMarketVisualReciever* receiver) = 0;
    // Removes the receiver when listed.
    virtual void UnassignVisualReciever(IMarketVisualReciever* receiver) = 0;

    // The helper among an object's components, or null.
    static IStoreItemsHelper* On(const engine::SceneObject* object);
};

} // namespace game
