#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/screens/design/design_screen.h"
#include "app/screens/navigator.h"
#include "app/screens/recording_messages.h"
#include "model/state/model_state.h"

namespace tarrow::test {

// The design screen opened from the run-time screen of a fresh session, with a stand-in for the
// design-point calculation: it records the model state it was given and reports the outcome
// set in `outcome`. On success it does what the calculation leaves behind for the screen: a
// design point with a few known results, DesignDone set and the catalogue flags cleared.
class DesignScreenTest : public ::testing::Test {
protected:
    ModelState state = freshSession();
    screens::RecordingMessages messages;
    screens::Navigator navigator;
    int calculations = 0;
    std::optional<ModelState> atCalculation;  // the state the calculation was given, last call
    DesignCalcOutcome outcome;

    // The stand-in for the design-point calculation.
    screens::DesignCalculation fakeCalculation() {
        return [this](ModelState& s) {
            ++calculations;
            atCalculation = s;
            if (outcome.ok)
                leaveResults(s);
            return outcome;
        };
    }

    screens::DesignScreen screen{{state, messages, navigator}, fakeCalculation()};

    DesignScreenTest() { navigator.openTopLevel(screens::ScreenId::Run); }

    static void leaveResults(ModelState& s) {
        DesignData& d = s.Design;
        DesignPoint& p = d.Point;
        p.CompPwr = 2.345;
        p.CompOvEff = 0.6789;
        d.CompSweptVol = 123.9e-6;
        p.PcompSuc = 400.7;
        p.PcompDis = 1850.2;
        p.EvapFanPwr = 0.156;
        p.EvapAirVolFlo = 1.2345;
        p.PevapIn = 430.9;
        p.PevapOut = 410.1;
        p.CondFanPwr = 0.219;
        p.CondAirVolFlo = 2.5;
        p.Qcond = 12.96;
        p.PcondIn = 1840.5;
        p.PcondOut = 1810.4;
        p.COP = 4.2667;
        d.DesignDone = 1;
        d.CompCatSet = 0;
        d.EvapCatSet = 0;
        d.CondCatSet = 0;
    }

    // Opens the screen and chooses the Default data set at a duty.
    static void openWithDefault(screens::DesignScreen& s, const std::string& duty) {
        s.open();
        s.EvapDatTxt[0].text = duty;
        s.chooseDefault();
    }
    void openWithDefault(const std::string& duty = "10") { openWithDefault(screen, duty); }

    // The Default data set, then "User defined" so that the fields can be changed freely.
    static void openWithUserData(screens::DesignScreen& s, const std::string& duty) {
        openWithDefault(s, duty);
        s.chooseUserDefined();
    }
    void openWithUserData(const std::string& duty = "10") { openWithUserData(screen, duty); }
};

}  // namespace tarrow::test
