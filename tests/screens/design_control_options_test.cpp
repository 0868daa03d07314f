/*
 * Drives the design screen's control-option buttons after the Default set has been switched to
 * "User defined". Each click is checked on both sides: the setting it writes into Controls and the
 * captions and visibility it gives the screen's widgets. The arrow buttons are checked at their
 * limits. These are the compressor count, the expansion-valve response near zero and the valve
 * capacity steps. Several tests chain clicks, so each expectation depends on the state left by the
 * click before.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/screens/design_screen_fixture.h"

namespace tarrow::test {
namespace {

// Sensor captions indexed by ThermoMode. Mode 0 means the thermostat is off and has no sensor
// caption. The runs of spaces are part of the exact text compared.
const char* const kSensor[4] = {
    "",
    "Thermostat set on evaporator     saturation temperature         click to change",
    "Thermostat set on evaporator               air-off temperature             click to change",
    "Thermostat set on evaporator                air-on temperature             click to change",
};

TEST_F(DesignScreenTest, ThermostatOffThenOnSensesTheAirOnTemperatureAgain) {
    openWithUserData();
    const ControlSettings& c = state.Design.Controls;
    // The Default set leaves mode 3, and one click moves to mode 1.
    screen.cycleThermoSensor();  // 3 -> 1
    ASSERT_EQ(c.ThermoMode.number(), 1);

    screen.toggleThermostat();
    EXPECT_EQ(c.ThermoMode.number(), 0);
    EXPECT_EQ(screen.ThermoOnOffCmd.caption, "Thermostat OFF click to turn ON");
    EXPECT_FALSE(screen.ThermoSensorCmd.enabled);
    EXPECT_FALSE(screen.FanWhenThermoOffCmd.enabled);
    // Turning the thermostat off disables its set points and all three start delays.
    for (const screens::TextBox* field :
         {&screen.ThermoUpperTxt, &screen.ThermoLowerTxt, &screen.CondFanDelayTxt,
          &screen.CompDelayTxt, &screen.EvapFanDelayTxt})
        EXPECT_FALSE(field->enabled);
    EXPECT_FALSE(screen.ThermoUpperLabel.enabled);
    // A click on the disabled sensor button must leave the mode at 0.
    screen.cycleThermoSensor();  // disabled: no effect
    EXPECT_EQ(c.ThermoMode.number(), 0);

    screen.toggleThermostat();
    // Turning it back on restores mode 3 (air-on), not the mode 1 chosen before it was turned off.
    EXPECT_EQ(c.ThermoMode.number(), 3);
    EXPECT_EQ(screen.ThermoOnOffCmd.caption, "Thermostat ON  click to turn OFF");
    EXPECT_TRUE(screen.ThermoSensorCmd.enabled);
    EXPECT_EQ(screen.ThermoSensorCmd.caption, kSensor[3]);
    EXPECT_TRUE(screen.ThermoUpperTxt.enabled);
    EXPECT_TRUE(screen.FanWhenThermoOffCmd.enabled);
}

TEST_F(DesignScreenTest, SensorButtonCyclesAndRewritesTheSetPoints) {
    openWithUserData();
    struct Step {
        int mode;
        const char* upper;
        const char* lower;
    };
    // The cycle runs 3 → 1 → 2 → 3 → 1. Mode 1 writes -8/-12, while modes 2 and 3 write -6/-14.
    const Step steps[] = {{1, "-8", "-12"}, {2, "-6", "-14"}, {3, "-6", "-14"}, {1, "-8", "-12"}};
    for (const Step& step : steps) {
        // Each step first types other set points, to show that the click overwrites them.
        screen.ThermoUpperTxt.text = "0";
        screen.ThermoLowerTxt.text = "-3";
        screen.cycleThermoSensor();
        EXPECT_EQ(state.Design.Controls.ThermoMode.number(), step.mode);
        EXPECT_EQ(screen.ThermoSensorCmd.caption, kSensor[step.mode]);
        EXPECT_EQ(screen.ThermoUpperTxt.text, step.upper);
        EXPECT_EQ(screen.ThermoLowerTxt.text, step.lower);
    }
}

TEST_F(DesignScreenTest, EvaporatorFanWhileThermostatOffToggles) {
    openWithUserData();
    screen.toggleFanWhenThermoOff();
    EXPECT_EQ(state.Design.Controls.EvapFanWhenThermoOff.number(), 0);
    EXPECT_EQ(screen.FanWhenThermoOffCmd.caption,
              "Evaporator fan OFF when compressor is switched OFF by thermostat - click to change");
    screen.toggleFanWhenThermoOff();
    EXPECT_EQ(state.Design.Controls.EvapFanWhenThermoOff.number(), 1);
    EXPECT_EQ(screen.FanWhenThermoOffCmd.caption,
              "Evaporator fan ON when compressor is switched OFF by thermostat - click to change");
}

TEST_F(DesignScreenTest, FanSpeedModesShowTheirControls) {
    openWithUserData();
    const ControlSettings& c = state.Design.Controls;

    // Trailing letters are dropped when the value is stored, and "75" is written back.
    screen.EFSpeed1Txt.text = "75abc";
    screen.chooseFanVariable();
    EXPECT_EQ(c.EvapFanCtl.number(), 1);
    EXPECT_EQ(screen.FanModeLabel.caption, "Automatic linear control selected");
    EXPECT_EQ(screen.FanScheduleLabel.caption, "Control schedule:");
    EXPECT_EQ(screen.FanSpeedRowLabel.caption, "Minimum percent speed");
    EXPECT_EQ(screen.FanUpperRowLabel.caption, "Upper range temp. (degC)");
    EXPECT_EQ(screen.FanLowerRowLabel.caption, "Lower range temp. (degC)");
    EXPECT_TRUE(screen.EFSpeed1Txt.visible && screen.EFTemp1Txt.visible &&
                screen.EFTempLowerTxt.visible);
    EXPECT_FALSE(screen.EFSpeed2Txt.visible || screen.EFSpeed3Txt.visible ||
                 screen.EFTemp2Txt.visible || screen.EFTemp3Txt.visible);
    EXPECT_TRUE(screen.FanCtlProductCmd.visible && screen.FanCtlAirOffCmd.visible &&
                screen.FanCtlAirOnCmd.visible);
    // The three values are stored and written back as numbers.
    EXPECT_EQ(screen.EFSpeed1Txt.text, "75");
    EXPECT_EQ(c.EFSpeed1.number(), 75);
    // EFTemp1 and EFTempLower keep the values already in their fields, 30 and 20.
    EXPECT_EQ(c.EFTemp1.number(), 30);
    EXPECT_EQ(c.EFTempLower.number(), 20);

    // Fractional control shows three speed and temperature columns and hides the single
    // lower-range field.
    screen.chooseFanFractional();
    EXPECT_EQ(c.EvapFanCtl.number(), 2);
    EXPECT_EQ(screen.FanModeLabel.caption, "Fractional control selected");
    EXPECT_EQ(screen.FanScheduleLabel.caption,
              " Control schedules:                     1      2     3   ");
    EXPECT_EQ(screen.FanSpeedRowLabel.caption, "Control fan speed (%)");
    EXPECT_EQ(screen.FanUpperRowLabel.caption, "Upper set-point temp.(degC)");
    EXPECT_TRUE(screen.EFSpeed2Txt.visible && screen.EFSpeed3Txt.visible &&
                screen.EFTemp2Txt.visible && screen.EFTemp3Txt.visible);
    EXPECT_FALSE(screen.EFTempLowerTxt.visible);
    EXPECT_EQ(c.EFSpeed2.number(), 70);
    EXPECT_EQ(c.EFTemp3.number(), 20);

    // Manual control hides every speed, temperature and sensor-choice widget.
    screen.chooseFanManual();
    EXPECT_EQ(c.EvapFanCtl.number(), 0);
    EXPECT_EQ(screen.FanModeLabel.caption, "Manual control selected");
    EXPECT_FALSE(screen.EFSpeed1Txt.visible || screen.EFTemp1Txt.visible ||
                 screen.FanCtlTempValueLabel.visible || screen.FanScheduleLabel.visible ||
                 screen.FanCtlTempLabel.visible);
    EXPECT_FALSE(screen.FanCtlProductCmd.visible || screen.FanCtlAirOnCmd.visible);
}

TEST_F(DesignScreenTest, FanControlTemperatureButtons) {
    openWithUserData();
    screen.chooseFanVariable();
    const std::pair<void (screens::DesignScreen::*)(), const char*> buttons[] = {
        {&screens::DesignScreen::chooseFanCtlProduct,
         "as a function of product surface temperature"},
        {&screens::DesignScreen::chooseFanCtlAirOff, "as a function of air-off temperature"},
        {&screens::DesignScreen::chooseFanCtlAirOn, "as a function of air-on temperature"},
    };
    // Product, air-off and air-on set EvapFanCtlTemp to 1, 2 and 3 in the order of the table.
    int code = 1;
    for (const auto& [click, label] : buttons) {
        (screen.*click)();
        EXPECT_EQ(state.Design.Controls.EvapFanCtlTemp.number(), code++);
        EXPECT_EQ(screen.FanCtlTempValueLabel.caption, label);
    }
}

TEST_F(DesignScreenTest, CompressorModesAndTheCountOfCompressors) {
    openWithUserData();
    const ControlSettings& c = state.Design.Controls;

    screen.chooseCompVariable();
    EXPECT_EQ(c.CompCtl.number(), 1);
    EXPECT_EQ(c.NumComps.number(), 1);
    EXPECT_EQ(screen.CompModeLabel.caption, "Automatic variable speed control set");
    EXPECT_TRUE(screen.CompCtlTempLabel.visible && screen.CompVSLowerTxt.visible &&
                screen.CompVSUpperTxt.visible);
    EXPECT_FALSE(screen.StageRestartTxt.visible || screen.NumCompsValueLabel.visible ||
                 screen.StageT2Txt.visible);

    // Staged control starts at 6 compressors, and a raise at 6 changes nothing.
    screen.chooseCompStaged();
    EXPECT_EQ(c.CompCtl.number(), 2);
    EXPECT_EQ(screen.CompModeLabel.caption, "Staged compressors set");
    EXPECT_FALSE(screen.CompVSLowerTxt.visible || screen.CompVSUpperTxt.visible ||
                 screen.CompLowerLabel.visible);
    EXPECT_TRUE(screen.StageRestartTxt.visible && screen.NumCompsValueLabel.visible &&
                screen.NumCompsUpCmd.visible);
    EXPECT_EQ(screen.NumCompsValueLabel.caption, "6");
    screen.raiseNumComps();
    EXPECT_EQ(screen.NumCompsValueLabel.caption, "6");
    // Four lowers go 6 → 2, and a further lower stays at 2. Two raises then give 4.
    for (int i = 0; i < 4; ++i)
        screen.lowerNumComps();
    EXPECT_EQ(screen.NumCompsValueLabel.caption, "2");
    screen.lowerNumComps();
    EXPECT_EQ(screen.NumCompsValueLabel.caption, "2");
    screen.raiseNumComps();
    screen.raiseNumComps();
    EXPECT_EQ(screen.NumCompsValueLabel.caption, "4");
    // With 4 compressors, stage temperatures 2–4 are shown and 5–6 hidden. Column label 2 is the
    // last shown.
    EXPECT_TRUE(screen.StageT2Txt.visible && screen.StageT3Txt.visible &&
                screen.StageT4Txt.visible);
    EXPECT_FALSE(screen.StageT5Txt.visible || screen.StageT6Txt.visible);
    EXPECT_TRUE(screen.StageColumnLabel[2].visible);
    EXPECT_FALSE(screen.StageColumnLabel[3].visible);

    // Manual control puts the count back to 1.
    screen.chooseCompManual();
    EXPECT_EQ(c.CompCtl.number(), 0);
    EXPECT_EQ(c.NumComps.number(), 1);
    EXPECT_EQ(screen.CompModeLabel.caption, "Manual speed control set");
    EXPECT_FALSE(screen.StageRestartTxt.visible || screen.NumCompsValueLabel.visible ||
                 screen.StageT2Txt.visible || screen.NumCompsUpCmd.visible);
}

TEST_F(DesignScreenTest, ValveArrows) {
    openWithUserData();
    DesignData& d = state.Design;

    // Each arrow moves the response by 0.5, so 10 becomes 10.5 and the rate becomes 4.605 / 10.5 ≈
    // 0.43857.
    screen.raiseTevResponse();
    EXPECT_EQ(screen.TevResponseValueLabel.caption, "10.5");
    EXPECT_NEAR(d.TevRate, 0.43857, 1e-5);
    EXPECT_DOUBLE_EQ(d.TevRate, 4.605 / 10.5);

    d.TevResponse = 0.5;
    // Lowering from 0.5 would reach 0, and the test expects the response held at 1e-7. The rate is
    // expected as 460.5 / 1e-7, floored, then divided by 100.
    screen.lowerTevResponse();
    EXPECT_EQ(d.TevResponse.number(), 1e-7);
    EXPECT_EQ(screen.TevResponseValueLabel.caption, "0.0000001");
    EXPECT_EQ(d.TevRate.number(), std::floor(460.5 / 1e-7) / 100);

    // Raising from -0.5 would give zero and an infinite rate.
    d.TevResponse = -0.5;
    screen.raiseTevResponse();
    // Raising from a negative value is expected to land on 1e-6, which is larger than the lower
    // arrow's 1e-7.
    EXPECT_EQ(d.TevResponse.number(), 1e-6);
    EXPECT_TRUE(std::isfinite(d.TevRate));

    // Capacity moves by 0.1: two raises take 1 to 1.2, and five lowers take 1.2 to 0.7.
    screen.raiseTevCap();
    screen.raiseTevCap();
    EXPECT_EQ(screen.TevCapValueLabel.caption, "1.2");
    for (int i = 0; i < 5; ++i)
        screen.lowerTevCap();
    EXPECT_EQ(screen.TevCapValueLabel.caption, "0.7");
}

TEST_F(DesignScreenTest, EqualisationAndReceiverToggle) {
    openWithUserData();
    screen.toggleTevEqualisation();
    EXPECT_EQ(state.Design.Controls.TevExternalEq.number(), 0);
    EXPECT_EQ(screen.TevEqualisationCmd.caption, "Internal equalization assumed - Click to change");
    screen.toggleTevEqualisation();
    EXPECT_EQ(state.Design.Controls.TevExternalEq.number(), 1);
    EXPECT_EQ(screen.TevEqualisationCmd.caption, "External equalization assumed - Click to change");

    screen.toggleReceiver();
    EXPECT_EQ(screen.ReceiverAnswerLabel.caption, "NO");
    EXPECT_EQ(state.Design.ReceiverFitted.number(), 0);
    // A caption that is neither YES nor NO is expected to toggle to YES.
    screen.ReceiverAnswerLabel.caption = "maybe";
    screen.toggleReceiver();
    EXPECT_EQ(screen.ReceiverAnswerLabel.caption, "YES");
    EXPECT_EQ(state.Design.ReceiverFitted.number(), 1);
}

TEST_F(DesignScreenTest, DefrostOptionButtons) {
    // Before the screen opens, the timed button shows its initial caption and tooltip.
    EXPECT_EQ(screen.DefrostTimedCmd.caption, "default set");
    EXPECT_EQ(screen.DefrostOnATDCmd.caption, "click to select");
    EXPECT_EQ(screen.DefrostTimedCmd.tooltip, "click to set Timed");
    openWithUserData();
    const ControlSettings& c = state.Design.Controls;

    // An empty ATD field and a typed timer value are in place before the ATD option is chosen.
    screen.DefrostATDTxt.text.clear();
    screen.DefrostTimerOnTxt.text = "10";
    screen.chooseDefrostOnATD();
    EXPECT_EQ(c.DefrostOption.number(), 2);
    EXPECT_EQ(screen.DefrostOnATDCmd.caption, "set");
    EXPECT_EQ(screen.DefrostTimedCmd.caption, "click to select");
    // An empty ATD is stored as nothing (0) until "Set data" refuses it.
    EXPECT_EQ(c.DefrostATD.number(), 0);
    EXPECT_EQ(c.DefrostTimerOnMin.number(), 10);
    // The heater stays at the duty-10 Default value of 2 kW.
    EXPECT_EQ(c.DefrostHeaterKW.number(), 2);

    // Choosing timed again swaps the two captions back.
    screen.chooseDefrostTimed();
    EXPECT_EQ(c.DefrostOption.number(), 1);
    EXPECT_EQ(screen.DefrostTimedCmd.caption, "set");
    EXPECT_EQ(screen.DefrostOnATDCmd.caption, "click to select");
}

}  // namespace
}  // namespace tarrow::test
