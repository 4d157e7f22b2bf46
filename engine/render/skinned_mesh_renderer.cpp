/*
 * Converts the bone list between plain pointers and the held references, keeping order and length,
 * so null entries hold their place.
 */
#include "engine/render/skinned_mesh_renderer.h"

namespace engine {

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> result;
    result.reserve(bones_.size());
    for (const Ref<Transform>& bone : bones_) result.push_back(bone.get());
    return result;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) { bones_.assign(bones.begin(), bones.end()); }

} // namespace engine
