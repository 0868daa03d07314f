/*
 * Drives a design screen through the fixture's shared state, message log, navigator and counting
 * fake calculation, and checks what each user action leaves on the screen and in the design
 * record. The refrigerant tests tie each menu entry number to its caption and to a condenser
 * cut-out 5 K below the critical point. The opening tests cover an empty screen, reopening a
 * finished design, a loaded set-up recalculated without being shown, and the start checks that
 * stop a calculation. Reopening is tested by building a second DesignScreen on the same state, so
 * what close() commits is what the next open() reads. Later tests cover Close, ReDo, Help, the
 * housekeeping timer, and the catalogue screens whose timers copy ratings into the fields.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/screens/help/help_screen.h"
#include "tests/screens/design_screen_fixture.h"

namespace tarrow::test {
namespace {

using screens::Colour;
using screens::DesignScreen;
using screens::ScreenId;

// The refrigerant menu

TEST_F(DesignScreenTest, RefrigerantMenuSetsTheChoiceAndTheCondenserCutOut) {
    openWithUserData();
    struct Choice {
        int item;
        const char* caption;
        const char* cutOut;  // whole part of Tcrit - 278.15
    };
    // Entries are listed by menu item number, not in menu order. Each cut-out is the critical
    // temperature less 5 K, in whole degC: Tcrit in kelvin less 278.15 equals Tcrit in degC less
    // 5.
    const Choice choices[] = {
        {2, "Refrigerant = R407C", "81"}, {4, "Refrigerant = Ammonia", "128"},
        {5, "Refrigerant = R134a", "96"}, {7, "Refrigerant = R22", "91"},
        {1, "Refrigerant = R404A", "67"},
    };
    for (const Choice& choice : choices) {
        // Labels any failure in the loop with the caption being tried.
        SCOPED_TRACE(choice.caption);
        // Each pass presets a result caption and disables Set data, so the checks show that every
        // refrigerant click blanks the results and re-enables Set data, not only the first click.
        screen.OutPutLab[3].caption = "4.5";
        screen.SetDataMenu.enabled = false;
        screen.clickRefrigerantItem(choice.item);
        EXPECT_EQ(state.Design.RefrigerantId.number(), choice.item);
        EXPECT_EQ(screen.RefrigerantMenu.caption, choice.caption);
        EXPECT_EQ(screen.CondHiCutOutTxt.text, choice.cutOut);
        EXPECT_TRUE(screen.OutPutLab[3].caption.empty());
        EXPECT_TRUE(screen.SetDataMenu.enabled);
    }
}

TEST_F(DesignScreenTest, EveryRefrigerantHasAnEntryThatChoosesIt) {
    // Checked before any open: a new design already names R404A.
    EXPECT_EQ(screen.RefrigerantMenu.caption, "Refrigerant = R404A");
    // The first seven entries have named members; later entries are reached through
    // refrigerantItems(), whose index is the item number less one, so all[12] is R448A, chosen
    // below as item 13.
    const screens::MenuItem* items[] = {&screen.R404AMenu, &screen.R407CMenu, &screen.R600aMenu,
                                        &screen.R717Menu,  &screen.R134aMenu, &screen.R744Menu,
                                        &screen.R22Menu};
    const char* captions[] = {"R404A", "R407C", "R600a", "R717", "R134a", "R744", "R22"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(items[i]->caption, captions[i]);
        EXPECT_TRUE(items[i]->visible) << captions[i];
        EXPECT_TRUE(items[i]->enabled) << captions[i];
    }
    const auto all = screen.refrigerantItems();
    EXPECT_EQ(all[7]->caption, "R290");
    EXPECT_EQ(all[11]->caption, "R1234ze(E)");
    EXPECT_EQ(all[12]->caption, "R448A");
    EXPECT_EQ(all[17]->caption, "R507A");
    openWithUserData();
    // Isobutane and CO2 now have data: each becomes the design's, with its own cut-out.
    screen.clickRefrigerantItem(3);
    EXPECT_EQ(state.Design.RefrigerantId.number(), 3);
    EXPECT_EQ(screen.RefrigerantMenu.caption, "Refrigerant = Isobutane");
    screen.clickRefrigerantItem(6);
    EXPECT_EQ(state.Design.RefrigerantId.number(), 6);
    EXPECT_NEAR(state.Design.CondHiCutOut.number(), 25.98, 0.005);  // Tcrit 30.98 degC less 5
    screen.clickRefrigerantItem(12);
    EXPECT_EQ(screen.RefrigerantMenu.caption, "Refrigerant = R1234ze(E)");
    // A blend: its cut-out 5 K below its critical point, as for a pure refrigerant.
    screen.clickRefrigerantItem(13);
    EXPECT_EQ(screen.RefrigerantMenu.caption, "Refrigerant = R448A");
    EXPECT_NEAR(state.Design.CondHiCutOut.number(), 77.42, 0.01);  // Tcrit 82.42 degC less 5
    screen.clickRefrigerantItem(18);
    EXPECT_EQ(screen.RefrigerantMenu.caption, "Refrigerant = R507A");
    screen.clickRefrigerantItem(19);  // no such entry: nothing changes
    EXPECT_EQ(state.Design.RefrigerantId.number(), 18);
}

// Opening

TEST_F(DesignScreenTest, OpeningWithoutADataSourceShowsEmptyFields) {
    // open() without openWithUserData leaves no data source, so Set data and Catalogue stay
    // disabled and Run stays unavailable.
    screen.open();
    EXPECT_TRUE(navigator.isOpen(ScreenId::Design));
    EXPECT_FALSE(navigator.isEnabled(ScreenId::Run));
    EXPECT_FALSE(screen.SetDataMenu.enabled);
    EXPECT_FALSE(screen.CatalogueMenu.enabled);
    for (const auto& field : screen.EvapDatTxt)
        EXPECT_TRUE(field.isEmpty());
    for (const auto& field : screen.LineDatTxt)
        EXPECT_TRUE(field.isEmpty());
    EXPECT_FALSE(screen.HousekeepingTimer.enabled);
    // The control settings a new design starts with: no fan or compressor control, fan temperature
    // option 3, one compressor.
    const ControlSettings& c = state.Design.Controls;
    EXPECT_EQ(c.EvapFanCtl.number(), 0);
    EXPECT_EQ(c.EvapFanCtlTemp.number(), 3);
    EXPECT_EQ(c.CompCtl.number(), 0);
    EXPECT_EQ(c.NumComps.number(), 1);
    EXPECT_EQ(state.Design.RefrigerantId.number(), 1);
    EXPECT_EQ(screen.RefrigerantMenu.caption, "Refrigerant = R404A");
    // An empty screen must not calculate.
    EXPECT_EQ(calculations, 0);
}

TEST_F(DesignScreenTest, ReopeningShowsTheDesignAndItsResultsAgain) {
    // The text passed to openWithUserData ends up in the duty field EvapDatTxt[0], as the reopened
    // screen shows below.
    openWithUserData("20");
    screen.clickRefrigerantItem(7);
    screen.chooseFanVariable();
    // This is the first calculation; reopening makes the second.
    ASSERT_TRUE(screen.setData());
    screen.close();
    EXPECT_FALSE(navigator.isOpen(ScreenId::Design));
    EXPECT_TRUE(navigator.isEnabled(ScreenId::Run));

    DesignScreen reopened({state, messages, navigator}, fakeCalculation());
    reopened.open();
    // One calculation from setData, and one more from open() because the design point already
    // exists.
    EXPECT_EQ(calculations, 2);
    // The " set" suffix marks user-defined data as the source; in the loaded set-up below, neither
    // caption carries it.
    EXPECT_EQ(reopened.UserDefinedMenu.caption, "User defined set");
    EXPECT_EQ(reopened.DefaultMenu.caption, "Default");
    EXPECT_EQ(reopened.RefrigerantMenu.caption, "Refrigerant = R22");
    // 91 is the R22 cut-out, the same value the refrigerant table gives.
    EXPECT_EQ(reopened.CondHiCutOutTxt.text, "91");
    EXPECT_EQ(reopened.EvapDatTxt[0].text, "20");
    EXPECT_EQ(reopened.EvapDatTxt[9].text, "60");
    EXPECT_EQ(reopened.EvapDatTxt[15].text, "0.657");
    EXPECT_EQ(reopened.EvapDatTxt[19].text, "20");
    EXPECT_EQ(reopened.CompDatTxt[2].text, "4");
    EXPECT_EQ(reopened.CondDatTxt[13].text, "60");
    EXPECT_EQ(reopened.LineDatTxt[1].text, "34.92");
    EXPECT_EQ(reopened.ReceiverAnswerLabel.caption, "YES");
    EXPECT_EQ(reopened.TevResponseValueLabel.caption, "10");
    // TevRate is 4.608 divided by the valve response shown, here 4.608 / 10 = 0.4608.
    EXPECT_DOUBLE_EQ(state.Design.TevRate, 4.608 / 10);
    // chooseFanVariable before the first close reappears as automatic linear control, with the
    // first speed field visible.
    EXPECT_EQ(reopened.FanModeLabel.caption, "Automatic linear control selected");
    EXPECT_TRUE(reopened.EFSpeed1Txt.visible);
    EXPECT_EQ(reopened.DefrostTimedCmd.caption, "Set");
    EXPECT_EQ(reopened.DefrostOnATDCmd.caption, "Click to select");
    EXPECT_EQ(reopened.DefrostIntervalTxt.text, "240");
    // Timed defrost was the choice, so the ATD field is left empty.
    EXPECT_TRUE(reopened.DefrostATDTxt.isEmpty());
    EXPECT_EQ(reopened.OutPutLab[0].caption, "2.3");
    EXPECT_TRUE(reopened.HousekeepingTimer.enabled);
    // Reopening user-defined data runs housekeeping but not the default-data timer.
    EXPECT_FALSE(reopened.DefaultDataTimer.enabled);
}

TEST_F(DesignScreenTest, ALoadedSetUpIsRecalculatedWithItsOwnRefrigerant) {
    openWithUserData();
    screen.clickRefrigerantItem(4);
    screen.close();
    // What the set-up file loader leaves in a fresh session: the loaded record, no design
    // point yet, and the request to recompute it.
    state.Design.DesignDone = 0;
    state.Design.DataSource = 3;
    state.Design.RecalcOnLoad = 1;

    DesignScreen loaded({state, messages, navigator}, fakeCalculation());
    // open(false) still runs the calculations, but the screen is not shown.
    loaded.open(/*visible=*/false);
    EXPECT_FALSE(navigator.isVisible(ScreenId::Design));
    // Once for the load, and once more because that calculation made a design point.
    EXPECT_EQ(calculations, 2);
    // atCalculation is the state the fake calculation received, so this shows that the load was
    // calculated with ammonia (item 4), not the default R404A.
    EXPECT_EQ(atCalculation->Design.RefrigerantId.number(), 4);
    EXPECT_EQ(loaded.RefrigerantMenu.caption, "Refrigerant = Ammonia");
    // The recalculation request is used up, and the design is marked as done.
    EXPECT_EQ(state.Design.RecalcOnLoad.number(), 0);
    EXPECT_EQ(state.Design.DesignDone.number(), 1);
    EXPECT_EQ(loaded.DefaultMenu.caption, "Default");
    EXPECT_EQ(loaded.UserDefinedMenu.caption, "User defined");

    // The loader closes the screen again without committing its fields.
    state.Design.EvapDuty = 99;
    // unload() closes without committing the fields, unlike close(), so the 99 written straight
    // into the record survives.
    loaded.unload();
    EXPECT_FALSE(navigator.isOpen(ScreenId::Design));
    EXPECT_EQ(state.Design.EvapDuty.number(), 99);
}

