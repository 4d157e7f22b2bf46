#pragma once
// Spins a transform about an axis of its own space while the task runs; it
// never ends by itself.
//
//   {"class": "Rotate", "fields": {"GOToRotate": {"name": "Coin"}, "RotateSpeed": {"value": 90},
//     "RotateAxis": [0, 1, 0]}}
//
// An empty GOToRotate spins the task's own transform.

#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_task.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game {

class Rotate : public engine::ActionTask {
public:
    engine::BlackboardParam<engine::Ref<engine::SceneObject>> GOToRotate;
    engine::BlackboardParam<float> RotateSpeed;
    engine::Vector3 RotateAxis{0.0f, 1.0f, 0.0f};

    engine::Transform* target() const;

    static void Describe(engine::TypeBuilder<Rotate>& t);

protected:
    std::string OnInit() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::Transform> target_;
};

} // namespace game
