/*
 * Runs "Set data" over a table of changes to a user-defined 10 kW design and checks the exact
 * messages in order, whether the fake calculation ran, and chosen field and record values
 * afterwards. Each table entry gets a fresh session and screen, so no reset or message carries
 * into the next case. The entries show which problems reset a field to a default and go on, which
 * stop before calculating, and which checks run ahead of others. The tests after the table cover a
 * stopped check followed by a second attempt, non-numeric text refused by field name, a screen
 * with no data source, and Set data stopping the catalogue copies.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/screens/design_screen_fixture.h"

namespace tarrow::test {
namespace {

using screens::DesignScreen;
using Messages = std::vector<std::string>;

// One case of "Set data" on a valid user-defined design (the Default set at 10 kW) with some
// fields changed: the messages in their order, whether the design point is calculated, and
// what the fields (and, when it is, the data the calculation got) hold afterwards.
struct ValidationCase {
    // Shown by SCOPED_TRACE, so a failure names its case.
    const char* name;
    // Applies the case's edits to the opened screen; the model state is passed for cases that set
    // record flags directly.
    std::function<void(DesignScreen&, ModelState&)> change;
    // Every expected message in the order shown; an empty list means none at all.
    Messages messages;
    // Whether setData returns true, and so whether the calculation count must be 1 rather than 0.
    bool calculates;
    // Runs after setData with the screen and the state the calculation received, or nullptr when
    // nothing was calculated; left empty, nothing more is checked.
    std::function<void(const DesignScreen&, const ModelState*)> check = {};
};

// Message texts shared by several cases.
const char* const kDefrost = "Defrost control: Inappropriate or missing data: Check data";
const char* const kStages = "Compressor stage control: Missing or inappropriate data: Check data";
const char* const kFanControl =
    "Evaporator fan control data missing or in error: Default data added: Check data";
const char* const kTev = "TEV settings out of range: Default values set";

// Chooses staged compressor control, writes the count to its label, and fills the set-points from
// StageT2 onward in the order given; fields past the list keep their text.
void staged(DesignScreen& s, int count, std::initializer_list<const char*> setPoints) {
    s.chooseCompStaged();
    s.NumCompsValueLabel.caption = std::to_string(count);
    screens::TextBox* fields[5] = {&s.StageT2Txt, &s.StageT3Txt, &s.StageT4Txt, &s.StageT5Txt,
                                   &s.StageT6Txt};
    std::size_t i = 0;
    for (const char* text : setPoints)
        fields[i++]->text = text;
}

// Chooses defrost on ATD (option 2) and sets its three fields.
void defrostOption2(DesignScreen& s, const char* atd, const char* timer, const char* restart) {
    s.chooseDefrostOnATD();
    s.DefrostATDTxt.text = atd;
    s.DefrostTimerOnTxt.text = timer;
    s.DefrostRestartTxt.text = restart;
}

std::vector<ValidationCase> validationCases() {
    using S = DesignScreen;
    using M = ModelState;
    return {
        {"unchanged", [](S&, M&) {}, {}, true},
        {"superheat reset to 8",
         [](S& s, M&) { s.EvapDatTxt[5].text = "12"; },
         {"Evaporator superheat out of range: Default value set"},
         true,
         [](const S& s, const M* m) {
             // 12 is out of range, so the field shows 8 and the calculation gets 8.
             EXPECT_EQ(s.EvapDatTxt[5].text, "8");
             EXPECT_EQ(m->Design.Superheat.number(), 8);
         }},
        {"clearance reset to 4 percent",
         [](S& s, M&) { s.CompDatTxt[2].text = "12"; },
         {"Compressor clearance volume percentage out of range: Default value set"},
         true,
         [](const S& s, const M* m) {
             // The 4 percent reaches the calculation as the fraction 0.04.
             EXPECT_EQ(s.CompDatTxt[2].text, "4");
             EXPECT_DOUBLE_EQ(m->Design.CompClearance, 0.04);
         }},
        {"evaporator fan model",
         [](S& s, M&) {
             // This pair fails the fan model check; the pressure-rise field is adjusted and the
             // case goes on.
             s.EvapDatTxt[10].text = "80";
             s.EvapDatTxt[11].text = "40";
         },
         {"Evaporator fan model invalidated: Percent pressure rise adjusted to correct model: "
          "Check data"},
         true,
         [](const S& s, const M* m) {
             // Moved from 80 to 60 percent and stored as 0.6.
             EXPECT_EQ(s.EvapDatTxt[10].text, "60");
             EXPECT_DOUBLE_EQ(m->Design.EvapFanPctPressure, 0.6);
         }},
        {"condenser fan model",
         [](S& s, M&) {
             // The condenser version of the same check: field 8 moves from 75 to 55.
             s.CondDatTxt[8].text = "75";
             s.CondDatTxt[9].text = "45";
         },
         {"Condenser fan model invalidated: Percentage max pressure rise adjucted to correct "
          "model: Chech data"},
         true,
         [](const S& s, const M*) { EXPECT_EQ(s.CondDatTxt[8].text, "55"); }},
        {"resets in check order",
         [](S& s, M&) {
             // The edits are made in another order than the messages expect; the messages follow
             // the order in which setData checks the fields.
             s.CompDatTxt[2].text = "12";
             s.EvapDatTxt[5].text = "12";
             s.EvapDatTxt[2].text = "5";
             s.CondDatTxt[1].text = "4";
         },
         {"Evaporator air-on Relative humidity out of range: Default value set",
          "Evaporator superheat out of range: Default value set",
          "Compressor clearance volume percentage out of range: Default value set",
          "Condenser air-on face velocity out of range: Default value set"},
         true},
        {"thermostat band too small",
         [](S& s, M&) {
             // A 2 K band is refused, and nothing is calculated.
             s.ThermoUpperTxt.text = "-10";
             s.ThermoLowerTxt.text = "-12";
         },
         {"Thermostat upper to lower set-point difference too small: Check data"},
         false},
        {"thermostat set-points the wrong way round",
         [](S& s, M&) {
             // Upper below lower gets its own message.
             s.ThermoUpperTxt.text = "-14";
             s.ThermoLowerTxt.text = "-10";
         },
         {"Thermostat upper set-point <= lower set-point value: Check data"},
         false},
        {"delay missing",
         [](S& s, M&) { s.CompDelayTxt.text.clear(); },
         {"Timer or thermostat data missing: Check data"},
         false},
        {"option 2 restart delay becomes 33",
         [](S& s, M&) { defrostOption2(s, "8", "10", "2"); },
         {"Defrost data out of range: Default values set: Check data"},
         true,
         [](const S& s, const M* m) {
             // Restart 2 is replaced by 33 on the screen and in the record.
             EXPECT_EQ(s.DefrostRestartTxt.text, "33");
             EXPECT_EQ(m->Design.Controls.DefrostRestartMin.number(), 33);
         }},
        {"option 2 every value low",
         [](S& s, M&) { defrostOption2(s, "7", "4", "2"); },
         {"Defrost data out of range: Default values set: Check data",
          "Defrost data out of range: Default values set: Check data",
          "Defrost data out of range: Default values set: Check data"},
         true,
         [](const S& s, const M*) {
             // Each of the three low values gives its own message: ATD 7 becomes 8, timer 4
             // becomes 5, restart 2 becomes 33.
             EXPECT_EQ(s.DefrostATDTxt.text, "8");
             EXPECT_EQ(s.DefrostTimerOnTxt.text, "5");
         }},
        {"option 2 ATD missing",
         [](S& s, M&) { defrostOption2(s, "", "10", "5"); },
         {kDefrost},
         false},
        {"option 1 duration equal to interval",
         [](S& s, M&) {
             // A duration equal to the interval is refused outright, not reset.
             s.DefrostIntervalTxt.text = "240";
             s.DefrostDurationTxt.text = "240";
         },
         {kDefrost},
         false},
        {"option 1 negative times",
         [](S& s, M&) {
             // Negative interval and duration are also refused.
             s.DefrostIntervalTxt.text = "-10";
             s.DefrostDurationTxt.text = "-20";
         },
         {kDefrost},
         false},
        {"no heater power: nothing else is checked",
         [](S& s, M&) {
             // With heater power missing, only the defrost message appears; the superheat and
             // thermostat edits after it produce nothing.
             s.DefrostHeaterTxt.text.clear();
             s.EvapDatTxt[5].text = "12";
             s.ThermoUpperTxt.text = "-13";
         },
         {kDefrost},
         false},
        {"negative heater power after the fan check",
         [](S& s, M&) { s.DefrostHeaterTxt.text = "-1"; },
         {kDefrost},
         false},
        {"defrost fan speed",
         [](S& s, M&) {
             // Fan set-back 40 is checked before heater power, so only its message shows.
             s.DefrostFanTxt.text = "40";
             s.DefrostHeaterTxt.text = "-1";
         },
         {"Defrost fan set-back out of range: Check data"},
         false},
        {"line missing comes first",
         [](S& s, M&) {
             // Line data is checked before defrost data.
             s.LineDatTxt[7].text.clear();
             s.DefrostHeaterTxt.text.clear();
         },
         {"Pipeline data missing or out of range: Check data"},
         false},
        {"variable speed band",
         [](S& s, M&) {
             // A 3 K band is refused: the upper set-point must be at least the lower plus 4.
             s.chooseCompVariable();
             s.CompVSLowerTxt.text = "-10";
             s.CompVSUpperTxt.text = "-7";
         },
         {"Compressor speed control: Upper set-point < Lower set-point + 4 degC: Check data"},
         false},
        {"variable speed set-point missing",
         [](S& s, M&) {
             // A missing upper set-point stops the check.
             s.chooseCompVariable();
             s.CompVSUpperTxt.text.clear();
         },
         {"Compressor speed control data missing: Check data"},
         false},
        {"stages 4 with T3 = T4",
         [](S& s, M&) {
             // Set-points must rise; T3 equal to T4 is refused.
             staged(s, 4, {"-15", "-10", "-10", "0"});
         },
         {kStages},
         false},
        {"stages 6 rising",
         [](S& s, M&) {
             // Five rising set-points for six compressors pass without a message.
             staged(s, 6, {"-15", "-10", "-5", "0", "10"});
         },
         {},
         true,
         [](const S&, const M* m) {
             EXPECT_EQ(m->Design.Controls.NumComps.number(), 6);
             EXPECT_EQ(m->Design.Controls.StageT6.number(), 10);
         }},
        {"stages 3 with T2 empty go on",
         [](S& s, M&) {
             // Three compressors with an empty T2 give the stages message but still calculate,
             // unlike the two-compressor case below.
             staged(s, 3, {"", "5", "10"});
         },
         {kStages},
         true,
         [](const S&, const M* m) {
             // The set-points above the number of compressors are cleared.
             EXPECT_TRUE(m->Design.Controls.StageT4.isEmpty());
         }},
        {"stages 2 with T2 empty stop", [](S& s, M&) { staged(s, 2, {""}); }, {kStages}, false},
        {"restart delay too short",
         [](S& s, M&) {
             // Restart delay 1 is raised to 3 with a message, and the calculation goes on.
             staged(s, 2, {"-15"});
             s.StageRestartTxt.text = "1";
         },
         {"Compressor speed control restart delay setting missing or too short: Default value "
          "set: Check data"},
         true,
         [](const S& s, const M*) { EXPECT_EQ(s.StageRestartTxt.text, "3"); }},
        {"evaporator field missing",
         [](S& s, M&) { s.EvapDatTxt[19].text.clear(); },
         {"Evaporator data missing: Check data"},
         false},
        {"duty missing",
         [](S& s, M&) { s.EvapDatTxt[0].text.clear(); },
         {"Evaporator data missing: Check data"},
         false},
        {"compressor field missing",
         [](S& s, M&) { s.CompDatTxt[7].text.clear(); },
         {"Compressor data missing: Check data"},
         false},
        {"condenser saturation missing",
         [](S& s, M&) { s.CondDatTxt[2].text.clear(); },
         {"Condenser data missing: Check data"},
         false},
        {"condenser face velocity is not checked for presence",
         [](S& s, M&) { s.CondDatTxt[1].text.clear(); },
         {"Condenser air-on face velocity out of range: Default value set"},
         true},
        {"silent fill-ins",
         [](S& s, M&) {
             // These three blanks are filled without a message: the cut-outs from their limits and
             // the heat exchanger as 0.
             s.CondHiCutOutTxt.text.clear();
             s.EvapLoCutOutTxt.text.clear();
             s.SlhxEffTxt.text.clear();
         },
         {},
         true,
         [](const S& s, const M* m) {
             // 67 is the R404A condenser limit.
             EXPECT_EQ(s.CondHiCutOutTxt.text, "67");
             EXPECT_EQ(s.EvapLoCutOutTxt.text, "-40");
             EXPECT_EQ(m->Design.SlhxEff.number(), 0);
         }},
        {"variable fan speed fields",
         [](S& s, M&) {
             // Two out-of-range fan fields give one fan message each: speed 150 becomes 80, lower
             // temperature 35 becomes 20, and EFTemp1 reads 30.
             s.chooseFanVariable();
             s.EFSpeed1Txt.text = "150";
             s.EFTempLowerTxt.text = "35";
         },
         {kFanControl, kFanControl},
         true,
         [](const S& s, const M*) {
             EXPECT_EQ(s.EFSpeed1Txt.text, "80");
             EXPECT_EQ(s.EFTemp1Txt.text, "30");
             EXPECT_EQ(s.EFTempLowerTxt.text, "20");
         }},
        {"fractional fan speeds rising",
         [](S& s, M&) {
             // Fractional speeds out of order are swapped and an empty temperature is filled, each
             // with one fan message.
             s.chooseFanFractional();
             s.EFSpeed1Txt.text = "60";
             s.EFSpeed3Txt.text = "80";
             s.EFTemp3Txt.text.clear();
         },
         {kFanControl, kFanControl},
         true,
         [](const S& s, const M* m) {
             EXPECT_EQ(s.EFSpeed1Txt.text, "80");
             EXPECT_EQ(s.EFSpeed3Txt.text, "60");
             EXPECT_EQ(s.EFTemp3Txt.text, "20");
             EXPECT_EQ(m->Design.Controls.EFSpeed3.number(), 60);
         }},
        {"duty zero",
         [](S& s, M&) { s.EvapDatTxt[0].text = "0"; },
         {"Check data for evaporator cooling duty"},
         false},
        {"saturation at the air-on temperature",
         [](S& s, M&) { s.EvapDatTxt[3].text = "10"; },
         {"Evaporator air-on temperature less than refrigerant saturation temperature: Check "
          "data"},
         false},
        {"saturation at -40",
         [](S& s, M&) {
             // Saturation at -40 stops before the superheat reset would run, so only one message
             // appears.
             s.EvapDatTxt[3].text = "-40";
             s.EvapDatTxt[5].text = "12";
         },
         {"Evaporator saturation temperature out of range: Check data"},
         false},
        {"compressor speeds",
         [](S& s, M&) {
             // One message covers both speeds; both fields get defaults, 1445 and 100.
             s.CompDatTxt[0].text = "0";
             s.CompDatTxt[1].text = "-5";
         },
         {"Compressor speed <=0: Default value set"},
         true,
         [](const S& s, const M*) {
             EXPECT_EQ(s.CompDatTxt[0].text, "1445");
             EXPECT_EQ(s.CompDatTxt[1].text, "100");
         }},
        {"valve settings",
         [](S& s, M&) {
             // Response -1 and capacity factor 3.5 each give the valve message; the record gets 20
             // and 1, and TevRate follows the new response: 4.608 / 20.
             s.TevResponseValueLabel.caption = "-1";
             s.TevCapValueLabel.caption = "3.5";
         },
         {kTev, kTev},
         true,
         [](const S&, const M* m) {
             EXPECT_EQ(m->Design.TevResponse.number(), 20);
             EXPECT_EQ(m->Design.TevCapFactor.number(), 1);
             EXPECT_DOUBLE_EQ(m->Design.TevRate, 4.608 / 20);
         }},
        {"condenser above the critical temperature",
         [](S& s, M&) { s.CondDatTxt[2].text = "75"; },
         {"Either condenser air-on temperature greater than saturation temperature or "
          "saturation temperature too high: Check data"},
         false},
        {"condenser air-on at saturation",
         [](S& s, M&) { s.CondDatTxt[0].text = "40"; },
         {"Either condenser air-on temperature greater than saturation temperature or "
          "saturation temperature too high: Check data"},
         false},
        {"heat exchanger out of range resets and stops",
         [](S& s, M&) { s.SlhxEffTxt.text = "0.95"; },
         {"Suction line heat exchanger effectiveness out of range: Default value set"},
         false,
         [](const S& s, const M*) { EXPECT_EQ(s.SlhxEffTxt.text, "0.7"); }},
        {"receiver not given",
         [](S& s, M&) { s.ReceiverAnswerLabel.caption.clear(); },
         {"Receiver not specified Yes/No: Set to 'Yes' by default"},
         true,
         [](const S& s, const M* m) {
             // The empty receiver answer becomes YES on the screen and 1 in the record.
             EXPECT_EQ(s.ReceiverAnswerLabel.caption, "YES");
             EXPECT_EQ(m->Design.ReceiverFitted.number(), 1);
         }},
        {"negative line value",
         [](S& s, M&) { s.LineDatTxt[10].text = "-1"; },
         {"Pipeline data out of range: Check data"},
         false},
        {"short lines, one message each",
         [](S& s, M&) {
             // Lengths 0.2 and 0 are each raised to 0.5, with one message each.
             s.LineDatTxt[0].text = "0.2";
             s.LineDatTxt[8].text = "0";
         },
         {"Pipeline length out of range: Default value set: Check data",
          "Pipeline length out of range: Default value set: Check data"},
         true,
         [](const S& s, const M*) {
             EXPECT_EQ(s.LineDatTxt[0].text, "0.5");
             EXPECT_EQ(s.LineDatTxt[8].text, "0.5");
         }},
        {"line diameter",
         [](S& s, M&) { s.LineDatTxt[5].text = "120"; },
         {"Pipeline diameter out of range: Check data"},
         false},
        {"insulation",
         [](S& s, M&) { s.LineDatTxt[11].text = "31"; },
         {"Pipeline insulation data out of range: Check data"},
         false},
        {"diameters raised to standard tubes",
         [](S& s, M&) {
             // Diameters are set to standard tube sizes: 30 becomes 34.92, 12.7 stays, and 90
             // becomes 79.38.
             s.LineDatTxt[1].text = "30";
             s.LineDatTxt[5].text = "12.7";
             s.LineDatTxt[9].text = "90";
         },
         {},
         true,
         [](const S& s, const M* m) {
             EXPECT_EQ(s.LineDatTxt[1].text, "34.92");
             EXPECT_EQ(s.LineDatTxt[5].text, "12.7");
             EXPECT_EQ(s.LineDatTxt[9].text, "79.38");
             EXPECT_EQ(m->Design.HotGasLine.Dia.number(), 79.38);
         }},
        {"duty made a result by the compressor catalogue",
         [](S& s, M& m) {
             // With a compressor catalogue set, an empty green duty is taken as a result and
             // passed on empty.
             m.Design.CompCatSet = 1;
             s.EvapDatTxt[0].text.clear();
             s.EvapDatTxt[0].back = screens::Colour::Green;
         },
         {},
         true,
         [](const S&, const M* m) { EXPECT_TRUE(m->Design.EvapDuty.isEmpty()); }},
    };
}

TEST_F(DesignScreenTest, SetDataChecksTheFieldsInOrder) {
    for (const ValidationCase& c : validationCases()) {
        SCOPED_TRACE(c.name);
        // atCalculation is reset below, so a case that does not calculate hands its check nullptr.
        state = freshSession();
        messages.shown.clear();
        calculations = 0;
        atCalculation.reset();
        DesignScreen fresh({state, messages, navigator}, fakeCalculation());
        openWithUserData(fresh, "10");
        c.change(fresh, state);

        const bool calculated = fresh.setData();
        EXPECT_EQ(messages.shown, c.messages);
        EXPECT_EQ(calculated, c.calculates);
        EXPECT_EQ(calculations, c.calculates ? 1 : 0);
        if (c.check)
            c.check(fresh, atCalculation ? &*atCalculation : nullptr);
        fresh.unload();
    }
}

TEST_F(DesignScreenTest, AStoppedCheckLeavesTheRecordAndASecondSetDataPasses) {
    openWithUserData();
    // A copy of the record, to show that a stopped setData commits nothing.
    const DesignData before = state.Design;
    screen.EvapDatTxt[5].text = "12";
    screen.SlhxEffTxt.text = "0.95";
    // The superheat reset happens first, then the heat exchanger reset stops: two messages.
    EXPECT_FALSE(screen.setData());
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(screen.EvapDatTxt[5].text, "8");  // the earlier reset stays
    // The record keeps the old superheat although the field now reads 8.
    EXPECT_TRUE(state.Design.Superheat.sameAs(before.Superheat));
    EXPECT_EQ(calculations, 0);

    messages.shown.clear();
    // Both fields now hold their defaults, 8 and 0.7, so a second attempt passes and calculates
    // once.
    EXPECT_TRUE(screen.setData());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(calculations, 1);
}

// Text that is not a number is refused by the field's name before any check takes it as 0,
// and nothing is calculated; a number with spaces around it passes.
TEST_F(DesignScreenTest, SetDataRefusesTextThatIsNotANumberByName) {
    // A null member pointer selects EvapDatTxt[index]; index 0 is the duty field.
    const struct {
        screens::TextBox DesignScreen::*field;
        std::size_t index;  // in an array of fields; ignored for a single field
        std::string text;
        std::string message;
    } cases[] = {
        {nullptr, 0, "x", "Evaporator: Dry-air cooling duty (kW) must be a number: Check data"},
        {nullptr, 0, "10 kW", "Evaporator: Dry-air cooling duty (kW) must be a number: Check data"},
        {&DesignScreen::ThermoUpperTxt, 0, "two",
         "Thermostat upper set-point temperature (degC) must be a number: Check data"},
        {&DesignScreen::DefrostHeaterTxt, 0, "1,5",
         "Defrost heater power (kW) must be a number: Check data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        state = freshSession();
        messages.shown.clear();
        calculations = 0;
        DesignScreen fresh({state, messages, navigator}, fakeCalculation());
        openWithUserData(fresh, "10");
        screens::TextBox& field = c.field ? fresh.*c.field : fresh.EvapDatTxt[c.index];
        field.text = c.text;
        EXPECT_FALSE(fresh.setData());
        EXPECT_EQ(messages.shown, std::vector<std::string>{c.message});
        EXPECT_EQ(calculations, 0);
        fresh.unload();
    }
    // Spaces around a number are accepted.
    openWithUserData(screen, " 10 ");
    EXPECT_TRUE(screen.setData()) << messages.joined();
}

TEST_F(DesignScreenTest, SetDataIsRefusedWithoutADataSource) {
    // Without a data source, setData returns false and shows no message.
    screen.open();
    EXPECT_FALSE(screen.SetDataMenu.enabled);
    EXPECT_FALSE(screen.setData());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DesignScreenTest, SetDataStopsTheCatalogueCopiesAndRestoresTheirCaptions) {
    openWithUserData();
    // The timers and caption are set directly, so the test shows that setData stops both copies
    // and restores the caption however they were started.
    screen.CompCatalogueTimer.enabled = true;
    screen.CondCatalogueTimer.enabled = true;
    screen.CompressorMenu.caption = "Compressor cat-data set";
    screen.setData();
    EXPECT_FALSE(screen.CompCatalogueTimer.enabled);
    EXPECT_FALSE(screen.CondCatalogueTimer.enabled);
    EXPECT_EQ(screen.CompressorMenu.caption, "Compressor");
}

}  // namespace
}  // namespace tarrow::test