TEST_F(DesignScreenTest, CalculationsOnOpeningMakeTheStartChecks) {
    openWithUserData();
    ASSERT_TRUE(screen.setData());
    screen.close();
    // Each start check begins from this committed design with a single value changed.
    const DesignData saved = state.Design;
    struct StartCheck {
        const char* name;
        std::function<void(DesignData&)> change;
        const char* message;
    };
    // Each change must give exactly one message, no calculation and no result on opening.
    const StartCheck checks[] = {
        {"superheat", [](DesignData& d) { d.Superheat = 16; },
         "SET CANCELLED: Superheat out-of range (5 - 10 oC)"},
        {"air-on not above saturation", [](DesignData& d) { d.EvapAirOnT = -5; },
         "Compressor cooling capacity required before you can go to component settings"},
        {"defrost interval", [](DesignData& d) { d.Controls.DefrostIntervalMin.clear(); },
         "Defrost control data missing"},
        {"duty", [](DesignData& d) { d.EvapDuty = 0; }, "Evaporator data missing"},
    };
    for (const StartCheck& check : checks) {
        SCOPED_TRACE(check.name);
        // The whole record is restored, so changes from earlier passes do not add up.
        state.Design = saved;
        check.change(state.Design);
        messages.shown.clear();
        calculations = 0;
        DesignScreen reopened({state, messages, navigator}, fakeCalculation());
        reopened.open();
        EXPECT_EQ(messages.shown, std::vector<std::string>{check.message});
        EXPECT_EQ(calculations, 0);
        EXPECT_TRUE(reopened.OutPutLab[0].caption.empty());
        // unload() rather than close(), so this screen's fields are not committed over the record
        // before the next pass.
        reopened.unload();
    }
}

