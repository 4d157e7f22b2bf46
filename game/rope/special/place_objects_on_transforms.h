#pragma once
// An authoring tool for level scenes: places a copy of an object (or of
// several in turn) on each of a list of points, parented under each point
// or under one parent, and can take back the copies it made last. No game
// code calls it; the content tools and tests do.
//
//   placer->GetTransformsInChildren(row);   // the points: row's children
//   placer->Place();                        // Multiple: objects 0, 1, 2, 0, 1 on five points
//   placer->ClearLastCreated();

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"

namespace game {

enum class ObjectMode : int { Single = 0, Multiple = 1 };

class PlaceObjectsOnTransforms : public engine::Component {
public:
    ObjectMode mode_ = ObjectMode::Single;
    engine::Ref<engine::SceneObject> _placedObject;
    std::vector<engine::Ref<engine::SceneObject>> _placedObjects;
    bool _parentIsPerTransform = false;
    engine::Ref<engine::Transform> _parentTransform;
    std::vector<engine::Ref<engine::Transform>> _transforms;

    bool IsSingle() const { return mode_ == ObjectMode::Single; }
    bool IsMultiple() const { return mode_ == ObjectMode::Multiple; }
    const std::vector<engine::Ref<engine::SceneObject>>& lastCreated() const { return _lastCreated; }

    void GetTransformsInChildren(engine::Transform* tr);
    void Place();
    void ClearLastCreated();

    static void Describe(engine::TypeBuilder<PlaceObjectsOnTransforms>& t);

private:
    std::vector<engine::Ref<engine::SceneObject>> _lastCreated;
};

} // namespace game
