// "Set data": the checks of the design screen's fields, in their fixed order. A check either
// stops with a message (the user corrects the field) or puts a default into the field, says so
// and goes on; a reset stays in the field when a later check stops. Nothing reaches DesignData
// before every check has passed and the design point is calculated.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "app/screens/design/design_fields.h"
#include "app/screens/design/refrigerator_design_frm.h"

namespace tarrow::screens {

using namespace design_fields;

namespace {

constexpr const char* kPipelineMissing = "Pipeline data missing or out of range: Check data";
constexpr const char* kDefrostData = "Defrost control: Inappropriate or missing data: Check data";
constexpr const char* kDefrostFan = "Defrost fan set-back out of range: Check data";
constexpr const char* kDefrostReset = "Defrost data out of range: Default values set: Check data";
constexpr const char* kCompSpeedMissing = "Compressor speed control data missing: Check data";
constexpr const char* kCompSpeedBand =
    "Compressor speed control: Upper set-point < Lower set-point + 4 degC: Check data";
constexpr const char* kRestartDelay =
    "Compressor speed control restart delay setting missing or too short: Default value set: "
    "Check data";
constexpr const char* kStageControl =
    "Compressor stage control: Missing or inappropriate data: Check data";
constexpr const char* kEvapMissing = "Evaporator data missing: Check data";
constexpr const char* kCompMissing = "Compressor data missing: Check data";
constexpr const char* kCondMissing = "Condenser data missing: Check data";
constexpr const char* kFanControl =
    "Evaporator fan control data missing or in error: Default data added: Check data";
constexpr const char* kTimerMissing = "Timer or thermostat data missing: Check data";
constexpr const char* kThermoOrder =
    "Thermostat upper set-point <= lower set-point value: Check data";
constexpr const char* kThermoBand =
    "Thermostat upper to lower set-point difference too small: Check data";
constexpr const char* kDuty = "Check data for evaporator cooling duty";
constexpr const char* kEvapAirOn =
    "Evaporator air-on temperature less than refrigerant saturation temperature: Check data";
constexpr const char* kEvapSat = "Evaporator saturation temperature out of range: Check data";
constexpr const char* kTev = "TEV settings out of range: Default values set";
constexpr const char* kCondTemps =
    "Either condenser air-on temperature greater than saturation temperature or saturation "
    "temperature too high: Check data";
constexpr const char* kSlhx =
    "Suction line heat exchanger effectiveness out of range: Default value set";
constexpr const char* kReceiver = "Receiver not specified Yes/No: Set to 'Yes' by default";
constexpr const char* kPipelineRange = "Pipeline data out of range: Check data";
constexpr const char* kPipelineLength =
    "Pipeline length out of range: Default value set: Check data";
constexpr const char* kPipelineDia = "Pipeline diameter out of range: Check data";
constexpr const char* kPipelineIns = "Pipeline insulation data out of range: Check data";

// A field that must lie in [low, high], reset to `reset` with `message` otherwise.
struct RangeCheck {
    std::size_t field;
    double low;
    double high;
    const char* reset;
    const char* message;
};

constexpr std::array<RangeCheck, 12> kEvapRanges{{
    {2, 10, 99, "50", "Evaporator air-on Relative humidity out of range: Default value set"},
    {4, 0.1, 0.9, "0.9", "Evaporator effectiveness out of range: Default value set"},
    {5, 5, 10, "8", "Evaporator superheat out of range: Default value set"},
    {6, 1, 3, "2", "Evaporator refrigerant-side pressure loss out of range: Default value set"},
    {7, 0.05, 0.2, "0.15", "Evaporator air-side pressure loss out of range: Default value set"},
    {8, 1, 5, "2", "Evaporator air-on face velocity out of range: Default value set"},
    {9, 20, 80, "60", "Evaporator fan aerodynamic efficiency out of range: Default value set"},
    {10, 50, 80, "70",
     "Evaporator fan percent of max pressure rise out of range: Default value set"},
    {11, 20, 50, "30", "Evaporator fan percent of max volume flow out of range: Default value set"},
    // Check 46 (pressure rise plus volume flow) comes between these two groups.
    {13, 1, 3, "1.5", "Evaporator fan motor load factor out of range: Default value set"},
    {14, 30, 95, "50", "Evaporator fan motor max efficiency out of range: Default value set"},
    {17, 150, 315, "236", "Evaporator coil fins per metre out of range: Default value set"},
}};
constexpr std::size_t kEvapRangesBeforeFanModel = 9;

constexpr std::array<RangeCheck, 6> kCompRanges{{
    {2, 1, 10, "4", "Compressor clearance volume percentage out of range: Default value set"},
    {3, 70, 90, "70", "Compressor polytropic efficiency out of range: Default value set"},
    {4, 85, 99, "95", "Compressor mechanical efficiency out of range: Default value set"},
    {5, 50, 95, "95", "Compressor motor maximum efficiency out of range: Default value set"},
    {6, 1, 3, "1.5", "Compressor motor load factor out of range: Default value set"},
    {7, 0, 100, "90",
     "Percentage of heat from compressor motor to suction gas out of range: Default value set"},
}};

constexpr std::array<RangeCheck, 10> kCondRanges{{
    {1, 1, 3, "2", "Condenser air-on face velocity out of range: Default value set"},
    {3, 0.3, 0.9, "0.7", "Condenser effectiveness out of range: Default value set"},
    {4, 0, 10, "5", "Condenser sub-cooling out of range: Default value set"},
    {5, 0.05, 0.2, "0.15", "Condenser air-side pressure loss out of range: Default value set"},
    {6, 1, 2, "1", "Condenser refrigerant-side pressure loss out of range: Default value set"},
    {7, 20, 80, "60", "Aerodynamic efficiency of condenser fan out of range: Default value set"},
    {8, 50, 80, "70",
     "Condenser fan percentage of maximum pressure rise out of range: Default value set"},
    {9, 20, 50, "30",
     "Condenser fan percentage of maximum volume flow out of range: Default value set"},
    // Check 70 (pressure rise plus volume flow) comes between these two groups.
    {10, 1, 3, "1.5", "Condenser fan motor factor out of range: Default value set"},
    {11, 30, 95, "50", "Condenser fan motor maximum efficiency out of range: Default value set"},
}};
constexpr std::size_t kCondRangesBeforeFanModel = 8;

bool anyEmpty(std::initializer_list<const TextBox*> fields) {
    for (const TextBox* field : fields)
        if (field->isEmpty())
            return true;
    return false;
}

bool outside(const TextBox& field, double low, double high) {
    return field.value() < low || field.value() > high;
}

// A field the catalogue has turned into a result of the calculation: empty and green.
bool catalogueResult(const TextBox& field) {
    return field.back == CatalogueResultColour;
}

}  // namespace

bool RefrigeratorDesignFrm::ValidateDesignInputs() {
    DesignData& d = design();
    ControlSettings& c = controls();
    Messages& messages = context_.messages;
    const auto stop = [&messages](const char* message) {
        messages.show(message);
        return false;
    };
    const auto reset = [&messages](TextBox& field, const char* text, const char* message) {
        field.text = text;
        if (message != nullptr)
            messages.show(message);
    };
    const auto applyRanges = [&](std::span<TextBox> fields, std::span<const RangeCheck> checks) {
        for (const RangeCheck& check : checks)
            if (outside(fields[check.field], check.low, check.high))
                reset(fields[check.field], check.reset, check.message);
    };

    // Preparation
    blankOutputs();
    if (d.CompCatSet.number() == 1)
        OutPutLab[2].caption = formatNumber(intOf(d.CompSweptVol * 1e6));
    stopCatalogueTimers();
    restoreCatalogueCaptions();
    selectRefrigerant(context_.model);
    d.Point.Tdis.clear();
    d.Point.FirstPass = 1;

    // 1: lines present
    for (const TextBox& field : LineDatTxt)
        if (field.isEmpty())
            return stop(kPipelineMissing);

    // 2 to 8: defrost; nothing else is checked without a heater power and a fan speed
    if (Text43.isEmpty() || Text44.isEmpty())
        return stop(kDefrostData);
    if (outside(Text44, 50, 100))
        return stop(kDefrostFan);
    if (Text43.value() < 0)
        return stop(kDefrostData);
    if (c.DefrostOption.number() == 2) {
        if (anyEmpty({&Text41, &Text42, &Text33}))
            return stop(kDefrostData);
        if (Text41.value() < 8)
            reset(Text41, "8", kDefrostReset);
        if (Text42.value() < 5)
            reset(Text42, "5", kDefrostReset);
        if (Text33.value() < 3)
            reset(Text33, "33", kDefrostReset);
    } else {
        if (Text39.isEmpty() || Text40.isEmpty() || Text40.value() >= Text39.value())
            return stop(kDefrostData);
        if (Text39.value() < 0 || Text40.value() < 0)
            return stop(kDefrostData);
    }

    // 9 to 14: compressor control
    if (c.CompCtl.number() == 1) {
        if (Text30.isEmpty() || Text31.isEmpty())
            return stop(kCompSpeedMissing);
        if (Text30.value() + 4 > Text31.value())
            return stop(kCompSpeedBand);
    } else if (c.CompCtl.number() == 2) {
        if (Text32.isEmpty() || Text32.value() < 3)
            reset(Text32, "3", kRestartDelay);
        const int count = stageCountOf(Label71);
        const auto stages = stageFields();  // T2 .. T6
        // The pairs from (Tn-1, Tn) down to (T2, T3).
        for (int upper = std::min(count, 6); upper >= 3; --upper) {
            const TextBox& high = *stages[upper - 2];
            const TextBox& low = *stages[upper - 3];
            if (high.isEmpty() || low.value() >= high.value())
                return stop(kStageControl);
        }
        if (Text25.isEmpty()) {
            if (count == 2)
                return stop(kStageControl);
            messages.show(kStageControl);
        }
    }

    // 15 to 18: component data present
    for (std::size_t i = 4; i < EvapDatTxt.size(); ++i)
        if (EvapDatTxt[i].isEmpty())
            return stop(kEvapMissing);
    if (EvapDatTxt[2].isEmpty())
        return stop(kEvapMissing);
    for (const TextBox* field : {&EvapDatTxt[0], &EvapDatTxt[3]})
        if (field->isEmpty() && !catalogueResult(*field))
            return stop(kEvapMissing);
    for (const TextBox& field : CompDatTxt)
        if (field.isEmpty())
            return stop(kCompMissing);
    if (CondDatTxt[0].isEmpty())
        return stop(kCondMissing);
    if (CondDatTxt[2].isEmpty() && !catalogueResult(CondDatTxt[2]))
        return stop(kCondMissing);
    for (std::size_t i = 3; i < CondDatTxt.size(); ++i)
        if (CondDatTxt[i].isEmpty())
            return stop(kCondMissing);

    // Silent fill-ins
    if (Text38.isEmpty())
        Text38.setNumber(intOf(tcritC() - 5));
    if (Text11.isEmpty())
        Text11.text = "-40";
    if (Text16.isEmpty())
        Text16.text = "0";

    // 19 to 30: evaporator fan speed control
    if (c.EvapFanCtl.number() == 1) {
        if (Text27.isEmpty())
            reset(Text27, "80", kFanControl);
        if (Text14.isEmpty())
            reset(Text14, "30", kFanControl);
        if (Text21.isEmpty())
            reset(Text21, "20", kFanControl);
        if (Text27.value() > 100)
            reset(Text27, "80", kFanControl);
        if (Text27.value() < 10)
            reset(Text27, "10", kFanControl);
        if (Text21.value() >= Text14.value()) {
            Text14.text = "30";
            reset(Text21, "20", kFanControl);
        }
    } else if (c.EvapFanCtl.number() == 2) {
        const auto resetSpeeds = [&] {
            Text27.text = "80";
            Text28.text = "70";
            reset(Text29, "60", kFanControl);
        };
        const auto resetTemps = [&] {
            Text14.text = "30";
            Text22.text = "25";
            reset(Text24, "20", kFanControl);
        };
        const std::array<const TextBox*, 3> speeds = {&Text27, &Text28, &Text29};
        if (anyEmpty({&Text27, &Text28, &Text29}))
            resetSpeeds();
        if (anyEmpty({&Text14, &Text22, &Text24}))
            resetTemps();
        const auto anySpeed = [&](auto outOfRange) {
            for (const TextBox* speed : speeds)
                if (outOfRange(speed->value()))
                    return true;
            return false;
        };
        if (anySpeed([](double v) { return v > 100; }))
            resetSpeeds();
        if (anySpeed([](double v) { return v < 10; }))
            resetSpeeds();
        if (Text28.value() >= Text27.value() || Text29.value() >= Text28.value() ||
            Text29.value() >= Text27.value())
            resetSpeeds();
        if (Text22.value() >= Text14.value() || Text24.value() >= Text22.value() ||
            Text24.value() >= Text14.value())
            resetTemps();
    }

    // 31 to 33: thermostat and timers
    if (anyEmpty({&Text8, &Text9, &Text34, &Text35, &Text36}))
        return stop(kTimerMissing);
    if (Text9.value() >= Text8.value())
        return stop(kThermoOrder);
    if (Text9.value() + 3 >= Text8.value())
        return stop(kThermoBand);

    // 34 to 49: evaporator. The duty is not checked where a catalogue has made it a result.
    if (d.EvapCatSet.number() != 1) {
        if (!catalogueResult(EvapDatTxt[0]) && EvapDatTxt[0].value() <= 0)
            return stop(kDuty);
        if (EvapDatTxt[3].value() >= EvapDatTxt[1].value())
            return stop(kEvapAirOn);
        if (EvapDatTxt[3].value() <= -40)
            return stop(kEvapSat);
    }
    const std::span<const RangeCheck> evapRanges(kEvapRanges);
    applyRanges(EvapDatTxt, evapRanges.first(kEvapRangesBeforeFanModel));
    if (EvapDatTxt[10].value() + EvapDatTxt[11].value() > 100) {
        EvapDatTxt[10].setNumber(100 - EvapDatTxt[11].value());
        messages.show(
            "Evaporator fan model invalidated: Percent pressure rise adjusted to correct model: "
            "Check data");
    }
    applyRanges(EvapDatTxt, evapRanges.subspan(kEvapRangesBeforeFanModel));

    // 50 to 57: compressor
    if (CompDatTxt[1].value() <= 0)
        reset(CompDatTxt[1], "100", nullptr);
    if (CompDatTxt[0].value() <= 0)
        reset(CompDatTxt[0], "1445", "Compressor speed <=0: Default value set");
    applyRanges(CompDatTxt, kCompRanges);

    // 58, 59: expansion valve
    if (Label20.caption.empty() || valueOf(Label20) < 0) {
        Label20.caption = "20";
        messages.show(kTev);
    }
    if (Label84.caption.empty() || valueOf(Label84) < 0.5 || valueOf(Label84) > 3) {
        Label84.caption = "1";
        messages.show(kTev);
    }

    // 60 to 72: condenser
    if (d.CondCatSet.number() != 1) {
        if (CondDatTxt[0].value() >= CondDatTxt[2].value())
            return stop(kCondTemps);
        if (CondDatTxt[2].value() >= tcritC())
            return stop(kCondTemps);
    }
    const std::span<const RangeCheck> condRanges(kCondRanges);
    applyRanges(CondDatTxt, condRanges.first(kCondRangesBeforeFanModel));
    if (CondDatTxt[8].value() + CondDatTxt[9].value() > 100) {
        CondDatTxt[8].setNumber(100 - CondDatTxt[9].value());
        messages.show(
            "Condenser fan model invalidated: Percentage max pressure rise adjucted to correct "
            "model: Chech data");
    }
    applyRanges(CondDatTxt, condRanges.subspan(kCondRangesBeforeFanModel));

    // 73 to 78: suction-line heat exchanger, receiver, lines
    if (outside(Text16, 0, 0.9)) {
        reset(Text16, "0.7", nullptr);
        return stop(kSlhx);
    }
    if (Label14.caption.empty()) {
        Label14.caption = "YES";
        messages.show(kReceiver);
    }
    for (const TextBox& field : LineDatTxt)
        if (field.value() < 0)
            return stop(kPipelineRange);
    for (std::size_t i : {0u, 4u, 8u})
        if (LineDatTxt[i].value() < 0.5)
            reset(LineDatTxt[i], "0.5", kPipelineLength);
    for (std::size_t i : {1u, 5u, 9u})
        if (outside(LineDatTxt[i], 5, 100))
            return stop(kPipelineDia);
    for (std::size_t i : {3u, 7u, 11u})
        if (outside(LineDatTxt[i], 0, 30))
            return stop(kPipelineIns);

    return calculateDesignPoint();
}

}  // namespace tarrow::screens