TEST_F(DesignScreenTest, OpeningKeepsALowerCondenserCutOut) {
    openWithUserData();
    // 60 is below the R404A limit of 67, so opening keeps it unchanged.
    screen.CondHiCutOutTxt.text = "60";
    screen.close();
    ASSERT_EQ(state.Design.CondHiCutOut.number(), 60);

    DesignScreen reopened({state, messages, navigator}, fakeCalculation());
    reopened.open();
    EXPECT_EQ(reopened.CondHiCutOutTxt.text, "60");
    EXPECT_EQ(state.Design.CondHiCutOut.number(), 60);
    reopened.unload();

    state.Design.CondHiCutOut = 80;  // above what R404A allows
    DesignScreen limited({state, messages, navigator}, fakeCalculation());
    limited.open();
    // Opening lowers 80 to the R404A limit, 67.
    EXPECT_EQ(limited.CondHiCutOutTxt.text, "67");
}

// Closing, ReDo, Help

TEST_F(DesignScreenTest, CloseCommitsTheScreen) {
    openWithUserData();
    // These fields are stored scaled: 55 becomes 0.55 and 12.5 becomes 0.0125.
    screen.EvapDatTxt[9].text = "55";
    screen.EvapDatTxt[19].text = "12.5";
    screen.LineDatTxt[1].text = "30";
    screen.CondHiCutOutTxt.text = "90";
    screen.EvapLoCutOutTxt.text = "-45.5";
    screen.toggleReceiver();
    screen.chooseDefrostOnATD();
    screen.DefrostATDTxt.text = "9";
    screen.DefrostTimerOnTxt.text = "15";
    screen.DefrostRestartTxt.text = "5";
    screen.close();

    const DesignData& d = state.Design;
    EXPECT_DOUBLE_EQ(d.EvapFanAeroEffMax, 0.55);
    EXPECT_DOUBLE_EQ(d.EvapDryVol, 0.0125);
    EXPECT_EQ(d.SuctionLine.Dia.number(), 30);  // raised only by the calculation
    EXPECT_EQ(d.CondHiCutOut.number(), 67);     // at most Tcrit - 278.15
    EXPECT_EQ(screen.CondHiCutOutTxt.text, "67");
    // -45.5 is raised to -40.
    EXPECT_EQ(d.EvapLoCutOut.number(), -40);
    // One toggle from the receiver state after opening leaves the receiver not fitted.
    EXPECT_EQ(d.ReceiverFitted.number(), 0);
    EXPECT_EQ(d.Controls.DefrostATD.number(), 9);
    EXPECT_EQ(d.Controls.DefrostRestartMin.number(), 5);
    // The valve response was not touched and keeps 10.
    EXPECT_EQ(d.TevResponse.number(), 10);
    // With no argument, openWithUserData leaves the duty at "10", and close keeps it as typed
    // text.
    EXPECT_TRUE(d.EvapDuty.isTyped());
    EXPECT_EQ(d.EvapDuty.typedText(), "10");
    EXPECT_EQ(calculations, 0);  // "Close" does not calculate
    // Close stops every one of these timers.
    EXPECT_FALSE(screen.HousekeepingTimer.enabled || screen.CompCatalogueTimer.enabled ||
                 screen.DefaultDataTimer.enabled || screen.EvapCatalogueTimer.enabled);
    EXPECT_TRUE(navigator.isEnabled(ScreenId::Run));
}

