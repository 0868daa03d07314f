#include "model/run/run_session.h"

#include <cmath>

#include "model/design/run_from_design.h"
#include "model/run/run_start.h"
#include "model/run/run_step.h"

namespace tarrow {
namespace {

constexpr std::string_view kMissingRunData = "Set-up data missing from run-time form: Check data";
constexpr std::string_view kEndBeforeStart = "Check End Time > Start Time";
constexpr std::string_view kFoodVolumeTooLarge =
    " Volume of food product exceeds 50% of the store volume: Check data";
constexpr std::string_view kWeatherNotEntered = "Weather data not entered";
constexpr std::string_view kSavingFinished = "Saving of output data has finished";
// Refusals of inputs that the run cannot compute with.
constexpr std::string_view kLoadTimeNotPositive =
    "Time to load must be greater than 0 min: Check data";
constexpr std::string_view kStartOutsideWeatherDay =
    "Start time must lie within the weather day (00:00 to 24:00): Check data";

// The recording interval when none usable is given, s.
constexpr double kDefaultRecInterval = 60;

RunStatus statusAfter(RunEnd why) {
    switch (why) {
        case RunEnd::CutOut:
            return RunStatus::CutOut;
        case RunEnd::Overload:
            return RunStatus::Overload;
        case RunEnd::FileFailure:
            return RunStatus::FileFailed;
        case RunEnd::ModelFailure:
            break;
    }
    return RunStatus::ModelFailed;
}

// The refusal of inputs that the run cannot start from, before anything changes.
std::optional<std::string_view> refusalOf(const RunInputs& in) {
    for (const Value* field : {&in.StartHour, &in.StartMin, &in.EndDay, &in.EndHour, &in.EndMin,
                               &in.TstoreStart, &in.RHstoreStartPercent, &in.LoadMass, &in.LoadDay,
                               &in.LoadHour, &in.LoadMinute, &in.LoadTime, &in.DoorOpenTime})
        if (field->isEmpty())
            return kMissingRunData;
    // Loading over no time would put the whole load in at an infinite rate, and a start time
    // outside the weather day has no outdoor air.
    if (!(in.LoadTime.number() > 0))
        return kLoadTimeNotPositive;
    const double quarterHour = startQuarterHour(in.StartHour, in.StartMin);
    if (!(quarterHour >= 0 && quarterHour <= kLastQuarterHour))
        return kStartOutsideWeatherDay;
    return std::nullopt;
}

}  // namespace

std::vector<std::string> endMessages(const RunEnding& ending) {
    std::vector<std::string> messages;
    if (!ending.message.empty())
        messages.push_back(ending.message);
    if (ending.closing.savingFinished)
        messages.emplace_back(kSavingFinished);
    if (!ending.closing.savingMessage.empty())
        messages.push_back(ending.closing.savingMessage);
    if (!ending.closing.foodMessage.empty())
        messages.push_back(ending.closing.foodMessage);
    return messages;
}

RunSession::RunSession(ModelState& state, FoodLibrary& food) : state_(state), food_(food) {}

bool RunSession::isOpen() const {
    return status_ == RunStatus::Running || status_ == RunStatus::Paused ||
           status_ == RunStatus::Terminated;
}

RunStart RunSession::start(const RunInputs& inputs) {
    RunStart start = prepare(inputs);
    if (start.started()) {
        status_ = RunStatus::Running;
        statusMessage_.clear();
        failure_.reset();
        cutOuts_ = 0;
        history_.start(state_.Run);
    }
    return start;
}

RunStart RunSession::prepare(const RunInputs& in) {
    if (const auto refusal = refusalOf(in))
        return {RunStartStage::Refused, std::string(*refusal)};

    RunSettings& s = state_.Settings;
    s.TermMode = static_cast<int>(in.Termination);
    if (in.Termination != RunTermination::EndTime) {
        s.TermTemp = in.TermTemp.number();
        if (in.TermTemp.isEmpty())
            return {RunStartStage::NoTerminationTemperature, {}};
    }

    startFresh();

    const double interval = std::floor(in.RecInterval.number());
    s.RecInterval = interval < 0 ? kDefaultRecInterval : interval;

    s.StartHour = in.StartHour;
    s.StartMin = in.StartMin;
    s.EndDay = in.EndDay;
    s.EndHour = in.EndHour;
    s.EndMin = in.EndMin;
    prepareRunStart(state_, {.Tstore = in.TstoreStart.number(),
                             .RHstore = in.RHstoreStartPercent.number() / 100,
                             .TcAirOn = in.TcAirOn});

    s.RunDuration = runDurationMinutes(s);
    RunStart start{RunStartStage::Started, {}};
    if (s.RunDuration.number() < 0) {
        start = {RunStartStage::NotStarted, std::string(kEndBeforeStart)};
    } else {
        s.LoadDay[1] = in.LoadDay;
        s.LoadHour[1] = in.LoadHour;
        s.LoadMinute[1] = in.LoadMinute;
        s.LoadTime[1] = in.LoadTime;
        s.DoorOpenTime[1] = in.DoorOpenTime;
        s.LoadMass[1] = in.LoadMass;
        if (foodVolumeExceedsHalfStore(state_))
            return {RunStartStage::FoodTooLarge, std::string(kFoodVolumeTooLarge)};
        computeLoadStartMinutes(s);
        if (weatherProfileMissing(state_.Weather))
            start = {RunStartStage::NotStarted, std::string(kWeatherNotEntered)};
        // A product to cool needs the food model library: a run that could not simulate it is
        // not started, and the message names every place the library was looked for.
        else if (state_.Food.FoodDataSet == 1 && !food_.load())
            start = {RunStartStage::NotStarted, food_.loadMessage()};
    }
    setControlStartValues(state_);
    return start;
}

void RunSession::startFresh() {
    const RunState& last = state_.Run;
    RunState fresh = freshSession().Run;
    // The flags a session's run-time screen sets on opening.
    fresh.GainProduct = 0;
    fresh.CompRunning = 0;
    fresh.DefrostOn = 0;
    // What the user chose for this run before starting it: the output data file to record into
    // and the product's loading temperature.
    fresh.SaveOn = last.SaveOn;
    fresh.OutputFileMode = last.OutputFileMode;
    fresh.OutputFileName = last.OutputFileName;
    fresh.TprodSurface = last.TprodSurface;
    fresh.TprodMean = last.TprodMean;
    fresh.TprodCore = last.TprodCore;
    fresh.FoodArgs.initialTemp = last.FoodArgs.initialTemp;
    // The plant as the design point leaves it.
    startRunFromDesign(state_.Design, fresh);
    state_.Run = std::move(fresh);
}

StepReport RunSession::step() {
    if (status_ != RunStatus::Running)
        return {};
    terminatedInStep_ = false;
    endedInStep_.reset();
    RunStep(state_, food_, output_, *this);
    history_.afterStep(state_.Run);
    return {terminatedInStep_, std::move(endedInStep_)};
}

void RunSession::pause() {
    if (isOpen())
        status_ = RunStatus::Paused;
}

void RunSession::resume() {
    if (isOpen())
        status_ = RunStatus::Running;
}

RunEnding RunSession::end() {
    RunEnding ending{RunStatus::Ended, {}, close()};
    if (failure_)
        ending.status = statusAfter(failure_->kind);
    status_ = ending.status;
    statusMessage_ = failure_ ? failure_->message : std::string();
    return ending;
}

void RunSession::terminated(std::string_view caption) {
    terminatedInStep_ = true;
    status_ = RunStatus::Terminated;
    statusMessage_ = caption;
}

void RunSession::endRun(std::string_view message, RunEnd why) {
    if (isFailure(why))
        noteFailure(why, message);
    if (why == RunEnd::CutOut)
        ++cutOuts_;
    RunEnding ending{statusAfter(why), std::string(message), close()};
    status_ = ending.status;
    statusMessage_ = ending.message;
    endedInStep_ = std::move(ending);
}

RunEndOutcome RunSession::close() {
    RunEndOutcome outcome = finishRun(state_, food_, output_);
    if (!outcome.savingMessage.empty())
        noteFailure(RunEnd::FileFailure, outcome.savingMessage);
    if (!outcome.foodMessage.empty())
        noteFailure(outcome.foodFilesFailed ? RunEnd::FileFailure : RunEnd::ModelFailure,
                    outcome.foodMessage);
    return outcome;
}

void RunSession::noteFailure(RunEnd kind, std::string_view message) {
    // The first failure is the one that ended the run; what follows from it is not news.
    if (!failure_)
        failure_ = RunFailure{kind, std::string(message)};
}

}  // namespace tarrow
