// The catalogue screens used as a user uses them: the design screen opened with the Default data
// set, a catalogue screen opened from its "Catalogue" menu, the catalogue's default rating set and
// the screen closed, the design screen's timers left to run, then "Set data" on the design
// screen with the real design-point calculation.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/screens/design/design_screen.h"
#include "app/screens/recording_messages.h"
#include "model/state/model_state.h"
#include "model/state/number_text.h"

namespace tarrow::test {
namespace {

using screens::CatalogueResultColour;
using screens::DesignInputColour;
using screens::ScreenId;

class CatalogueDesignFlow : public ::testing::Test {
protected:
    ModelState state = freshSession();
    screens::RecordingMessages messages;
    screens::Navigator navigator;
    screens::DesignScreen screen{{state, messages, navigator}};

    CatalogueDesignFlow() {
        navigator.openTopLevel(ScreenId::Run);
        screen.open();
        screen.chooseDefault();
        // The "Catalogue" submenu opens under user-defined data only.
        screen.chooseUserDefined();
    }

    // One tick of every timer of the design screen that is running.
    void tickRunningTimers() {
        if (screen.HousekeepingTimer.enabled)
            screen.tickHousekeeping();
        if (screen.CompCatalogueTimer.enabled)
            screen.tickCompCatalogue();
        if (screen.DefaultDataTimer.enabled)
            screen.tickDefaultData();
        if (screen.EvapCatalogueTimer.enabled)
            screen.tickEvapCatalogue();
        if (screen.CondCatalogueTimer.enabled)
            screen.tickCondCatalogue();
    }

    // "Set data" on the design screen, which must calculate the design point with the messages
    // given.
    void setDesignData(const std::vector<std::string>& expectedMessages = {}) {
        ASSERT_TRUE(screen.setData()) << messages.last();
        EXPECT_EQ(messages.shown, expectedMessages);
        const DesignData& d = state.Design;
        EXPECT_EQ(d.DesignDone, 1);
        EXPECT_EQ(d.CompCatSet, 0);
        EXPECT_EQ(d.EvapCatSet, 0);
        EXPECT_EQ(d.CondCatSet, 0);
        EXPECT_FALSE(screen.CompCatalogueTimer.enabled || screen.EvapCatalogueTimer.enabled ||
                     screen.CondCatalogueTimer.enabled);
        for (const screens::Label& output : screen.OutPutLab)
            EXPECT_FALSE(output.caption.empty());
    }

