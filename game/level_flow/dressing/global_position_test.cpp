/*
 * Copies the placement of the direct children into two arrays and sends them to shader globals on
 * each Update. The arrays are not resized here, so their authored sizes bound what is published.
 * Entries past the count keep older data, and the count tells which positions are current.
 */
#include "game/level_flow/dressing/global_position_test.h"

#include <algorithm>

#include "engine/render/shader.h"

namespace game {

// With 3 slots, 2 children give 2 and 5 children also give 2. With 0 slots and no children the
// result is -1, which Update raises to 0.
int GlobalPositionTest::PublishedCount(int childCount, int slots) {
    return childCount < slots ? childCount : slots - 1;
}

void GlobalPositionTest::Update() {
    engine::Transform* self = transform();
    // The matrix slots may be fewer than the position slots in content.
    const int slots = static_cast<int>(_positions.size());
    const int count = std::max(0, PublishedCount(self->childCount(), slots));
    engine::Shader::SetGlobalInt("_PositionsCount", count);
    for (int i = 0; i < count; ++i) {
        const engine::Transform* child = self->GetChild(i);
        _positions[static_cast<size_t>(i)] = engine::Vector4(child->position(), 0.0f);
        // A child past the matrix slots still has its position published.
        if (static_cast<size_t>(i) < _cubeMatrixes.size())
            _cubeMatrixes[static_cast<size_t>(i)] = engine::Matrix4x4::Inverse(child->localToWorldMatrix());
    }
    // The whole array is sent, including entries past the count.
    engine::Shader::SetGlobalVectorArray("_Positions", _positions);
    engine::Shader::SetGlobalFloat("_CubeSize", _cubeSize);
    engine::Shader::SetGlobalMatrixArray("_CubeMatrixes", _cubeMatrixes);
    // Without a texture both globals keep their earlier values.
    if (engine::Texture2D* texture = _decalTexture.get()) {
        engine::Shader::SetGlobalTexture("_DecalTexture", texture);
        engine::Shader::SetGlobalFloat("_TexSize", static_cast<float>(texture->width()));
    }
}

void GlobalPositionTest::Describe(engine::TypeBuilder<GlobalPositionTest>& t) {
    using G = GlobalPositionTest;
    t.Base<engine::Component>()
        .Field<&G::_positions>("_positions")
        .Field<&G::_cubeMatrixes>("_cubeMatrixes")
        .Field<&G::_cubeDirection>("_cubeDirection")
        .Field<&G::_cubeSize>("_cubeSize")
        .Field<&G::_testTransform>("_testTransform")
        .Field<&G::_decalTexture>("_decalTexture");
}

} // namespace game
