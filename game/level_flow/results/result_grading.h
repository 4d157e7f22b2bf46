#pragma once
// How a won level is graded and paid, as the result graph's tasks compute it:
//
//   const int value = StarCoinValue(starTable, level);          // band of one star's coins
//   const StarGrade grade = GradeStars({level, 5, ...}, value);  // 1..3 stars and their coins
//   const int coins = BaseReward(rewardTable, level) + grade.coinsFromStars;
//
// The two tables map a level threshold to coins, keys ascending in stored
// order. Their bands differ on purpose: in the star table a level equal to
// a key belongs to the next band, in the reward table to that key's own.

#include <vector>

#include "studio/data/data_assets.h"

namespace game {

// The coins one star is worth at this level number (logs the band found); 1 for an empty table.
int StarCoinValue(const velmor::IntIntDictionary& table, int level);
// The level's base coins; 1 for an empty table. Nothing is logged.
int BaseReward(const velmor::IntIntDictionary& table, int level);

struct StarInputs {
    int level = 1;
    // Last level of the introductory range: always 3 stars, no coins.
    int progressStartLevel = 0;
    // The known solution the drawn ropes form, or -1.
    int usedSolution = -1;
    bool extraRopeGained = false;
    float maxRopeLength = 0.0f;
    float remainingRopeLength = 0.0f;
    // Each known solution's total couple length.
    std::vector<float> solutionLengths;
};

struct StarGrade {
    int stars = 1;
    int coinsFromStars = 0;
};

StarGrade GradeStars(const StarInputs& inputs, int starCoinValue);

} // namespace game
