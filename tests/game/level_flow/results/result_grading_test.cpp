// The star and reward tables with their two band rules, and the star cases.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "game/level_flow/results/result_grading.h"

namespace game {
namespace {

// Checks the two coin-table lookups and the star grading against rows of worked cases. Table turns
// key and value pairs into the dictionary that StarCoinValue and BaseReward search. GradeStars
// needs no dictionary: it receives the star value directly and returns both the stars and the
// coins they earn.
velmor::IntIntDictionary Table(std::vector<std::pair<int, int>> entries) {
    velmor::IntIntDictionary table;
    for (const auto& [key, value] : entries) table.Insert(key, value);
    return table;
}

// A key closes its band. With keys 10 and 20, level 10 already has star value 200 but still has
// reward 100; level 11 has 200 in both. Levels past the last key keep the last value, as 31 does
// with 300.
TEST(CoinTables, AStarBandEndsBeforeItsKeyAndARewardBandIncludesIt) {
    const auto table = Table({{10, 100}, {20, 200}, {30, 300}});
    struct Row {
        int level, star, reward;
    };
    const std::vector<Row> rows = {{1, 100, 100},  {9, 100, 100},  {10, 200, 100}, {11, 200, 200},
                                   {20, 300, 200}, {25, 300, 300}, {30, 300, 300}, {31, 300, 300}};
    for (const Row& row : rows) {
        EXPECT_EQ(StarCoinValue(table, row.level), row.star) << "level " << row.level;
        EXPECT_EQ(BaseReward(table, row.level), row.reward) << "level " << row.level;
    }
    // An empty table yields 1, not 0, from both lookups.
    EXPECT_EQ(StarCoinValue(Table({}), 7), 1);
    EXPECT_EQ(BaseReward(Table({}), 7), 1);
}

TEST(CoinTables, TheStarLookupLogsTheBandItFound) {
    engine::LogCapture log;
    StarCoinValue(Table({{10, 100}, {20, 200}}), 12);
    // Level 40 is past the last key and logs nothing, and neither does BaseReward, so one message
    // is expected from three calls.
    StarCoinValue(Table({{10, 100}}), 40);
    BaseReward(Table({{10, 100}}), 5);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Found level : 12 upper : 20 lower : 10 star coins : 200"}));
}

TEST(StarGrades, TheCaseTable) {
    struct Row {
        const char* name;
        StarInputs in;
        int stars, coins;
    };
    const int value = 30;
    // Two known solutions of 8 and 12: a reference of 10; the budget is 20.
    const std::vector<float> solutions = {8.0f, 12.0f};
    // The sixth input is the rope left, so used rope is 20 minus it: 10.5 left means 9.5 used,
    // below the reference of 10. The third input is the index of the drawn solution, with -1 for
    // none. Without known solutions there is no reference, and even 1 used gives one star.
    const std::vector<Row> rows = {
        {"introductory range", {4, 4, -1, false, 20, 20, solutions}, 3, 0},
        {"known solution drawn, longer than the mean", {8, 4, 1, false, 20, 2, solutions}, 3, 2 * value},
        {"extra rope gained", {8, 4, -1, true, 20, 0, solutions}, 3, 2 * value},
        {"used below the reference", {8, 4, -1, false, 20, 10.5f, solutions}, 3, 2 * value},
        {"used equal to the reference", {8, 4, -1, false, 20, 10, solutions}, 2, value},
        {"used 2 above the reference", {8, 4, -1, false, 20, 8, solutions}, 1, 0},
        {"two stars up to level 5", {5, 4, -1, false, 20, 9, solutions}, 2, 5},
        {"one star at level 5", {5, 4, -1, false, 20, 2, solutions}, 1, 3},
        {"one star at level 6", {6, 4, -1, false, 20, 2, solutions}, 1, 0},
        {"three stars at level 5", {5, 4, -1, false, 20, 15, solutions}, 3, 2 * value},
        {"no known solutions", {8, 4, -1, false, 20, 19, {}}, 1, 0},
    };
    for (const Row& row : rows) {
        const StarGrade grade = GradeStars(row.in, value);
        EXPECT_EQ(grade.stars, row.stars) << row.name;
        EXPECT_EQ(grade.coinsFromStars, row.coins) << row.name;
    }
}

} // namespace
} // namespace game
