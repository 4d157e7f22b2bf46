#pragma once
// The wall clock of the edition front (the rewarded-video debounce counts
// real time, not game time). Tests set their own:
//
//   double now = 1000.0;
//   EditionClock::Set([&now] { return now; });   // seconds
//   now += 0.5;
//
// The engine reset puts the system clock back.

#include <functional>

namespace game {

class EditionClock {
public:
    EditionClock() = delete;

    // Seconds since the epoch.
    static double Now();
    // The local midnight that began the current day, in the same seconds.
    static double StartOfToday();
    // Empty puts the system clock back.
    static void Set(std::function<double()> clock);
};

} // namespace game