TEST_F(DesignScreenTest, CloseWithVariableSpeedKeepsTheCountShownByTheLabel) {
    openWithUserData();
    // Variable speed plus one housekeeping tick puts a count on NumCompsValueLabel; close stores
    // that count, 6, in place of the starting 1.
    screen.chooseCompVariable();
    screen.tickHousekeeping();
    screen.close();
    EXPECT_EQ(state.Design.Controls.CompCtl.number(), 1);
    EXPECT_EQ(state.Design.Controls.NumComps.number(), 6);
}

TEST_F(DesignScreenTest, CloseKeepsTheDesignedSweptVolumeWhole) {
    openWithUserData();
    ASSERT_TRUE(screen.setData());
    // The output shows whole cm3 of the designed 123.9 cm3.
    ASSERT_EQ(screen.OutPutLab[2].caption, "123");
    screen.clickRefrigerantItem(1);  // blanks the results
    screen.close();
    // Close stores the unrounded design value even though the output label was blanked by the
    // refrigerant click.
    EXPECT_DOUBLE_EQ(state.Design.CompSweptVol, 123.9e-6);
}

TEST_F(DesignScreenTest, ReDoThenCloseStoresEmptyFields) {
    openWithUserData();
    ASSERT_TRUE(screen.setData());
    // Staged compressor and fractional fan control are chosen so that ReDo can be seen to set both
    // back to manual.
    screen.chooseCompStaged();
    screen.chooseFanFractional();
    screen.redo();
    // ReDo clears the data source and the design point, blanks input and result fields, and
    // returns both control modes to manual.
    EXPECT_FALSE(screen.SetDataMenu.enabled);
    EXPECT_EQ(state.Design.DesignDone.number(), 0);
    EXPECT_EQ(state.Design.DataSource.number(), 0);
    EXPECT_FALSE(screen.DefaultDataTimer.enabled);
    for (const auto& field : screen.CondDatTxt)
        EXPECT_TRUE(field.isEmpty());
    for (const auto& output : screen.OutPutLab)
        EXPECT_TRUE(output.caption.empty());
    EXPECT_TRUE(screen.TevResponseValueLabel.caption.empty() &&
                screen.TevCapValueLabel.caption.empty() &&
                screen.ReceiverAnswerLabel.caption.empty() && screen.ThermoUpperTxt.isEmpty() &&
                screen.DefrostHeaterTxt.isEmpty() && screen.CondHiCutOutTxt.isEmpty() &&
                screen.SlhxEffTxt.isEmpty());
    EXPECT_EQ(screen.CompModeLabel.caption, "Manual speed control set");
    EXPECT_EQ(screen.FanModeLabel.caption, "Manual control selected");
    EXPECT_FALSE(screen.StageRestartTxt.visible || screen.EFSpeed1Txt.visible);
    EXPECT_EQ(state.Design.Controls.CompCtl.number(), 0);
    EXPECT_EQ(state.Design.Controls.EvapFanCtl.number(), 0);

    // Closing after ReDo stores zeros for the blanked fields and one compressor.
    screen.close();
    const DesignData& d = state.Design;
    EXPECT_EQ(d.DataSource.number(), 0);
    EXPECT_EQ(d.EvapAirOnT.number(), 0);
    EXPECT_EQ(d.EvapFanAeroEffMax.number(), 0);
    EXPECT_EQ(d.CondDryVol.number(), 0);
    EXPECT_EQ(d.SuctionLine.Len.number(), 0);
    EXPECT_EQ(d.Controls.NumComps.number(), 1);
}

