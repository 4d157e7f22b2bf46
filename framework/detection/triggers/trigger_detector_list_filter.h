#pragma once
// An extra acceptance test of a trigger detector list, run after the tag
// check with the collider and the root transform it stands for:
//
//   class OnlyMoving : public TriggerDetectorListFilter {
//       bool Evaluate(engine::Collider* c, engine::Transform*) override { return c->attachedRigidbody(); }
//   };
//
// A component, so that content can place filters and share them.

#include "engine/core/objects/component.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/physics/collider.h"

namespace kestrun {

class TriggerDetectorListFilter : public engine::Component {
public:
    virtual bool Evaluate(engine::Collider* collider, engine::Transform* pointedTransform) = 0;

    static void Describe(engine::TypeBuilder<TriggerDetectorListFilter>& t) { t.Base<engine::Component>(); }
};

} // namespace kestrun
