/*
 * Instantiates a source object at the position and rotation of each listed point and remembers the
 * copies, so that the latest batch can be destroyed again. GetTransformsInChildren can fill the
 * point list, Place reads it, and ClearLastCreated works from the list that Place leaves behind.
 */
#include "game/rope/special/place_objects_on_transforms.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"

namespace game {

// Replaces the current points, so a null argument leaves the list empty.
void PlaceObjectsOnTransforms::GetTransformsInChildren(engine::Transform* tr) {
    _transforms.clear();
    if (tr == nullptr) return;
    for (engine::Transform* child : tr->children()) _transforms.emplace_back(child);
}

void PlaceObjectsOnTransforms::Place() {
    // Forgets earlier copies without destroying them: after two calls to Place, ClearLastCreated
    // takes back the second batch only.
    _lastCreated.clear();
    // The modulo below divides by the size of this list, so an empty one has to stop here.
    if (IsMultiple() && _placedObjects.empty()) {
        engine::Debug::LogError("PlaceObjectsOnTransforms " + name() + ": Multiple mode needs _placedObjects; nothing is placed.",
                                this);
        return;
    }
    for (size_t i = 0; i < _transforms.size(); ++i) {
        engine::Transform* at = _transforms[i].get();
        // The choice goes by the point's index, so a skipped point still uses up its turn: with
        // two objects and point 1 empty, points 0 and 2 both get object 0.
        const engine::SceneObject* source =
            IsMultiple() ? _placedObjects[i % _placedObjects.size()].get() : _placedObject.get();
        if (at == nullptr || source == nullptr) continue;
        engine::Transform* parent = _parentIsPerTransform ? at : _parentTransform.get();
        _lastCreated.emplace_back(engine::SceneObject::Instantiate(*source, at->position(), at->rotation(), parent));
    }
}

void PlaceObjectsOnTransforms::ClearLastCreated() {
    for (const engine::Ref<engine::SceneObject>& made : _lastCreated)
        // Deferred while playing, at once while authoring.
        if (engine::SceneObject* object = made.get()) engine::Object::Destroy(object);
    _lastCreated.clear();
}

void PlaceObjectsOnTransforms::Describe(engine::TypeBuilder<PlaceObjectsOnTransforms>& t) {
    using P = PlaceObjectsOnTransforms;
    // mode_ is registered as "_mode", unlike the other fields, whose names match their members.
    t.Base<engine::Component>()
        .Field<&P::mode_>("_mode")
        .Field<&P::_placedObject>("_placedObject")
        .Field<&P::_placedObjects>("_placedObjects")
        .Field<&P::_parentIsPerTransform>("_parentIsPerTransform")
        .Field<&P::_parentTransform>("_parentTransform")
        .Field<&P::_transforms>("_transforms");
}

} // namespace game
