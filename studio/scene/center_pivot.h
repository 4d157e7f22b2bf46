#pragma once
// An editor layout tool for a parent of placed objects: moves the parent
// to the centre of its children (by pivots or by renderer bounds) without
// moving them, lifts children to a floor, sorts them by x and bakes the
// parent's scale into theirs.

#include "engine/core/objects/component.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"

namespace velmor {

class CenterPivot : public engine::Component {
public:
    float minY = 0.0f;

    void CenterUsingPivots();
    void CenterUsingRenderers();
    void LimitY();
    void SortByX();
    void UniformScale();

    engine::Vector3 CurrentCenter() const { return currentCenter_; }

    static void Describe(engine::TypeBuilder<CenterPivot>& t);

private:
    // Records the children and the point each counts at; true when any.
    bool Record(bool useRenderers);
    void MoveTo(engine::Vector3 center);

    engine::OrderedMap<engine::Transform*, engine::Vector3> children_;
    engine::Vector3 currentCenter_{};
};

} // namespace velmor
