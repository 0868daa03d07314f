/*
 * Tests that turn catalogue ratings for a compressor, a condenser and an evaporator into
 * calibrated models, each through a call that returns an outcome with ok, message and result.
 * Passing tests check the calibrated figures against values fixed to a tolerance or truncated with
 * floorTo; failing tests change one field of a default rating and expect ok false with an exact
 * message. The compressor tests also show that the calibration takes a starting motor temperature
 * rise and an optional cap on passes, and that the result it returns can be fed back in as the
 * start of the next call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/design/catalogue_compressor.h"
#include "model/design/catalogue_condenser.h"
#include "model/design/catalogue_evaporator.h"
#include "model/properties/refrigerant_state.h"
#include "model/state/number_text.h"

namespace tarrow {
namespace {

// Every compressor test calibrates against the R404A coefficients.
const RefrigerantCoeffs& r404a() {
    return LoadRefrigerantData(RefrigerantId::R404A);
}

// The compressor catalogue screen's "Default data".
CompressorRating defaultCompressor() {
    return {7.79, 5.33, 3.69, -15, 40, 5, 0, 1446, 0.04, 0.95, 0.95, 0.9};
}

TEST(CompressorCatalogue, DefaultRatingPoint) {
    // The third argument is the starting motor temperature rise; 0 is the cold start.
    const auto outcome = calibrateCompressor(r404a(), defaultCompressor(), 0);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    const CompressorCalibration& c = outcome.result;
    EXPECT_NEAR(c.MotorLoad, 0.692, 5e-4);
    // floorTo truncates to the given number of decimals, so any load factor from 1.44 up to just
    // below 1.45 passes this exact compare.
    EXPECT_EQ(floorTo(c.MotorLF, 2), 1.44);
    // A sound reciprocating compressor: efficiencies between 0 and 1, a pressure ratio above 1.
    for (double eta : {c.IsenEff, c.PolyEff, c.VolEff, c.MotorEff, c.OvEff}) {
        EXPECT_GT(eta, 0.5);
        EXPECT_LT(eta, 1);
    }
    EXPECT_GT(c.Pdis / c.Psuc, 1);
    EXPECT_GT(c.SweptVol, 0);
    // The suction temperature is expected to exceed -15 + 5 by exactly the motor temperature rise
    // that the calibration settled on.
    EXPECT_NEAR(c.Tsuc, -15 + 5 + c.dTmotor, 1e-12);
}

TEST(CompressorCatalogue, AMotorAtFullLoadRunsAtItsMaximumEfficiency) {
    CompressorRating rating = defaultCompressor();
    // Rated maximum equal to absorbed power puts the motor at full load, so its efficiency is
    // expected to equal the 0.95 maximum in the default rating and its load factor to be exactly
    // 1.
    rating.Pmax = rating.Pel;
    const auto outcome = calibrateCompressor(r404a(), rating, 0);
    ASSERT_TRUE(outcome.ok);
    EXPECT_NEAR(outcome.result.MotorEff, 0.95, 1e-12);
    EXPECT_EQ(outcome.result.MotorLF, 1);
}

TEST(CompressorCatalogue, MotorHeatIterationIsBounded) {
    const auto first = calibrateCompressor(r404a(), defaultCompressor(), 0);
    ASSERT_TRUE(first.ok);
    // From 0 the first estimate of the motor heat is far off: one pass is not enough.
    const auto once = calibrateCompressor(r404a(), defaultCompressor(), 0, 1);
    EXPECT_FALSE(once.ok);
    EXPECT_EQ(once.message, "Compressor motor heat calculation did not converge: Check data");
    // Starting where the last calculation ended, one pass agrees and gives the same model.
    const auto again = calibrateCompressor(r404a(), defaultCompressor(), first.result.dTmotor, 1);
    ASSERT_TRUE(again.ok);
    // Exact equality, not a tolerance: a converged start must reproduce the same numbers bit for
    // bit.
    EXPECT_EQ(again.result.SweptVol, first.result.SweptVol);
    EXPECT_EQ(again.result.PolyEff, first.result.PolyEff);
}

TEST(CompressorCatalogue, NoMotorHeatToTheSuctionGasConverges) {
    CompressorRating rating = defaultCompressor();
    rating.HeatToSuction = 0;
    // With no motor heat reaching the suction gas, the rise is expected to be 0 whether the
    // iteration starts at 0 or at 5.
    for (double start : {0.0, 5.0}) {
        const auto outcome = calibrateCompressor(r404a(), rating, start);
        ASSERT_TRUE(outcome.ok) << start;
        EXPECT_EQ(outcome.result.dTmotor, 0);
        EXPECT_TRUE(std::isfinite(outcome.result.SweptVol));
    }
}

// Each case changes one field of a fresh default rating, so exactly one fault is present when the
// message is compared.
TEST(CompressorCatalogue, RatingsTheModelCannotTakeStop) {
    const struct {
        const char* what;
        void (*change)(CompressorRating&);
        const char* message;
    } cases[] = {
        {"condensing below evaporating", [](CompressorRating& r) { r.Tc = -20; },
         "Compressor catalogue data out of range: Check data"},
        {"no absorbed power", [](CompressorRating& r) { r.Pel = 0; },
         "Compressor catalogue data out of range: Check data"},
        {"no speed", [](CompressorRating& r) { r.Speed = 0; },
         "Compressor catalogue data out of range: Check data"},
        {"no capacity", [](CompressorRating& r) { r.Q = 0; },
         "Compressor catalogue data out of range: Check data"},
        {"supercritical condenser", [](CompressorRating& r) { r.Tc = 80; },
         "Refrigerant properties cannot be calculated at the condenser saturation temperature "
         "(80 degC): the saturation temperature is at or above the critical temperature of the "
         "refrigerant: Check data"},
    };
    // The message is compared in full, including the saturation temperature written into the
    // supercritical text.
    for (const auto& c : cases) {
        CompressorRating rating = defaultCompressor();
        c.change(rating);
        const auto outcome = calibrateCompressor(r404a(), rating, 0);
        EXPECT_FALSE(outcome.ok) << c.what;
        EXPECT_EQ(outcome.message, c.message) << c.what;
    }
}

TEST(CondenserCatalogue, DefaultRating) {
    // Positional initialiser; the same values are repeated at each use below.
    const auto outcome = calibrateCondenser({20, 1.82, 25, 0.622, 1.4, 0.38, 0.6, 0.95});
    ASSERT_TRUE(outcome.ok);
    const CondenserCalibration& c = outcome.result;
    EXPECT_NEAR(c.AirDensity, 1.1841, 5e-5);
    EXPECT_NEAR(c.AirMassFlo, 2.155, 5e-4);
    EXPECT_NEAR(c.AirTempRise, 9.23, 5e-3);
    // These compares truncate like the one above, so they hold for any value up to the next step
    // of the last decimal.
    EXPECT_EQ(floorTo(c.Eff, 2), 0.61);
    EXPECT_EQ(floorTo(c.FaceVel, 2), 2.09);
    EXPECT_EQ(floorTo(c.TcSat, 1), 40);
    EXPECT_EQ(floorTo(c.AirDP, 3), 0.119);
}

TEST(CondenserCatalogue, NoAirFlowFaceOrFanStops) {
    for (auto change :
         {+[](CondenserRating& r) { r.AirFlo = 0; }, +[](CondenserRating& r) { r.FaceWidth = 0; },
          +[](CondenserRating& r) { r.FaceHeight = 0; },
          +[](CondenserRating& r) { r.FanPwr = 0; }}) {
        // A fresh rating per change, so each zeroed field is the only fault.
        CondenserRating rating{20, 1.82, 25, 0.622, 1.4, 0.38, 0.6, 0.95};
        change(rating);
        const auto outcome = calibrateCondenser(rating);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message,
                  "Condenser air flow, face size or fan power out of range: Check data");
    }
}

EvaporatorRating defaultEvaporator() {
    // Positional initialiser shared by every evaporator test.
    return {13.43, 2.2, 2, 0.522, 1.711, 0.87, 0.6, 0.95};
}

TEST(EvaporatorCatalogue, DefaultRating) {
    const auto outcome = calibrateEvaporator(defaultEvaporator());
    ASSERT_TRUE(outcome.ok);
    const EvaporatorCalibration& c = outcome.result;
    // The calibration hands back its rating with these fixed temperatures filled in.
    EXPECT_EQ(c.Rating.AirOnT, 0);
    EXPECT_EQ(c.Rating.TeSat, -8);
    EXPECT_EQ(c.Rating.Tliq, 30);
    EXPECT_EQ(floorTo(c.Superheat, 1), 5.2);
    EXPECT_NEAR(c.AirDensity, 1.2925, 5e-5);
    EXPECT_NEAR(c.AirMassFlo, 2.844, 5e-4);
    EXPECT_NEAR(c.AirTempDrop, 4.70, 5e-3);
    EXPECT_EQ(floorTo(c.Eff, 2), 0.58);
    EXPECT_EQ(floorTo(c.FaceVel, 2), 2.46);
    EXPECT_EQ(floorTo(c.AirDP, 3), 0.225);
    EXPECT_NEAR(c.NTUCoef, -1.0912, 5e-5);
    // The coefficient gives back the effectiveness at the rated air flow.
    EXPECT_NEAR(evapEffAtAirFlow(c.NTUCoef, c.AirMassFlo), c.Eff, 1e-15);
    // Halving the air mass flow must raise the effectiveness, so the curve falls as flow rises.
    EXPECT_GT(evapEffAtAirFlow(c.NTUCoef, c.AirMassFlo / 2), c.Eff);
}

TEST(EvaporatorCatalogue, RatingConditions) {
    const struct {
        double condition;
        double superheat;
    } cases[] = {{1, 6.5}, {2, 5.2}, {3, 4.55}, {4, 3.9}, {5, 3.9}};
    for (const auto& c : cases) {
        EvaporatorRating rating = defaultEvaporator();
        rating.Condition = c.condition;
        rating.Q = 5;
        const auto outcome = calibrateEvaporator(rating);
        ASSERT_TRUE(outcome.ok) << c.condition;
        EXPECT_NEAR(outcome.result.Superheat, c.superheat, 1e-12) << c.condition;
    }
    // Only the whole values 1 to 5 are accepted; 0, 6, the fraction 2.5 and a negative value all
    // give the missing-data message.
    for (double condition : {0.0, 6.0, 2.5, -1.0}) {
        EvaporatorRating rating = defaultEvaporator();
        rating.Condition = condition;
        const auto outcome = calibrateEvaporator(rating);
        EXPECT_FALSE(outcome.ok) << condition;
        EXPECT_EQ(outcome.message, "Missing data : Check data");
    }
}

TEST(EvaporatorCatalogue, ADutyBeyondTheCoilIsRejected) {
    // Effectiveness 0.96: dTa = 0.96 * 8 K over the rated air mass flow.
    EvaporatorRating rating = defaultEvaporator();
    // Duty set so the coil would need an effectiveness of 0.96.
    rating.Q = 0.96 * 8 * 1.005 * 2.2 * (101325.0 / 287.0) / 273.15;
    const auto outcome = calibrateEvaporator(rating);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "Evaporator heat rate is out of range: Check data");

    // Same duty at 0.95, lowered by a relative 1e-12, passes; the refusal therefore lies between
    // 0.95 and 0.96.
    rating.Q = 0.95 * 8 * 1.005 * 2.2 * (101325.0 / 287.0) / 273.15 * (1 - 1e-12);
    EXPECT_TRUE(calibrateEvaporator(rating).ok);
}

TEST(EvaporatorCatalogue, NoFaceOrFanStops) {
    for (auto change :
         {+[](EvaporatorRating& r) { r.AirFlo = 0; }, +[](EvaporatorRating& r) { r.FaceWidth = 0; },
          +[](EvaporatorRating& r) { r.FanPwr = 0; }}) {
        EvaporatorRating rating = defaultEvaporator();
        change(rating);
        const auto outcome = calibrateEvaporator(rating);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message,
                  "Evaporator air flow, face size or fan power out of range: Check data");
    }
}

}  // namespace
}  // namespace tarrow
