/*
 * Turns a level number and the rope used into stars and coins, without keeping state. Both table
 * walks carry the previous key as the band's lower bound and fall back to the last coins seen, so
 * a level past the last key gets the last entry's coins.
 */
#include "game/level_flow/results/result_grading.h"

#include <numeric>
#include <string>

#include "engine/core/diagnostics/debug.h"

namespace game {

int StarCoinValue(const velmor::IntIntDictionary& table, int level) {
    int lower = 1;
    int value = 1;
    for (const auto& [key, coins] : table) {
        value = coins;
        // With keys 5 and 10, level 5 fails the first band (5 < 5) and gets key 10's coins.
        if (lower <= level && level < key) {
            engine::Debug::Log("Found level : " + std::to_string(level) + " upper : " + std::to_string(key) +
                               " lower : " + std::to_string(lower) + " star coins : " + std::to_string(value));
            return value;
        }
        lower = key;
    }
    return value;
}

int BaseReward(const velmor::IntIntDictionary& table, int level) {
    int lower = 1;
    int reward = 1;
    for (const auto& [key, coins] : table) {
        reward = coins;
        // Here the equality test gives level 5 key 5's own coins.
        if ((lower <= level && level < key) || level == key) return reward;
        lower = key;
    }
    return reward;
}

namespace {

// Against the mean of the known solutions' lengths; with none there is no
// reference and the level gets 1 star.
int StarsByRopeUsed(const StarInputs& in) {
    if (in.solutionLengths.empty()) return 1;
    const float reference = std::accumulate(in.solutionLengths.begin(), in.solutionLengths.end(), 0.0f) /
                            static_cast<float>(in.solutionLengths.size());
    const float used = in.maxRopeLength - in.remainingRopeLength;
    if (used < reference) return 3;
    // For a mean of 10, 9.9 used gives 3 stars, 11.9 gives 2 and 12 gives 1.
    if (used - reference < 2.0f) return 2;
    return 1;
}

} // namespace

StarGrade GradeStars(const StarInputs& in, int starCoinValue) {
    if (in.level <= in.progressStartLevel) return {3, 0};
    if (in.usedSolution != -1 || in.extraRopeGained) return {3, 2 * starCoinValue};
    const int stars = StarsByRopeUsed(in);
    // Early levels pay fixed coins for 1 or 2 stars; 3 stars fall through to the formula below.
    if (in.level <= 5 && stars == 1) return {1, 3};
    if (in.level <= 5 && stars == 2) return {2, 5};
    // The first star pays nothing: at a value of 4, three stars pay 8.
    return {stars, (stars - 1) * starCoinValue};
}

} // namespace game