TEST_F(DesignScreenTest, HelpOpensPageEight) {
    openWithUserData();
    screens::HelpScreen helpScreen{{state, messages, navigator}};
    // Help opens on page 8 and disables the design screen while it is open.
    screen.help(helpScreen);
    EXPECT_EQ(navigator.HelpPage, 8);
    EXPECT_TRUE(navigator.isOpen(ScreenId::Help));
    EXPECT_FALSE(navigator.isEnabled(ScreenId::Design));
}

// Timers

TEST_F(DesignScreenTest, HousekeepingTimer) {
    openWithUserData();
    // A blank evaporator cut-out, fan temperature option 2 and a count of 4 show what a single
    // tick fills in and copies into the record.
    screen.EvapLoCutOutTxt.text.clear();
    state.Design.Controls.EvapFanCtlTemp = 2;
    screen.NumCompsValueLabel.caption = "4";
    screen.tickHousekeeping();
    EXPECT_EQ(screen.HousekeepingTicks, 1);
    EXPECT_EQ(screen.EvapLoCutOutTxt.text, "-40");
    EXPECT_EQ(state.Design.EvapLoCutOut.number(), -40);
    EXPECT_EQ(state.Design.Controls.NumComps.number(), 4);
    EXPECT_EQ(screen.FanCtlTempValueLabel.caption, "as a function of air-off temperature");
}

