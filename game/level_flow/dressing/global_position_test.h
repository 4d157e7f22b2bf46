#pragma once
// Publishes its children as decal boxes for a shader, every frame: how many
// ("_PositionsCount", at most one less than the slots of `_positions`), their
// world positions ("_Positions", w = 0), their world-to-local matrices
// ("_CubeMatrixes"), the box size ("_CubeSize") and, when set, the decal
// texture ("_DecalTexture") with its width in pixels ("_TexSize").
//
//   feeder->_positions.resize(3);       // content gives the slot counts
//   feeder->_cubeMatrixes.resize(3);

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/render/texture2d.h"

namespace game {

class GlobalPositionTest : public engine::Component {
public:
    std::vector<engine::Vector4> _positions = std::vector<engine::Vector4>(3);
    std::vector<engine::Matrix4x4> _cubeMatrixes = std::vector<engine::Matrix4x4>(3);
    engine::Vector3 _cubeDirection{};
    float _cubeSize = 1.0f;
    engine::Ref<engine::Transform> _testTransform;
    engine::Ref<engine::Texture2D> _decalTexture;

    // The number of children published this frame.
    static int PublishedCount(int childCount, int slots);

    void Update() override;

    static void Describe(engine::TypeBuilder<GlobalPositionTest>& t);
};

} // namespace game
