#pragma once

#include <cstddef>
#include <vector>

#include "model/state/run_state.h"

namespace tarrow {

// What the store and the plant did over a run, kept compactly for the report's plots: the store
// air, the product (load 1), the evaporating and condensing temperatures at every whole sampling
// interval of model time, and the electric power averaged over the interval that ends there.
// The interval starts at one minute; a run long enough to fill the history doubles it, keeping
// every second sample, so that a run of any length is held in a bounded, fixed amount of memory
// taken when the run starts. It only reads the run state: nothing the model computes changes.
class RunHistory {
public:
    struct Sample {
        double minutes = 0;       // min; model time since the start of the run
        double Tstore = 0;        // degC; store air
        double TprodSurface = 0;  // degC; product surface
        double TprodCore = 0;     // degC; product core
        double TprodMean = 0;     // degC; product mass-average
        double TeSat = 0;         // degC; evaporating (saturation) temperature
        double TcSat = 0;         // degC; condensing (saturation) temperature
        double CompPwr = 0;       // kW; compressor electric power, mean over the interval
        double TotPwr = 0;        // kW; total electric power, mean over the interval
    };

    // The most samples kept: an odd number, so that thinning pairs every sample after the first.
    static constexpr std::size_t kCapacity = 4097;

    // A run starts: the history is emptied and its first sample is the start state.
    void start(const RunState& run);

    // After each step of one second: adds the step's power to the interval's, and a sample when
    // the model time reaches the end of the interval.
    void afterStep(const RunState& run);

    const std::vector<Sample>& samples() const { return samples_; }
    // min; model time between two samples.
    double intervalMinutes() const { return intervalSec_ / 60; }

private:
    void thin();

    std::vector<Sample> samples_;
    double intervalSec_ = 60;
    double nextSec_ = 60;
    double compEnergy_ = 0;  // kW s over the interval so far
    double totEnergy_ = 0;
    double stepsSec_ = 0;  // s of the interval so far
};

}  // namespace tarrow