// Catalogues: the catalogue screens, opened from the "Catalogue" menu, reach the fields.

TEST_F(DesignScreenTest, CompressorCatalogueIsCopiedAndTheDutyBecomesAResult) {
    openWithUserData();
    // The catalogue opens modally, so the design screen is disabled while it is open.
    screen.openCompressorCatalogue();
    EXPECT_TRUE(navigator.isOpen(ScreenId::CompressorCatalogue));
    EXPECT_FALSE(navigator.isEnabled(ScreenId::Design));

    // The catalogue's default rating: a polytropic efficiency of 0.8073 and a swept volume of
    // 209.3 cm3.
    screens::CompressorCatalogueScreen* catalogue = screen.compressorCatalogue();
    ASSERT_NE(catalogue, nullptr);
    catalogue->defaultData();
    catalogue->setData();
    // The full catalogue swept volume, above 209.1e-6 m3, before any rounding.
    const double sweptVol = state.Design.CompSweptVol;
    // setData on the catalogue only starts the copy timer; the fields change on the tick.
    EXPECT_TRUE(screen.CompCatalogueTimer.enabled);
    screen.tickCompCatalogue();
    // 80.7 is the polytropic efficiency 0.8073 as a percentage to one decimal.
    const char* expected[] = {"1446", "100", "4", "80.7", "95", "95", "1.44", "90"};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(screen.CompDatTxt[i].text, expected[i]) << i;
    EXPECT_EQ(screen.OutPutLab[2].caption, "209");
    EXPECT_EQ(screen.CompressorMenu.caption, "Compressor cat-data set");
    // With a compressor rating, the duty becomes a result: it is emptied and shown green.
    EXPECT_TRUE(screen.EvapDatTxt[0].isEmpty());
    EXPECT_EQ(screen.EvapDatTxt[0].back, Colour::Green);
    catalogue->close();

    ASSERT_TRUE(screen.setData());
    EXPECT_TRUE(messages.shown.empty()) << messages.last();
    // The swept volume is taken in the whole cm3 that its output shows, the polytropic
    // efficiency as its field shows it.
    EXPECT_GT(sweptVol, 209e-6 + 1e-7);
    // The 209.3 cm3 is cut to the 209 shown and converted to m3.
    EXPECT_EQ(atCalculation->Design.CompSweptVol.number(), 209 / 1e6);
    // 80.7 percent gives 0.807, not 0.8073.
    EXPECT_DOUBLE_EQ(atCalculation->Design.CompPolyEff, 0.807);
    // Set data returns the duty field to its default colour.
    EXPECT_EQ(screen.EvapDatTxt[0].back, Colour::Default);
}

