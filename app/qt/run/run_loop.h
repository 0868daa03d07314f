#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <array>
#include <cstddef>
#include <cstdint>

namespace tarrow::screens {
class RunScreen;
}

namespace tarrow::qt {

class Host;

// How fast the run window steps the model: model seconds (steps) per wall second, 0 for as fast
// as the machine allows. The pace decides only how many steps a frame runs, never what a step
// computes, so a run ends with the same numbers at any pace.
struct Pace {
    const char* caption;
    double stepsPerSecond;
};
inline constexpr std::array<Pace, 5> kPaces{{{"Real time", 1},
                                             {"x10", 10},
                                             {"x100", 100},
                                             {"x1000 (one step a millisecond)", 1000},
                                             {"As fast as possible", 0}}};
inline constexpr std::size_t kDefaultPace = 3;

// The steps a frame owes after `elapsedS` wall seconds at `stepsPerSecond`, and the fraction of
// a step carried to the next frame. A stall does not pile up a burst: at most a tenth of a
// second's steps (and never fewer than two) are owed at once. As fast as possible owes without
// limit (the frame's time budget stops it).
struct StepsDue {
    std::int64_t steps = 0;
    double carried = 0;
};
StepsDue stepsDue(double stepsPerSecond, double elapsedS, double carried);

// Drives the run-time screen's loop timer: while the loop timer runs, a frame timer fires about 60
// times a second; each frame runs the steps the pace owes, stopping early once its time budget is
// spent, then shows the display once. Everything goes through the host, so a frame that fires
// while a message box of a step is open is dropped.
class RunLoop : public QObject {
public:
    RunLoop(Host& host, screens::RunScreen& run);

    void setPace(std::size_t pace);
    std::size_t pace() const { return pace_; }

    // Starts or stops the frames as the screen's loop timer says; called after every command.
    void follow();

    std::int64_t frames() const { return frames_; }

    // At a set pace a frame falls due every 16 ms and steps for at most 10 ms. As fast as
    // possible, a frame steps for up to 40 ms and the next one follows as soon as the window
    // has painted and handled its events: 25 frames a second, almost all the time in the model.
    static constexpr int kFrameMs = 16;
    static constexpr std::int64_t kBudgetNs = 10'000'000;
    static constexpr std::int64_t kFastestBudgetNs = 40'000'000;

private:
    void frame();
    bool fastest() const { return kPaces[pace_].stepsPerSecond <= 0; }

    Host& host_;
    screens::RunScreen& run_;
    QTimer timer_;
    QElapsedTimer clock_;
    double carried_ = 0;
    std::size_t pace_ = kDefaultPace;
    std::int64_t frames_ = 0;
};

}  // namespace tarrow::qt
