#pragma once

namespace tarrow::cli {

// SIGINT and SIGTERM while a run steps: the first one asks the run to stop after the step it is
// computing, so that it ends as "End" ends it (whole records, files closed, a summary); a second
// one ends the program at once, as the signal does by default. Records are written whole, so
// even then the output data file holds only whole records. The handlers are in place for as
// long as the object lives; the dispositions before it come back when it ends.
class RunInterrupt {
public:
    RunInterrupt();
    ~RunInterrupt();
    RunInterrupt(const RunInterrupt&) = delete;
    RunInterrupt& operator=(const RunInterrupt&) = delete;

    // Whether a signal has asked the run to stop.
    bool requested() const;
    // The signal that asked, 0 when none has.
    int signal() const;
};

}  // namespace tarrow::cli
