/*
 * Tests the compressor, condenser and evaporator catalogue screens against a fake design screen,
 * checking what each one writes to the model and to the design's fields. Each test opens a
 * catalogue over the design screen and fills it with defaultData. It then drives setData, redo,
 * previousData, close or help and inspects the model's Design data, the screen's captions and the
 * fake's boxes, menu captions and hold flags. The fixture types "10" and "-5" into two design
 * fields, so the tests can see when a second catalogue turns them into results and when redo puts
 * them back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "app/screens/catalogues/compressor_catalogue_screen.h"
#include "app/screens/catalogues/exchanger_catalogue_screen.h"
#include "app/screens/help/help_screen.h"
#include "app/screens/recording_messages.h"
#include "model/design/compressor_efficiency.h"
#include "model/properties/refrigerant_state.h"

namespace tarrow::screens {
namespace {

// The design screen's controls that the catalogue screens reach.
class FakeDesignScreen : public DesignScreenLink {
public:
    // Design fields the catalogues may clear, recolour or overwrite; index 0 holds the duty and
    // index 3 the evaporating temperature in these tests.
    std::array<TextBox, 20> evap;
    std::array<TextBox, 14> cond;
    // Captions indexed by the Catalogue value cast to int, in the order compressor, evaporator,
    // condenser; the tests read held[] with the same indices.
    std::array<MenuItem, 3> menu{MenuItem{"Compressor"}, MenuItem{"Evaporator"},
                                 MenuItem{"Condenser"}};
    // Whether each catalogue's rating is handed over and held.
    std::array<bool, 3> held{};

    TextBox& evaporatorField(std::size_t i) override { return evap[i]; }
    TextBox& condenserField(std::size_t i) override { return cond[i]; }
    // The casts assume the Catalogue enumerators run 0, 1, 2 in the same order as the menu array;
    // any other value would index past the array.
    MenuItem& catalogueMenuItem(Catalogue c) override { return menu[static_cast<int>(c)]; }
    // Hold and release only flip a flag, so a test can check that a refused setData never leaves
    // the design holding that catalogue.
    void holdCatalogue(Catalogue c) override { held[static_cast<int>(c)] = true; }
    void releaseCatalogue(Catalogue c) override { held[static_cast<int>(c)] = false; }
};

class CatalogueScreens : public ::testing::Test {
protected:
    // Opens the run-time screen and then the design screen over it, so catalogue screens have a
    // design screen to disable and later re-enable.
    CatalogueScreens() {
        navigator.openTopLevel(ScreenId::Run);
        navigator.open(ScreenId::Design, ScreenId::Run);
        // These two values are what the catalogue remembers on open and what redo must restore.
        design.evap[0].text = "10";
        design.evap[3].text = "-5";
        // Every design field starts in the input colour, so any field a catalogue turns into a
        // result shows up as CatalogueResultColour.
        for (TextBox& field : design.evap)
            field.back = DesignInputColour;
        // Makes the model's active refrigerant match the design's refrigerant id, which the
        // refrigerant test relies on when it checks that close restores it.
        selectRefrigerant(model);
    }

    ModelState model = freshSession();
    screens::RecordingMessages messages;
    Navigator navigator;
    // Holds the three members above, so it must be declared after them to be built from
    // initialised objects.
    ScreenContext context{model, messages, navigator};
    FakeDesignScreen design;
};

using CompressorCatalogueTest = CatalogueScreens;

TEST_F(CompressorCatalogueTest, DefaultDataCalibrateTheCompressor) {
    CompressorCatalogueScreen screen(context, design);
    screen.open();
    // Opening a catalogue disables the design screen until the catalogue closes.
    EXPECT_TRUE(navigator.isEnabled(ScreenId::CompressorCatalogue));
    EXPECT_FALSE(navigator.isEnabled(ScreenId::Design));
    screen.defaultData();
    EXPECT_EQ(screen.OutputValue[0].caption, "R404A");
    screen.setData();
    EXPECT_TRUE(messages.shown.empty());

    EXPECT_EQ(screen.OutputValue[5].caption, "1.44");
    // The expected caption takes the motor efficiency, floors it to a tenth of a percent and
    // formats it; for example 0.8467 gives 846.7, then 846, shown as 84.6.
    const double motorEff = compressorMotorEfficiency(0.95, 3.69 / 5.33);
    EXPECT_EQ(screen.OutputValue[3].caption, formatNumber(std::floor(motorEff * 1000) / 10));
    EXPECT_EQ(screen.InputTxt[9].text, "95");
    const DesignData& d = model.Design;
    EXPECT_EQ(d.CompCatSet, 1);
    // The swept volume is shown scaled by 1e6 and floored to a whole number; the polytropic
    // efficiency on the next line is floored to a tenth of a percent like the motor efficiency.
    EXPECT_EQ(screen.OutputValue[1].caption, formatNumber(std::floor(d.CompSweptVol * 1e6)));
    EXPECT_EQ(screen.OutputValue[2].caption, formatNumber(std::floor(d.CompPolyEff * 1000) / 10));
    EXPECT_EQ(d.CompHeatToSuction, 0.9);
    EXPECT_EQ(d.CatCompSpeed, 1446);
    EXPECT_EQ(d.CatCompClearance, 0.04);
    EXPECT_GT(d.Point.VolEff, 0.8);
    EXPECT_TRUE(design.held[0]);
    // Without another catalogue the duty and evaporating temperature stay inputs here.
    EXPECT_EQ(design.evap[0].text, "10");
}

TEST_F(CompressorCatalogueTest, MissingOrZeroFields) {
    CompressorCatalogueScreen screen(context, design);
    screen.open();
    screen.defaultData();
    // Clearing one required field makes setData refuse; the set flag stays 0 and the design is not
    // held.
    screen.InputTxt[14].text.clear();
    screen.setData();
    EXPECT_EQ(messages.last(), "Insufficient data: CHECK DATA");
    EXPECT_EQ(model.Design.CompCatSet, 0);
    EXPECT_FALSE(design.held[0]);

    // Zero or empty fields are replaced by estimates and written back, and setData then accepts
    // the data.
    screen.defaultData();
    screen.InputTxt[8].text = "0";
    screen.InputTxt[11].text.clear();
    screen.InputTxt[13].text = "0";
    screen.InputTxt[9].text.clear();  // estimated from the 5.33 kW motor
    screen.setData();
    EXPECT_EQ(screen.InputTxt[8].text, "4");
    EXPECT_EQ(screen.InputTxt[11].text, "95");
    EXPECT_EQ(screen.InputTxt[13].text, "90");
    EXPECT_EQ(screen.InputTxt[9].text, "84.6");
    EXPECT_EQ(model.Design.CompCatSet, 1);
}

TEST_F(CompressorCatalogueTest, ARatingPointTheModelCannotTakeIsRefused) {
    CompressorCatalogueScreen screen(context, design);
    screen.open();
    screen.defaultData();
    // A rating the model cannot take is refused after parsing; the flag stays 0 and no outputs are
    // shown.
    screen.InputTxt[3].text = "-20";  // condensing below evaporating
    screen.setData();
    EXPECT_EQ(messages.last(), "Compressor catalogue data out of range: Check data");
    EXPECT_EQ(model.Design.CompCatSet, 0);
    EXPECT_TRUE(screen.OutputValue[1].caption.empty());
}

TEST_F(CompressorCatalogueTest, TheDesignGetsItsOwnRefrigerantBackOnClose) {
    // The design uses R717 while the catalogue is rated with another refrigerant, so close must
    // put the design's own refrigerant back.
    model.Design.RefrigerantId = static_cast<int>(RefrigerantId::R717);
    selectRefrigerant(model);
    CompressorCatalogueScreen screen(context, design);
    screen.open();
    screen.defaultData();  // R404A
    screen.chooseRefrigerant(RefrigerantId::R22);
    EXPECT_EQ(screen.OutputValue[0].caption, "R22");
    // While the screen is open, the chosen refrigerant's code is written into the design's
    // refrigerant id, and setData then records it as the catalogue's refrigerant.
    EXPECT_EQ(model.Design.RefrigerantId, 7);
    screen.setData();
    EXPECT_EQ(model.Design.CatCompRefrigerant, 7);
    EXPECT_EQ(model.ActiveRefrigerant, &LoadRefrigerantData(RefrigerantId::R22));

    // Closing restores both the design's refrigerant id and its active refrigerant data, closes
    // the catalogue and re-enables the design screen.
    screen.close();
    EXPECT_EQ(model.Design.RefrigerantId, 4);
    EXPECT_EQ(model.ActiveRefrigerant, &LoadRefrigerantData(RefrigerantId::R717));
    EXPECT_FALSE(navigator.isOpen(ScreenId::CompressorCatalogue));
    EXPECT_TRUE(navigator.isEnabled(ScreenId::Design));
}

TEST_F(CompressorCatalogueTest, PreviousDataShowWhatWasSet) {
    CompressorCatalogueScreen screen(context, design);
    screen.open();
    screen.defaultData();
    // Copy of the default inputs, so that previousData can be compared field by field after redo
    // has cleared them.
    const auto typed = screen.InputTxt;
    screen.setData();
    screen.redo();
    EXPECT_TRUE(screen.InputTxt[0].text.empty());
    screen.previousData();
    for (std::size_t i = 0; i < typed.size(); ++i)
        EXPECT_EQ(screen.InputTxt[i].text, typed[i].text) << i;
    EXPECT_EQ(screen.OutputValue[0].caption, "R404A");

    // The maximum motor power lives only while the screen is open.
    screen.close();
    // After reopening, previousData still returns stored catalogue data such as field 0, but field
    // 1 is empty.
    screen.open();
    screen.previousData();
    EXPECT_TRUE(screen.InputTxt[1].text.empty());
    EXPECT_EQ(screen.InputTxt[0].text, "7.79");
}

TEST_F(CompressorCatalogueTest, ReDoGivesTheDesignItsDutyBack) {
    CompressorCatalogueScreen screen(context, design);
    // The design fields are remembered on open, before the condenser flag is set.
    screen.open();                // no catalogue in use: remembers "10" and "-5"
    // With the condenser catalogue also set, setting the compressor makes two catalogues, so the
    // duty and evaporating temperature become results.
    model.Design.CondCatSet = 1;  // the condenser catalogue is set meanwhile
    screen.defaultData();
    screen.setData();
    EXPECT_TRUE(design.evap[0].text.empty());
    EXPECT_EQ(design.evap[0].back, CatalogueResultColour);
    EXPECT_TRUE(design.evap[3].text.empty());

    // Caption set by hand so the test can see that redo resets it to the plain catalogue name.
    design.menu[0].caption = "Compressor cat-data set";
    screen.redo();
    EXPECT_EQ(model.Design.CompCatSet, 0);
    EXPECT_EQ(design.menu[0].caption, "Compressor");
    EXPECT_EQ(design.evap[0].text, "10");
    EXPECT_EQ(design.evap[3].text, "-5");
    EXPECT_EQ(design.evap[0].back, DesignInputColour);
    EXPECT_EQ(design.evap[3].back, DesignInputColour);
}

TEST_F(CompressorCatalogueTest, HelpOpensItsPage) {
    CompressorCatalogueScreen screen(context, design);
    screen.open();
    HelpScreen helpScreen{{model, messages, navigator}};
    screen.help(helpScreen);
    // Each catalogue sends the help screen to its own page; help opens over the catalogue and
    // disables it until help closes.
    EXPECT_EQ(navigator.HelpPage, 6);
    EXPECT_TRUE(navigator.isOpen(ScreenId::Help));
    EXPECT_FALSE(navigator.isEnabled(ScreenId::CompressorCatalogue));
}

// The catalogue writes the hydrocarbons and CO2 by their chemical names and every other
// refrigerant by its number, the blends among them; a code of no refrigerant has no name.
TEST(CatalogueRefrigerantName, ChemicalNamesForHydrocarbonsAndCO2NumbersForTheRest) {
    const struct {
        RefrigerantId id;
        std::string_view name;
    } cases[] = {{RefrigerantId::R600a, "Isobutane"}, {RefrigerantId::R744, "CO2"},
                 {RefrigerantId::R290, "Propane"},    {RefrigerantId::R1270, "Propylene"},
                 {RefrigerantId::R404A, "R404A"},     {RefrigerantId::R1234zeE, "R1234ze(E)"},
                 {RefrigerantId::R448A, "R448A"},     {RefrigerantId::R507A, "R507A"}};
    for (const auto& c : cases)
        EXPECT_EQ(catalogueRefrigerantName(c.id), c.name);
    // A code one past the refrigerant count names no refrigerant and gives an empty name.
    EXPECT_EQ(catalogueRefrigerantName(static_cast<RefrigerantId>(kRefrigerantCount + 1)), "");
}

using CondenserCatalogueTest = CatalogueScreens;

TEST_F(CondenserCatalogueTest, DefaultDataCalibrateTheCondenser) {
    ExchangerCatalogueScreen screen(context, design, condenserExchanger());
    screen.open();
    screen.defaultData();
    screen.setData();
    EXPECT_TRUE(messages.shown.empty());
    // Captions of the condenser's calibrated outputs as setData formats them from the default
    // data.
    EXPECT_EQ(screen.OutputLab[0].caption, "40");
    EXPECT_EQ(screen.OutputLab[1].caption, "0.61");
    EXPECT_EQ(screen.OutputLab[2].caption, "2.09");
    EXPECT_EQ(screen.OutputLab[3].caption, "0.119");
    const DesignData& d = model.Design;
    EXPECT_EQ(d.CondCatSet, 1);
    EXPECT_EQ(d.CatCondAirFlo, 1.82);
    // The dry volume typed as 8.7 is stored divided by 1000; the tolerance covers floating-point
    // rounding of that division.
    EXPECT_NEAR(d.CatCondDryVol, 0.0087, 1e-15);
    EXPECT_EQ(d.CatCondFanPctFlow, 0.3);
    EXPECT_EQ(d.CatCondFanMotorEffMax, 0.95);
    EXPECT_TRUE(design.held[2]);
    EXPECT_EQ(design.menu[2].caption, "Condenser cat-data set");
    // The condenser catalogue clears and recolours design condenser field 2 as a result, while
    // field 0 and the evaporator duty stay as typed.
    EXPECT_TRUE(design.cond[2].text.empty());
    EXPECT_EQ(design.cond[2].back, CatalogueResultColour);
    EXPECT_EQ(design.cond[0].text, "25");
    EXPECT_EQ(design.evap[0].text, "10");
}

TEST_F(CondenserCatalogueTest, ZeroFieldsTakeTheirValues) {
    ExchangerCatalogueScreen screen(context, design, condenserExchanger());
    screen.open();
    screen.defaultData();
    // Eight fields set to zero, each replaced on setData by the value at the same position in
    // expected.
    for (std::size_t i : {9u, 10u, 11u, 12u, 13u, 14u, 15u, 16u})
        screen.InputDatTxt[i].text = "0";
    screen.setData();
    const char* expected[] = {"60", "70", "40", "100", "1.25", "47.1", "1", "0"};
    std::size_t k = 0;
    for (std::size_t i : {9u, 10u, 11u, 12u, 13u, 14u, 15u, 16u})
        EXPECT_EQ(screen.InputDatTxt[i].text, expected[k++]) << i;
    // The estimated motor efficiency is kept as shown.
    EXPECT_NEAR(model.Design.CatCondFanMotorEffMax, 0.471, 1e-15);
}

TEST_F(CondenserCatalogueTest, MissingOrUnusableData) {
    ExchangerCatalogueScreen screen(context, design, condenserExchanger());
    screen.open();
    screen.defaultData();
    // An empty required field gives the insufficient-data message; a zero air flow, face size or
    // fan power on field 1 passes that check but is refused as out of range.
    screen.InputDatTxt[8].text.clear();
    screen.setData();
    EXPECT_EQ(messages.last(), "Insufficient data: CHECK DATA");
    screen.defaultData();
    screen.InputDatTxt[1].text = "0";
    screen.setData();
    EXPECT_EQ(messages.last(),
              "Condenser air flow, face size or fan power out of range: Check data");
    EXPECT_EQ(model.Design.CondCatSet, 0);
    EXPECT_FALSE(design.held[2]);
}

TEST_F(CondenserCatalogueTest, WithTheCompressorCatalogueTheDutyBecomesAResultAndReDoRestores) {
    ExchangerCatalogueScreen screen(context, design, condenserExchanger());
    screen.open();
    // Set after open, so the remembered design values are still the fixture's "10" and "-5".
    model.Design.CompCatSet = 1;
    screen.defaultData();
    screen.setData();
    EXPECT_TRUE(design.evap[0].text.empty());
    EXPECT_TRUE(design.evap[3].text.empty());
    EXPECT_EQ(design.evap[3].back, CatalogueResultColour);

    // Redo clears the flag, releases the hold, resets menu caption and colours, restores the
    // remembered evaporating temperature and empties the screen's inputs and outputs.
    screen.redo();
    EXPECT_EQ(model.Design.CondCatSet, 0);
    EXPECT_FALSE(design.held[2]);
    EXPECT_EQ(design.menu[2].caption, "Condenser");
    EXPECT_EQ(design.cond[2].back, DesignInputColour);
    EXPECT_EQ(design.evap[3].text, "-5");
    EXPECT_EQ(design.evap[3].back, DesignInputColour);
    EXPECT_TRUE(screen.InputDatTxt[0].text.empty());
    EXPECT_TRUE(screen.OutputLab[0].caption.empty());

    // previousData brings back the data that were stored before redo, including the default 60
    // that replaced no typed value.
    screen.previousData();
    EXPECT_EQ(screen.InputDatTxt[3].text, "8.7");
    EXPECT_EQ(screen.InputDatTxt[9].text, "60");

    HelpScreen helpScreen{{model, messages, navigator}};
    screen.help(helpScreen);
    EXPECT_EQ(navigator.HelpPage, 5);
}

using EvaporatorCatalogueTest = CatalogueScreens;

TEST_F(EvaporatorCatalogueTest, DefaultDataCalibrateTheEvaporator) {
    ExchangerCatalogueScreen screen(context, design, evaporatorExchanger());
    screen.open();
    screen.defaultData();
    screen.setData();
    EXPECT_TRUE(messages.shown.empty());
    // Expected captions, one per output label in order; the loop below relies on the array having
    // as many entries as OutputLab.
    const char* expected[] = {"-8", "0", "30", "5.2", "0.58", "50", "2.46", "0.225"};
    for (std::size_t i = 0; i < screen.OutputLab.size(); ++i)
        EXPECT_EQ(screen.OutputLab[i].caption, expected[i]) << i;
    const DesignData& d = model.Design;
    EXPECT_EQ(d.EvapCatSet, 1);
    EXPECT_EQ(d.EvapAirOnRH, 50);
    // The NTU coefficient is derived from the rating, so it is checked to within 5e-5 rather than
    // exactly.
    EXPECT_NEAR(d.EvapNTUCoef, -1.0912, 5e-5);
    EXPECT_EQ(d.CatEvapDefrostKW, 4.5);
    EXPECT_TRUE(design.held[1]);
    EXPECT_EQ(design.menu[1].caption, "Evaporator cat-data set");
    // With only the evaporator set, the catalogue writes its own duty and evaporating temperature
    // into the design fields and keeps them in the input colour.
    EXPECT_EQ(design.evap[1].text, "0");
    EXPECT_EQ(design.evap[0].text, "13.43");
    EXPECT_EQ(design.evap[3].text, "-8");
    EXPECT_EQ(design.evap[0].back, DesignInputColour);

    // Redo clears the set flag, releases the hold and restores the menu caption; previousData then
    // refills the stored inputs.
    screen.redo();
    EXPECT_EQ(d.EvapCatSet, 0);
    EXPECT_FALSE(design.held[1]);
    EXPECT_EQ(design.menu[1].caption, "Evaporator");
    screen.previousData();
    EXPECT_EQ(screen.InputDatTxt[4].text, "9.69");
    EXPECT_EQ(screen.InputDatTxt[13].text, "30");
}

TEST_F(EvaporatorCatalogueTest, RefusedRatingsLeaveTheDesignAlone) {
    const struct {
        std::size_t field;
        const char* text;
        const char* message;
    } cases[] = {
        {2, "7", "Missing data : Check data"},
        {2, "0", "Missing data : Check data"},
        {0, "22", "Evaporator heat rate is out of range: Check data"},  // effectiveness 0.96
        {9, "", "Insufficient data: Check data"},
    };
    for (const auto& c : cases) {
        // Each refusal is tried with the flag previously 0 and previously 1, to show that a
        // refused setData leaves the old flag untouched either way.
        for (bool setBefore : {false, true}) {
            model.Design.EvapCatSet = setBefore ? 1 : 0;
            // Cleared before each run, so any hold a refused setData made would show.
            design.held[1] = false;
            ExchangerCatalogueScreen screen(context, design, evaporatorExchanger());
            screen.open();
            screen.defaultData();
            screen.InputDatTxt[c.field].text = c.text;
            screen.setData();
            EXPECT_EQ(messages.last(), c.message);
            EXPECT_EQ(model.Design.EvapCatSet, setBefore ? 1 : 0) << c.message;
            EXPECT_FALSE(design.held[1]) << c.message;
            EXPECT_TRUE(screen.OutputLab[3].caption.empty()) << c.message;
            // Closed so that the next case opens a new screen over an enabled design screen.
            screen.close();
        }
    }
}

TEST_F(EvaporatorCatalogueTest, WithAnotherCatalogueTheDutyBecomesAResult) {
    model.Design.CompCatSet = 1;
    ExchangerCatalogueScreen screen(context, design, evaporatorExchanger());
    screen.open();
    screen.defaultData();
    screen.InputDatTxt[13].text = "0";
    screen.InputDatTxt[14].text.clear();
    screen.setData();
    EXPECT_EQ(screen.InputDatTxt[13].text, "40");
    EXPECT_EQ(screen.InputDatTxt[14].text, "100");
    EXPECT_TRUE(design.evap[0].text.empty());
    EXPECT_TRUE(design.evap[3].text.empty());
    EXPECT_EQ(design.evap[0].back, CatalogueResultColour);
    EXPECT_EQ(design.evap[1].text, "0");

    HelpScreen helpScreen{{model, messages, navigator}};
    screen.help(helpScreen);
    EXPECT_EQ(navigator.HelpPage, 3);
}

}  // namespace
}  // namespace tarrow::screens
