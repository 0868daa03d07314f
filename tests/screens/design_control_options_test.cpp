#include <gtest/gtest.h>

#include <cmath>

#include "tests/screens/design_screen_fixture.h"

namespace tarrow::test {
namespace {

const char* const kSensor[4] = {
    "",
    "Thermostat set on evaporator     saturation temperature         click to change",
    "Thermostat set on evaporator               air-off temperature             click to change",
    "Thermostat set on evaporator                air-on temperature             click to change",
};

TEST_F(DesignScreenTest, ThermostatOffThenOnSensesTheAirOnTemperatureAgain) {
    openWithUserData();
    const ControlSettings& c = state.Design.Controls;
    screen.clickCommand1();  // 3 -> 1
    ASSERT_EQ(c.ThermoMode.number(), 1);

    screen.clickCommand2();
    EXPECT_EQ(c.ThermoMode.number(), 0);
    EXPECT_EQ(screen.Command2.caption, "Thermostat OFF click to turn ON");
    EXPECT_FALSE(screen.Command1.enabled);
    EXPECT_FALSE(screen.Command9.enabled);
    for (const screens::TextBox* field :
         {&screen.Text8, &screen.Text9, &screen.Text34, &screen.Text35, &screen.Text36})
        EXPECT_FALSE(field->enabled);
    EXPECT_FALSE(screen.ThermoUpperLabel.enabled);
    screen.clickCommand1();  // disabled: no effect
    EXPECT_EQ(c.ThermoMode.number(), 0);

    screen.clickCommand2();
    EXPECT_EQ(c.ThermoMode.number(), 3);
    EXPECT_EQ(screen.Command2.caption, "Thermostat ON  click to turn OFF");
    EXPECT_TRUE(screen.Command1.enabled);
    EXPECT_EQ(screen.Command1.caption, kSensor[3]);
    EXPECT_TRUE(screen.Text8.enabled);
    EXPECT_TRUE(screen.Command9.enabled);
}

TEST_F(DesignScreenTest, SensorButtonCyclesAndRewritesTheSetPoints) {
    openWithUserData();
    struct Step {
        int mode;
        const char* upper;
        const char* lower;
    };
    const Step steps[] = {{1, "-8", "-12"}, {2, "-6", "-14"}, {3, "-6", "-14"}, {1, "-8", "-12"}};
    for (const Step& step : steps) {
        screen.Text8.text = "0";
        screen.Text9.text = "-3";
        screen.clickCommand1();
        EXPECT_EQ(state.Design.Controls.ThermoMode.number(), step.mode);
        EXPECT_EQ(screen.Command1.caption, kSensor[step.mode]);
        EXPECT_EQ(screen.Text8.text, step.upper);
        EXPECT_EQ(screen.Text9.text, step.lower);
    }
}

TEST_F(DesignScreenTest, EvaporatorFanWhileThermostatOffToggles) {
    openWithUserData();
    screen.clickCommand9();
    EXPECT_EQ(state.Design.Controls.EvapFanWhenThermoOff.number(), 0);
    EXPECT_EQ(screen.Command9.caption,
              "Evaporator fan OFF when compressor is switched OFF by thermostat - click to change");
    screen.clickCommand9();
    EXPECT_EQ(state.Design.Controls.EvapFanWhenThermoOff.number(), 1);
    EXPECT_EQ(screen.Command9.caption,
              "Evaporator fan ON when compressor is switched OFF by thermostat - click to change");
}

TEST_F(DesignScreenTest, FanSpeedModesShowTheirControls) {
    openWithUserData();
    const ControlSettings& c = state.Design.Controls;

    screen.Text27.text = "75abc";
    screen.clickCommand4();
    EXPECT_EQ(c.EvapFanCtl.number(), 1);
    EXPECT_EQ(screen.Label59.caption, "Automatic linear control selected");
    EXPECT_EQ(screen.Label62.caption, "Control schedule:");
    EXPECT_EQ(screen.FanSpeedRowLabel.caption, "Minimum percent speed");
    EXPECT_EQ(screen.FanUpperRowLabel.caption, "Upper range temp. (degC)");
    EXPECT_EQ(screen.FanLowerRowLabel.caption, "Lower range temp. (degC)");
    EXPECT_TRUE(screen.Text27.visible && screen.Text14.visible && screen.Text21.visible);
    EXPECT_FALSE(screen.Text28.visible || screen.Text29.visible || screen.Text22.visible ||
                 screen.Text24.visible);
    EXPECT_TRUE(screen.Command6.visible && screen.Command7.visible && screen.Command13.visible);
    // The three values are stored and written back as numbers.
    EXPECT_EQ(screen.Text27.text, "75");
    EXPECT_EQ(c.EFSpeed1.number(), 75);
    EXPECT_EQ(c.EFTemp1.number(), 30);
    EXPECT_EQ(c.EFTempLower.number(), 20);

    screen.clickCommand5();
    EXPECT_EQ(c.EvapFanCtl.number(), 2);
    EXPECT_EQ(screen.Label59.caption, "Fractional control selected");
    EXPECT_EQ(screen.Label62.caption, " Control schedules:                     1      2     3   ");
    EXPECT_EQ(screen.FanSpeedRowLabel.caption, "Control fan speed (%)");
    EXPECT_EQ(screen.FanUpperRowLabel.caption, "Upper set-point temp.(degC)");
    EXPECT_TRUE(screen.Text28.visible && screen.Text29.visible && screen.Text22.visible &&
                screen.Text24.visible);
    EXPECT_FALSE(screen.Text21.visible);
    EXPECT_EQ(c.EFSpeed2.number(), 70);
    EXPECT_EQ(c.EFTemp3.number(), 20);

    screen.clickCommand3();
    EXPECT_EQ(c.EvapFanCtl.number(), 0);
    EXPECT_EQ(screen.Label59.caption, "Manual control selected");
    EXPECT_FALSE(screen.Text27.visible || screen.Text14.visible || screen.Label61.visible ||
                 screen.Label62.visible || screen.FanCtlTempLabel.visible);
    EXPECT_FALSE(screen.Command6.visible || screen.Command13.visible);
}

TEST_F(DesignScreenTest, FanControlTemperatureButtons) {
    openWithUserData();
    screen.clickCommand4();
    const std::pair<void (screens::DesignScreen::*)(), const char*> buttons[] = {
        {&screens::DesignScreen::clickCommand6,
         "as a function of product surface temperature"},
        {&screens::DesignScreen::clickCommand7, "as a function of air-off temperature"},
        {&screens::DesignScreen::clickCommand13, "as a function of air-on temperature"},
    };
    int code = 1;
    for (const auto& [click, label] : buttons) {
        (screen.*click)();
        EXPECT_EQ(state.Design.Controls.EvapFanCtlTemp.number(), code++);
        EXPECT_EQ(screen.Label61.caption, label);
    }
}

TEST_F(DesignScreenTest, CompressorModesAndTheCountOfCompressors) {
    openWithUserData();
    const ControlSettings& c = state.Design.Controls;

    screen.clickCommand11();
    EXPECT_EQ(c.CompCtl.number(), 1);
    EXPECT_EQ(c.NumComps.number(), 1);
    EXPECT_EQ(screen.Label73.caption, "Automatic variable speed control set");
    EXPECT_TRUE(screen.Label72.visible && screen.Text30.visible && screen.Text31.visible);
    EXPECT_FALSE(screen.Text32.visible || screen.Label71.visible || screen.Text25.visible);

    screen.clickCommand10();
    EXPECT_EQ(c.CompCtl.number(), 2);
    EXPECT_EQ(screen.Label73.caption, "Staged compressors set");
    EXPECT_FALSE(screen.Text30.visible || screen.Text31.visible || screen.CompLowerLabel.visible);
    EXPECT_TRUE(screen.Text32.visible && screen.Label71.visible && screen.Command19.visible);
    EXPECT_EQ(screen.Label71.caption, "6");
    screen.clickCommand19();
    EXPECT_EQ(screen.Label71.caption, "6");
    for (int i = 0; i < 4; ++i)
        screen.clickCommand8();
    EXPECT_EQ(screen.Label71.caption, "2");
    screen.clickCommand8();
    EXPECT_EQ(screen.Label71.caption, "2");
    screen.clickCommand19();
    screen.clickCommand19();
    EXPECT_EQ(screen.Label71.caption, "4");
    EXPECT_TRUE(screen.Text25.visible && screen.Text23.visible && screen.Text13.visible);
    EXPECT_FALSE(screen.Text12.visible || screen.Text10.visible);
    EXPECT_TRUE(screen.StageColumnLabel[2].visible);
    EXPECT_FALSE(screen.StageColumnLabel[3].visible);

    screen.clickCommand12();
    EXPECT_EQ(c.CompCtl.number(), 0);
    EXPECT_EQ(c.NumComps.number(), 1);
    EXPECT_EQ(screen.Label73.caption, "Manual speed control set");
    EXPECT_FALSE(screen.Text32.visible || screen.Label71.visible || screen.Text25.visible ||
                 screen.Command19.visible);
}

TEST_F(DesignScreenTest, ValveArrows) {
    openWithUserData();
    DesignData& d = state.Design;

    screen.clickCommand20();
    EXPECT_EQ(screen.Label20.caption, "10.5");
    EXPECT_NEAR(d.TevRate, 0.43857, 1e-5);
    EXPECT_DOUBLE_EQ(d.TevRate, 4.605 / 10.5);

    d.TevResponse = 0.5;
    screen.clickCommand18();
    EXPECT_EQ(d.TevResponse.number(), 1e-7);
    EXPECT_EQ(screen.Label20.caption, "0.0000001");
    EXPECT_EQ(d.TevRate.number(), std::floor(460.5 / 1e-7) / 100);

    // Raising from -0.5 would give zero and an infinite rate.
    d.TevResponse = -0.5;
    screen.clickCommand20();
    EXPECT_EQ(d.TevResponse.number(), 1e-6);
    EXPECT_TRUE(std::isfinite(d.TevRate));

    screen.clickCommand14();
    screen.clickCommand14();
    EXPECT_EQ(screen.Label84.caption, "1.2");
    for (int i = 0; i < 5; ++i)
        screen.clickCommand17();
    EXPECT_EQ(screen.Label84.caption, "0.7");
}

TEST_F(DesignScreenTest, EqualisationAndReceiverToggle) {
    openWithUserData();
    screen.clickCommand21();
    EXPECT_EQ(state.Design.Controls.TevExternalEq.number(), 0);
    EXPECT_EQ(screen.Command21.caption, "Internal equalization assumed - Click to change");
    screen.clickCommand21();
    EXPECT_EQ(state.Design.Controls.TevExternalEq.number(), 1);
    EXPECT_EQ(screen.Command21.caption, "External equalization assumed - Click to change");

    screen.clickLabel14();
    EXPECT_EQ(screen.Label14.caption, "NO");
    EXPECT_EQ(state.Design.ReceiverFitted.number(), 0);
    screen.Label14.caption = "maybe";
    screen.clickLabel14();
    EXPECT_EQ(screen.Label14.caption, "YES");
    EXPECT_EQ(state.Design.ReceiverFitted.number(), 1);
}

TEST_F(DesignScreenTest, DefrostOptionButtons) {
    EXPECT_EQ(screen.Command15.caption, "default set");
    EXPECT_EQ(screen.Command16.caption, "click to select");
    EXPECT_EQ(screen.Command15.tooltip, "click to set Timed");
    openWithUserData();
    const ControlSettings& c = state.Design.Controls;

    screen.Text41.text.clear();
    screen.Text42.text = "10";
    screen.clickCommand16();
    EXPECT_EQ(c.DefrostOption.number(), 2);
    EXPECT_EQ(screen.Command16.caption, "set");
    EXPECT_EQ(screen.Command15.caption, "click to select");
    // An empty ATD is stored as nothing (0) until "Set data" refuses it.
    EXPECT_EQ(c.DefrostATD.number(), 0);
    EXPECT_EQ(c.DefrostTimerOnMin.number(), 10);
    EXPECT_EQ(c.DefrostHeaterKW.number(), 2);

    screen.clickCommand15();
    EXPECT_EQ(c.DefrostOption.number(), 1);
    EXPECT_EQ(screen.Command15.caption, "set");
    EXPECT_EQ(screen.Command16.caption, "click to select");
}

}  // namespace
}  // namespace tarrow::test