TEST_F(DesignScreenTest, CompressorCatalogueReDoGivesTheFieldsBack) {
    openWithUserData();
    // A typed duty, so the test can check that ReDo brings it back.
    screen.EvapDatTxt[0].text = "12";
    screen.openCompressorCatalogue();
    screens::CompressorCatalogueScreen* catalogue = screen.compressorCatalogue();
    ASSERT_NE(catalogue, nullptr);
    catalogue->defaultData();
    catalogue->setData();
    screen.tickHousekeeping();
    screen.tickCompCatalogue();
    ASSERT_TRUE(screen.EvapDatTxt[0].isEmpty());

    // ReDo on the catalogue puts back the fields that the copy replaced, including the typed duty
    // and the saturation of -5, and removes the green marking.
    catalogue->redo();
    EXPECT_EQ(screen.CompressorMenu.caption, "Compressor");
    EXPECT_EQ(screen.EvapDatTxt[0].text, "12");
    EXPECT_EQ(screen.EvapDatTxt[3].text, "-5");
    EXPECT_EQ(screen.EvapDatTxt[0].back, Colour::Default);
}

TEST_F(DesignScreenTest, EvaporatorCatalogueIsCopiedWithItsEffectiveness) {
    openWithUserData();
    screen.openEvaporatorCatalogue();
    // The default rating (standard condition 2: air on at 0 degC, saturation -8 degC).
    DesignData& d = state.Design;
    // Air density at 0 degC and 101325 Pa by the ideal-gas law p / (R T), with R = 287 J/(kg K).
    const double rho = (101325.0 / 287.0) / 273.15;
    const double airMass = 2.2 * rho;
    // Effectiveness is duty over the air heat-capacity rate over the 8 K between air on (0) and
    // saturation (-8): 13.43 / (1.005 * mass flow) / 8.
    const double effectiveness = 13.43 / (1.005 * airMass) / 8;
    screens::ExchangerCatalogueScreen* catalogue = screen.evaporatorCatalogue();
    ASSERT_NE(catalogue, nullptr);
    catalogue->defaultData();
    // The air-on and saturation fields are filled at once; the rest wait for the timer tick.
    catalogue->setData();

    EXPECT_TRUE(screen.EvapCatalogueTimer.enabled);
    EXPECT_EQ(screen.EvaporatorMenu.caption, "Evaporator cat-data set");
    EXPECT_EQ(screen.EvapDatTxt[1].text, "0");
    EXPECT_EQ(screen.EvapDatTxt[3].text, "-8");

    screen.tickEvapCatalogue();
    EXPECT_NEAR(d.EvapEff, effectiveness, 1e-12);
    EXPECT_EQ(screen.EvapDatTxt[4].text, "0.58");
    EXPECT_EQ(screen.EvapDatTxt[2].text, "50");
    EXPECT_EQ(screen.EvapDatTxt[5].text, "5.2");
    EXPECT_EQ(screen.EvapDatTxt[7].text, "0.225");
    EXPECT_EQ(screen.EvapDatTxt[8].text, "2.46");
    // Face velocity is the 2.2 air flow divided by the 0.522 by 1.711 face.
    EXPECT_NEAR(d.EvapFaceVel, 2.2 / (0.522 * 1.711), 1e-12);
    EXPECT_EQ(screen.EvapDatTxt[12].text, "100");
    EXPECT_EQ(screen.EvapDatTxt[14].text, "95");
    EXPECT_EQ(screen.EvapDatTxt[18].text, "44.1");
    EXPECT_EQ(screen.EvapDatTxt[19].text, "9.6");
    EXPECT_NEAR(d.EvapDuty, 13.43, 1e-9);
    // The duty shown is truncated to two decimals, not rounded.
    EXPECT_EQ(screen.EvapDatTxt[0].text, formatNumber(std::floor(d.EvapDuty * 100) / 100));
    EXPECT_EQ(screen.DefrostHeaterTxt.text, "4.5");

    // ReDo stops the copy timer and drops " cat-data set" from the caption.
    catalogue->redo();
    EXPECT_FALSE(screen.EvapCatalogueTimer.enabled);
    EXPECT_EQ(screen.EvaporatorMenu.caption, "Evaporator");
}

