/*
 * Keeps one process-wide generator for shuffles, separate from the engine's random source that
 * array draws use, so seeding a shuffle leaves those draws alone.
 */
#include "studio/extensions/list_extensions.h"

#include <chrono>

#include "engine/core/loop/random.h"

namespace velmor {

namespace {

uint32_t ClockSeed() {
    return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Created and clock-seeded on first use; later calls share its state.
std::minstd_rand& ShuffleSource() {
    static std::minstd_rand source(ClockSeed());
    return source;
}

} // namespace

void ListExtensions::SeedShuffle(uint32_t seed) { ShuffleSource().seed(seed); }
void ListExtensions::ResetShuffle() { ShuffleSource().seed(ClockSeed()); }

size_t ListExtensions::NextBelow(size_t n) {
    // The bounds are inclusive, and n must be at least 1 because n - 1 wraps around for zero.
    std::uniform_int_distribution<size_t> draw(0, n - 1);
    return draw(ShuffleSource());
}

int ArrayExtensions::DrawIndex(int count) { return engine::Random::Range(0, count); }

} // namespace velmor