    // The catalogue screen is the one the navigator has open; its "Close" hands back.
    void expectCatalogueOpen(ScreenId catalogue) {
        EXPECT_TRUE(navigator.isEnabled(catalogue));
        EXPECT_FALSE(navigator.isEnabled(ScreenId::Design));
    }
    void expectCatalogueClosed(ScreenId catalogue) {
        EXPECT_FALSE(navigator.isOpen(catalogue));
        EXPECT_TRUE(navigator.isEnabled(ScreenId::Design));
    }
};

TEST_F(CatalogueDesignFlow, CompressorCatalogueMakesTheDutyAResult) {
    screen.openCompressorCatalogue();
    screens::CompressorCatalogueScreen* catalogue = screen.compressorCatalogue();
    ASSERT_NE(catalogue, nullptr);
    expectCatalogueOpen(ScreenId::CompressorCatalogue);
    catalogue->defaultData();
    catalogue->setData();
    ASSERT_TRUE(messages.shown.empty()) << messages.last();
    EXPECT_EQ(catalogue->OutputValue[5].caption, "1.44");
    const std::string displacement = catalogue->OutputValue[1].caption;
    const std::string polytropic = catalogue->OutputValue[2].caption;
    catalogue->close();
    expectCatalogueClosed(ScreenId::CompressorCatalogue);
    EXPECT_EQ(screen.compressorCatalogue(), nullptr);

    tickRunningTimers();
    const char* copied[] = {"1446", "100", "4", polytropic.c_str(), "95", "95", "1.44", "90"};
    for (std::size_t i = 0; i < screen.CompDatTxt.size(); ++i)
        EXPECT_EQ(screen.CompDatTxt[i].text, copied[i]) << i;
    EXPECT_EQ(screen.OutPutLab[2].caption, displacement);
    EXPECT_EQ(screen.CompressorMenu.caption, "Compressor cat-data set");
    EXPECT_TRUE(screen.EvapDatTxt[0].isEmpty());
    EXPECT_EQ(screen.EvapDatTxt[0].back, CatalogueResultColour);

    const double sweptVol = state.Design.CompSweptVol;
    setDesignData();
    const DesignData& d = state.Design;
    // The catalogue compressor at the design's -5/40 degC pumps more than at its own -15/40 degC
    // rating: the duty found is above both that rating and the Default set's 10 kW.
    EXPECT_GT(d.EvapDuty, 10);
    EXPECT_EQ(screen.EvapDatTxt[0].text, formatNumber(floorTo(d.EvapDuty, 2)));
    EXPECT_EQ(screen.EvapDatTxt[0].back, DesignInputColour);
    EXPECT_EQ(d.TeSatDesign, -5);
    // Calibrated with the swept volume in the whole cm3 that the screen shows.
    EXPECT_EQ(d.CompSweptVol.number(), floorTo(sweptVol * 1e6, 0) / 1e6);
    EXPECT_EQ(screen.OutPutLab[2].caption, displacement);
    EXPECT_EQ(d.CompSpeedRpm, 1446);
    EXPECT_NEAR(d.Point.COP, d.EvapDuty / d.Point.CompPwr, 1e-12);
    EXPECT_EQ(screen.CompressorMenu.caption, "Compressor");
}

TEST_F(CatalogueDesignFlow, CondenserCatalogueMakesTheCondensingTemperatureAResult) {
    screen.openCondenserCatalogue();
    screens::ExchangerCatalogueScreen* catalogue = screen.condenserCatalogue();
    ASSERT_NE(catalogue, nullptr);
    expectCatalogueOpen(ScreenId::CondenserCatalogue);
    catalogue->defaultData();
    catalogue->setData();
    ASSERT_TRUE(messages.shown.empty()) << messages.last();
    const char* calculated[] = {"40", "0.61", "2.09", "0.119"};
    for (std::size_t i = 0; i < catalogue->OutputLab.size(); ++i)
        EXPECT_EQ(catalogue->OutputLab[i].caption, calculated[i]) << i;
    EXPECT_EQ(screen.CondenserMenu.caption, "Condenser cat-data set");
    EXPECT_TRUE(screen.CondDatTxt[2].isEmpty());
    EXPECT_EQ(screen.CondDatTxt[2].back, CatalogueResultColour);
    EXPECT_EQ(screen.CondDatTxt[0].text, "25");
    EXPECT_EQ(screen.EvapDatTxt[0].text, "10");  // no other catalogue: the duty stays
    catalogue->close();
    expectCatalogueClosed(ScreenId::CondenserCatalogue);

    tickRunningTimers();
    const char* copied[] = {"25", "2.09", "",   "0.61", "0",  "0.119", "1",
                            "60", "70",   "30", "1.25", "95", "45",    "8.7"};
    for (std::size_t i = 0; i < screen.CondDatTxt.size(); ++i)
        EXPECT_EQ(screen.CondDatTxt[i].text, copied[i]) << i;

    setDesignData();
    const DesignData& d = state.Design;
    const DesignPoint& p = d.Point;
    EXPECT_EQ(p.CondAirVolFlo, 1.82);
    EXPECT_EQ(screen.OutPutLab[11].caption, "1820");
    EXPECT_GT(d.TcSatDesign, 30);
    EXPECT_LT(d.TcSatDesign, 40);
    EXPECT_NEAR(p.Qcond, (d.TcSatDesign - 25) * d.CondEff * 1.005 * p.CondAirFlo, 0.01);
    EXPECT_EQ(screen.CondDatTxt[2].text, formatNumber(floorTo(d.TcSatDesign, 1)));
    EXPECT_EQ(screen.CondDatTxt[2].back, DesignInputColour);
    EXPECT_EQ(d.EvapDuty, 10);
}

TEST_F(CatalogueDesignFlow, EvaporatorCatalogueGivesTheDutyAndTheRatingTemperatures) {
    screen.openEvaporatorCatalogue();
    screens::ExchangerCatalogueScreen* catalogue = screen.evaporatorCatalogue();
    ASSERT_NE(catalogue, nullptr);
    expectCatalogueOpen(ScreenId::EvaporatorCatalogue);
    catalogue->defaultData();
    catalogue->setData();
    ASSERT_TRUE(messages.shown.empty()) << messages.last();
    const char* calculated[] = {"-8", "0", "30", "5.2", "0.58", "50", "2.46", "0.225"};
    for (std::size_t i = 0; i < catalogue->OutputLab.size(); ++i)
        EXPECT_EQ(catalogue->OutputLab[i].caption, calculated[i]) << i;
    EXPECT_NEAR(state.Design.EvapNTUCoef, -1.0912, 5e-5);
    EXPECT_EQ(screen.EvaporatorMenu.caption, "Evaporator cat-data set");
    catalogue->close();
    expectCatalogueClosed(ScreenId::EvaporatorCatalogue);

    tickRunningTimers();
    EXPECT_EQ(screen.EvapDatTxt[0].text, "13.43");
    EXPECT_EQ(screen.EvapDatTxt[1].text, "0");
    EXPECT_EQ(screen.EvapDatTxt[2].text, "50");
    EXPECT_EQ(screen.EvapDatTxt[3].text, "-8");
    EXPECT_EQ(screen.EvapDatTxt[4].text, "0.58");
    EXPECT_EQ(screen.EvapDatTxt[5].text, "5.2");
    EXPECT_EQ(screen.EvapDatTxt[7].text, "0.225");
    EXPECT_EQ(screen.EvapDatTxt[8].text, "2.46");
    EXPECT_EQ(screen.EvapDatTxt[19].text, "9.6");
    EXPECT_EQ(screen.DefrostHeaterTxt.text, "4.5");

    // The rating's fan pressure is above the range the design screen accepts for an evaporator:
    // its check replaces it, as it replaces any value typed there.
    setDesignData({"Evaporator air-side pressure loss out of range: Default value set"});
    EXPECT_EQ(screen.EvapDatTxt[7].text, "0.15");
    const DesignData& d = state.Design;
    EXPECT_EQ(d.EvapDuty, 13.43);
    EXPECT_EQ(d.TeSatDesign, -8);
    EXPECT_EQ(d.EvapAirOnT, 0);
    // The air flow comes back from the duty at the rating's temperatures, with the
    // effectiveness as the field shows it (0.58 of the rating's 0.587).
    EXPECT_EQ(d.EvapEff, 0.58);
    const double rho = (101325.0 / 287.0) / 273.15;
    EXPECT_NEAR(d.Point.EvapAirVolFlo, 13.43 / (8 * 0.58 * 1.005 * rho), 1e-9);
}

TEST_F(CatalogueDesignFlow, EvaporatorAndCompressorCataloguesFindTheEvaporatingTemperature) {
    screen.openEvaporatorCatalogue();
    screen.evaporatorCatalogue()->defaultData();
    screen.evaporatorCatalogue()->setData();
    screen.evaporatorCatalogue()->close();
    tickRunningTimers();

    screen.openCompressorCatalogue();
    screens::CompressorCatalogueScreen* compressor = screen.compressorCatalogue();
    ASSERT_NE(compressor, nullptr);
    compressor->defaultData();
    compressor->setData();
    // With the evaporator also rated, the duty and the evaporating temperature become results.
    for (std::size_t i : {0u, 3u}) {
        EXPECT_TRUE(screen.EvapDatTxt[i].isEmpty()) << i;
        EXPECT_EQ(screen.EvapDatTxt[i].back, CatalogueResultColour) << i;
    }
    compressor->close();
    tickRunningTimers();

    setDesignData({"Evaporator air-side pressure loss out of range: Default value set"});
    const DesignData& d = state.Design;
    EXPECT_LT(d.TeSatDesign, d.EvapAirOnT - 1);
    EXPECT_EQ(screen.EvapDatTxt[3].text, formatNumber(floorTo(d.TeSatDesign, 1)));
    EXPECT_EQ(screen.EvapDatTxt[0].text, formatNumber(floorTo(d.EvapDuty, 2)));
    EXPECT_EQ(screen.EvapDatTxt[3].back, DesignInputColour);
}

TEST_F(CatalogueDesignFlow, AnOpenCatalogueScreenIsNotOpenedAgain) {
    screen.openCondenserCatalogue();
    screens::ExchangerCatalogueScreen* first = screen.condenserCatalogue();
    first->InputDatTxt[0].text = "20";
    screen.openCondenserCatalogue();
    EXPECT_EQ(screen.condenserCatalogue(), first);
    EXPECT_EQ(first->InputDatTxt[0].text, "20");
    first->close();
    // Opened again, it starts empty.
    screen.openCondenserCatalogue();
    EXPECT_TRUE(screen.condenserCatalogue()->InputDatTxt[0].isEmpty());
}

}  // namespace
}  // namespace tarrow::test
