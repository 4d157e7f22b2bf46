#pragma once
// The end-of-level design event, for the level analytics:
//
//   GAEventProxy::SendToGAOnGameFinish(12, "Main", "Win", "3");   // "GameFinish:level_12:Main:outcome_Win:3"
//
// Without internet reachability nothing is built or sent and the answer is
// the empty text.

#include <string>

namespace game {

class GAEventProxy {
public:
    GAEventProxy() = delete;

    static std::string SendToGAOnGameFinish(int level, const std::string& category, const std::string& outcome,
                                            const std::string& value);
};

} // namespace game
