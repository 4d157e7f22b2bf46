#include "game/app/quit_signals.h"

#include <csignal>

#include "game/services/edition/application_exit.h"

namespace game {

namespace {

volatile std::sig_atomic_t quitSignal = 0;

extern "C" void OnQuitSignal(int signal) {
    quitSignal = signal;
    // The next one is not caught: a stuck run can still be stopped.
    std::signal(signal, SIG_DFL);
}

} // namespace

void InstallQuitSignals() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

bool QuitRequested() { return quitSignal != 0 || ApplicationExit::Requested(); }

int QuitSignal() { return static_cast<int>(quitSignal); }

void ClearQuitRequest() {
    quitSignal = 0;
    ApplicationExit::Clear();
}

} // namespace game
