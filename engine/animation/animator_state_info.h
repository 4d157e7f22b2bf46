#pragma once
// What an animator tells about the state a layer is in: its name (as a
// hash), length, speed and how far it has played.

#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    int nameHash = 0;
    float length = 0.0f;         // seconds, at speed 1
    float normalizedTime = 0.0f; // 1 per play of the state's length
    float speed = 1.0f;          // the state's own speed
    float speedMultiplier = 1.0f; // the animator's speed

    bool IsName(std::string_view name) const;
};

} // namespace engine
