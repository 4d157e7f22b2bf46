/*
 * Produces its random values from one global xorshift128 state, so a seed fixes the whole
 * sequence. A float or integer takes one draw, though an empty integer range takes none; circle
 * and sphere surface points take two, points inside the sphere and rotations three. Changing a
 * count or the order changes all later results.
 */
#include "engine/core/loop/random.h"

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
namespace {

constexpr uint32_t kDefaultSeed = 0x12345678u;
Random::State g_state{};

// Seeds xorshift128 with the same expansion a Mersenne-style initialiser uses,
// so nearby seeds still give unrelated streams.
Random::State Expand(uint32_t seed) {
    Random::State s{};
    s.s0 = seed;
    // The added 1 keeps the state from being all zero, which xorshift could never leave: seed 0
    // gives 0, 1, 1812433254 and so on.
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

struct Init {
    Init() { g_state = Expand(kDefaultSeed); }
} g_init;

} // namespace

uint32_t Random::NextUInt() {
    uint32_t t = g_state.s0 ^ (g_state.s0 << 11);
    g_state.s0 = g_state.s1;
    g_state.s1 = g_state.s2;
    g_state.s2 = g_state.s3;
    g_state.s3 = g_state.s3 ^ (g_state.s3 >> 19) ^ t ^ (t >> 8);
    return g_state.s3;
}

void Random::InitState(uint32_t seed) { g_state = Expand(seed); }
Random::State Random::GetState() { return g_state; }
void Random::SetState(State state) { g_state = state; }
void Random::ResetState() { g_state = Expand(kDefaultSeed); }

float Random::value() {
    // 23 random bits over 2^23 - 1 so that 1 itself can be drawn.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    float t = value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the full int range spans 4294967295. For Range(-3, 4) the span is
    // 7, and a draw of 16 gives -3 + 2 = -1.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

Vector2 Random::insideUnitCircle() {
    float angle = Range(0.0f, 2.0f * 3.14159265f);
    // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, which
    // encloses a quarter of the disc.
    float radius = std::sqrt(value());
    return Vector2{std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float angle = Range(0.0f, 2.0f * 3.14159265f);
    float r = std::sqrt(1.0f - z * z);
    return Vector3{r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    Vector3 dir = onUnitSphere();
    float radius = std::cbrt(value());
    return Vector3{dir.x * radius, dir.y * radius, dir.z * radius};
}

Quaternion Random::rotation() {
    // Shoemake's uniform rotation from three draws.
    float u1 = value(), u2 = value(), u3 = value();
    // The squares of a and b add up to 1, so the quaternion has unit length.
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    constexpr float kTau = 2.0f * 3.14159265f;
    return Quaternion{a * std::sin(kTau * u2), a * std::cos(kTau * u2), b * std::sin(kTau * u3),
                      b * std::cos(kTau * u3)};
}

} // namespace engine
