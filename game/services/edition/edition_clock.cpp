/*
 * Supplies wall-clock seconds from an installed function or, without one, from the system clock,
 * and derives local midnight from the same source.
 */
#include "game/services/edition/edition_clock.h"

#include <chrono>
#include <ctime>
#include <utility>

#include "framework/foundation/base/reset_hook.h"

namespace game {

namespace {

std::function<double()>& Installed() {
    static std::function<double()> clock;
    return clock;
}

void Forget() { Installed() = nullptr; }

double SystemNow() {
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

} // namespace

double EditionClock::Now() { return Installed() ? Installed()() : SystemNow(); }

double EditionClock::StartOfToday() {
    const double now = Now();
    const std::time_t seconds = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // A negative value makes mktime work out daylight saving for midnight itself, which can differ
    // from the present hour on a changeover day.
    local.tm_isdst = -1;
    const std::time_t midnight = std::mktime(&local);
    // mktime reports failure as -1; the current time then stands in for midnight.
    return midnight == static_cast<std::time_t>(-1) ? now : static_cast<double>(midnight);
}

void EditionClock::Set(std::function<double()> clock) {
    kestrun::AddResetHookOnce<&Forget>();
    Installed() = std::move(clock);
}

} // namespace game
