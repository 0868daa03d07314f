/*
 * Builds the one-line run status that the run screen shows, from the run's status, its message,
 * what terminated it and the model clock, and says which statuses count as stops on a fault.
 */
#include "app/screens/run/run_state_text.h"

#include <cstdio>

namespace tarrow::screens {
namespace {

// The model's clock as the run's display gives it: "day 1 10:00".
std::string modelTime(const RunState& run) {
    char text[48];
    // %02d pads the hour and minute, so day 1, hour 9, minute 5 reads "day 1 09:05"; the casts to
    // int drop any fraction of the clock values.
    std::snprintf(text, sizeof text, "day %d %02d:%02d", static_cast<int>(run.ClockDay.number()),
                  static_cast<int>(run.ClockHour.number()),
                  static_cast<int>(run.ClockMin.number()));
    return text;
}

}  // namespace

std::string runStateText(RunStatus status, const std::string& statusMessage,
                         const std::string& terminatedBy, const RunState& run) {
    // Formatted once, ahead of the switch, although NotStarted and Running never use it.
    const std::string at = modelTime(run);
    switch (status) {
        case RunStatus::NotStarted:
            return "No run yet";
        case RunStatus::Running:
            return "Running";
        case RunStatus::Paused:
        // A run that was terminated reads the same as a paused one and offers both Continue and
        // End.
        case RunStatus::Terminated:
            return "Paused at " + at + ": Continue runs on, End ends the run";
        case RunStatus::Ended:
            return "Ended at " + at + ": " +
                   (terminatedBy.empty() ? "ended by the user" : terminatedBy);
        case RunStatus::CutOut:
        case RunStatus::Overload:
            return "Ended at " + at + ": " + statusMessage;
        case RunStatus::ModelFailed:
        case RunStatus::FileFailed:
            // These two statuses, and any status not listed in the switch, fall through to the
            // "Failed at" text below.
            break;
    }
    return "Failed at " + at + ": " + statusMessage;
}

bool stoppedByFault(RunStatus status) {
    // CutOut and Overload count as faults here although runStateText words them as "Ended";
    // Paused, Terminated and Ended do not count.
    return status == RunStatus::CutOut || status == RunStatus::Overload ||
           status == RunStatus::ModelFailed || status == RunStatus::FileFailed;
}

}  // namespace tarrow::screens
