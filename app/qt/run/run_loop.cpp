/*
 * Paces the run-time screen's model steps against wall time. stepsDue turns the wall time since
 * the last frame, plus the fraction of a step carried over, into a whole number of steps under a
 * cap. Each tick of RunLoop's frame timer runs frame, which times the gap, asks stepsDue, and
 * hands the host a job that calls loopTick until the steps, the loop timer or the time budget run
 * out, then shows the display once. follow starts and stops the frame timer to match the screen's
 * loop timer.
 */
#include "app/qt/run/run_loop.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/qt/core/host.h"
#include "app/qt/run/vector_state.h"
#include "app/screens/run/run_screen.h"

namespace tarrow::qt {

StepsDue stepsDue(double stepsPerSecond, double elapsedS, double carried) {
    // A pace of zero or less owes the int64 maximum, so only the loop timer or the frame's time
    // budget ends the stepping.
    if (stepsPerSecond <= 0)
        return {std::numeric_limits<std::int64_t>::max(), 0};
    // At 1000 steps a second after 0.05 s with 0.3 carried, 50.3 are owed, under the cap of max(2,
    // 100), so 50 steps run and 0.3 carries. At 1 step a second after a 10 s stall, the 10 owed
    // are cut to 2.
    const double owed = std::min(carried + stepsPerSecond * std::max(elapsedS, 0.0),
                                 std::max(2.0, stepsPerSecond * 0.1));
    const double whole = std::floor(owed);
    return {static_cast<std::int64_t>(whole), owed - whole};
}

RunLoop::RunLoop(Host& host, screens::RunScreen& run) : host_(host), run_(run) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kFrameMs);
    connect(&timer_, &QTimer::timeout, this, &RunLoop::frame);
}

void RunLoop::setPace(std::size_t pace) {
    pace_ = pace < kPaces.size() ? pace : kDefaultPace;
    timer_.setInterval(fastest() ? 0 : kFrameMs);
}

void RunLoop::follow() {
    if (run_.LoopTimer.enabled && !timer_.isActive()) {
        // Zeroing the carry and restarting the clock keeps time spent stopped from being owed as
        // steps when the run starts again.
        carried_ = 0;
        clock_.start();
        timer_.start();
    } else if (!run_.LoopTimer.enabled && timer_.isActive()) {
        timer_.stop();
    }
}

void RunLoop::frame() {
    if (host_.busy())
        return;  // a message box of a step is open: the run waits for the answer
    const double elapsedS = static_cast<double>(clock_.nsecsElapsed()) / 1e9;
    // Restarting right after the read makes the next frame measure only the time from here.
    clock_.start();
    const StepsDue due = stepsDue(kPaces[pace_].stepsPerSecond, elapsedS, carried_);
    carried_ = due.carried;
    ++frames_;
    const std::int64_t budgetNs = fastest() ? kFastestBudgetNs : kBudgetNs;
    host_.dispatch([this, steps = due.steps, budgetNs] {
        QElapsedTimer budget;
        budget.start();
        clearUpperVectorState();
        for (std::int64_t i = 0; i < steps && run_.LoopTimer.enabled; ++i) {
            run_.loopTick();
            // The budget is checked after each step, so a frame that owes steps always takes at
            // least one while the loop timer is on.
            if (budget.nsecsElapsed() > budgetNs)
                break;
        }
        run_.showDisplayNow();
    });
}

}  // namespace tarrow::qt
