#pragma once
// The one seedable global random source. Float ranges include both ends,
// integer ranges exclude the upper end; callers rely on a fixed draw order.

#include <cstdint>

namespace engine {

struct Vector2;
struct Vector3;
struct Quaternion;

class Random {
public:
    struct State {
        uint32_t s0, s1, s2, s3;
    };

    static void InitState(uint32_t seed);
    static State GetState();
    static void SetState(State state);

    // A float in [0, 1], both ends included.
    static float value();
    static float Range(float minInclusive, float maxInclusive);
    // An int in [min, max); max <= min gives min.
    static int Range(int minInclusive, int maxExclusive);

    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Quaternion rotation();

    static uint32_t NextUInt();
    static void ResetState();
};

} // namespace engine
