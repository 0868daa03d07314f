/*
 * Keeps a bounded history of the run. start empties it and samples the start state, afterStep adds
 * each step's energy and records a sample at each interval end, and thin halves the samples once
 * capacity is reached.
 */
#include "model/run/run_history.h"

namespace tarrow {
namespace {

RunHistory::Sample sampleOf(const RunState& run) {
    return {.minutes = run.ElapsedSec.number() / 60,
            .Tstore = run.Tstore.number(),
            .TprodSurface = run.TprodSurface[1].number(),
            .TprodCore = run.TprodCore[1].number(),
            .TprodMean = run.TprodMean[1].number(),
            .TeSat = run.TeSat.number(),
            .TcSat = run.TcSat.number(),
            .CompPwr = run.CompPwr.number(),
            .TotPwr = run.TotPwr.number()};
}

}  // namespace

void RunHistory::start(const RunState& run) {
    samples_.clear();
    samples_.reserve(kCapacity);
    intervalSec_ = 60;
    nextSec_ = run.ElapsedSec.number() + intervalSec_;
    // Energy accumulators restart with the run.
    compEnergy_ = totEnergy_ = stepsSec_ = 0;
    samples_.push_back(sampleOf(run));
}

void RunHistory::afterStep(const RunState& run) {
    // Before start has run, steps are ignored.
    if (samples_.empty())
        return;
    const double dt = run.TimeStep;
    compEnergy_ += run.CompPwr.number() * dt;
    totEnergy_ += run.TotPwr.number() * dt;
    stepsSec_ += dt;
    if (run.ElapsedSec.number() < nextSec_)
        return;
    Sample sample = sampleOf(run);
    // Sample's instantaneous power is replaced by the interval's mean: energy divided by time.
    if (stepsSec_ > 0) {
        sample.CompPwr = compEnergy_ / stepsSec_;
        sample.TotPwr = totEnergy_ / stepsSec_;
    }
    compEnergy_ = totEnergy_ = stepsSec_ = 0;
    samples_.push_back(sample);
    // Due time advances by whole intervals from the previous one, not from the step's time.
    nextSec_ += intervalSec_;
    if (samples_.size() == kCapacity)
        thin();
}

// Keeps the first sample and every second one after it, each with the mean power of the two
// intervals it now closes; the interval doubles.
void RunHistory::thin() {
    std::size_t kept = 1;
    // At capacity, indices 0 to 4096 leave index 0 plus 2, 4, ..., 4096: 2049 samples. Each kept
    // sample takes the mean of its own power and its predecessor's.
    for (std::size_t i = 2; i < samples_.size(); i += 2) {
        Sample merged = samples_[i];
        merged.CompPwr = (samples_[i - 1].CompPwr + samples_[i].CompPwr) / 2;
        merged.TotPwr = (samples_[i - 1].TotPwr + samples_[i].TotPwr) / 2;
        samples_[kept++] = merged;
    }
    samples_.resize(kept);
    // Next sample falls one doubled interval, for example 120 s instead of 60 s, after the last
    // kept one.
    const double last = samples_.back().minutes * 60;
    intervalSec_ *= 2;
    nextSec_ = last + intervalSec_;
}

}  // namespace tarrow
