#pragma once
// Per-renderer values over a material's properties: a renderer given a
// block reads its floats first, so one renderer can show its own value
// while the shared material asset stays as it is.
//
//   static const int lerpId = Shader::PropertyToID("_Lerp");
//   block.SetFloat(lerpId, 0.4f);
//   renderer->SetPropertyBlock(block);

#include <utility>
#include <vector>

namespace engine {

class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value) {
        for (auto& entry : floats_)
            if (entry.first == id) {
                entry.second = value;
                return;
            }
        floats_.emplace_back(id, value);
    }
    // 0 for a property the block does not hold.
    float GetFloat(int id) const {
        for (const auto& entry : floats_)
            if (entry.first == id) return entry.second;
        return 0.0f;
    }
    bool HasFloat(int id) const {
        for (const auto& entry : floats_)
            if (entry.first == id) return true;
        return false;
    }
    bool isEmpty() const { return floats_.empty(); }
    void Clear() { floats_.clear(); }

private:
    std::vector<std::pair<int, float>> floats_;
};

} // namespace engine
