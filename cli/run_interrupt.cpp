#include "cli/run_interrupt.h"

#include <signal.h>

#include <array>

namespace tarrow::cli {
namespace {

// Written by the handler, read by the run loop between steps.
volatile sig_atomic_t requestedBy = 0;

constexpr std::array<int, 2> kSignals = {SIGINT, SIGTERM};
std::array<struct sigaction, 2> previous{};

extern "C" void askRunToStop(int signalNumber) {
    requestedBy = signalNumber;
}

}  // namespace

RunInterrupt::RunInterrupt() {
    requestedBy = 0;
    struct sigaction action {};
    action.sa_handler = askRunToStop;
    sigemptyset(&action.sa_mask);
    // The run's own writes and the food model's go on; the next signal takes its default
    // action, so a second Ctrl-C ends the program at once.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], nullptr, &previous[i]);
        // A signal the caller chose to ignore (a run started in the background) stays ignored.
        if (previous[i].sa_handler != SIG_IGN)
            sigaction(kSignals[i], &action, nullptr);
    }
}

RunInterrupt::~RunInterrupt() {
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], &previous[i], nullptr);
}

bool RunInterrupt::requested() const {
    return requestedBy != 0;
}

int RunInterrupt::signal() const {
    return requestedBy;
}

}  // namespace tarrow::cli