TEST_F(DesignScreenTest, CondenserCatalogueMakesTheCondensingTemperatureAResult) {
    openWithUserData();
    screen.openCondenserCatalogue();
    DesignData& d = state.Design;
    // The default rating with 3 K of subcooling.
    screens::ExchangerCatalogueScreen* catalogue = screen.condenserCatalogue();
    ASSERT_NE(catalogue, nullptr);
    catalogue->defaultData();
    catalogue->InputDatTxt[16].text = "3";
    catalogue->setData();

    EXPECT_TRUE(screen.CondCatalogueTimer.enabled);
    EXPECT_EQ(screen.CondenserMenu.caption, "Condenser cat-data set");
    // Condenser saturation becomes a result: it is emptied and shown green.
    EXPECT_TRUE(screen.CondDatTxt[2].isEmpty());
    EXPECT_EQ(screen.CondDatTxt[2].back, Colour::Green);
    EXPECT_EQ(screen.CondDatTxt[0].text, "25");
    EXPECT_FALSE(screen.EvapDatTxt[0].isEmpty());  // no other catalogue: the duty stays

    screen.tickCondCatalogue();
    // The empty third entry is the saturation result, which stays blank after the copy.
    const char* expected[] = {"25", "2.09", "",   "0.61", "3",  "0.119", "1",
                              "60", "70",   "30", "1.25", "95", "45",    "8.7"};
    for (std::size_t i = 0; i < 14; ++i)
        EXPECT_EQ(screen.CondDatTxt[i].text, expected[i]) << i;
    // The condenser air volume flow goes straight into the design point record.
    EXPECT_EQ(d.Point.CondAirVolFlo.number(), 1.82);

    catalogue->close();
    ASSERT_TRUE(screen.setData());
    EXPECT_TRUE(messages.shown.empty()) << messages.last();
    // The condensing temperature is a result, found from 15 K above the air-on temperature; the
    // subcooling effectiveness is taken over that difference, not over the empty field.
    EXPECT_DOUBLE_EQ(atCalculation->Design.Point.SubcoolEff, 3.0 / 15);

    // A second round exercises ReDo: the timer stops and the caption and colour return.
    screen.openCondenserCatalogue();
    catalogue = screen.condenserCatalogue();
    ASSERT_NE(catalogue, nullptr);
    catalogue->defaultData();
    catalogue->setData();
    catalogue->redo();
    EXPECT_FALSE(screen.CondCatalogueTimer.enabled);
    EXPECT_EQ(screen.CondenserMenu.caption, "Condenser");
    EXPECT_EQ(screen.CondDatTxt[2].back, Colour::Default);
}

TEST_F(DesignScreenTest, CatalogueMenuOnlyUnderUserDefined) {
    // Under default data, the Catalogue menu opens nothing.
    openWithDefault();
    screen.openCompressorCatalogue();
    EXPECT_FALSE(navigator.isOpen(ScreenId::CompressorCatalogue));
    // Switching to user-defined data enables Catalogue and stops the default-data timer.
    screen.chooseUserDefined();
    EXPECT_TRUE(screen.CatalogueMenu.enabled);
    EXPECT_FALSE(screen.DefaultDataTimer.enabled);
    screen.openCompressorCatalogue();
    EXPECT_TRUE(navigator.isOpen(ScreenId::CompressorCatalogue));
}

}  // namespace
}  // namespace tarrow::test
