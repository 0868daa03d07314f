// Option values are read strictly: a value that is not what the option takes is refused with a
// message naming the option and showing the value, before the command does anything; numbers in
// messages are written in their short form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_process.h"
#include "tests/example_setups.h"
#include "tests/screens/working_folder.h"

namespace tarrow {
namespace {

using test::example;
using test::runCliProcess;

// Adds nothing to InWorkingFolder, so each test gets only that fixture's set-up and tear-down.
class CliStrictOptions : public test::InWorkingFolder {};

TEST_F(CliStrictOptions, ValuesThatAreNotWhatTheOptionTakesAreRefused) {
    const std::string setup = example("default.txt");
    // Each case pairs arguments with a piece of the expected error text. The first case of a group
    // gives the whole message; later ones give only the quoted value, which find matches anywhere
    // in the error text.
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"run", setup, "--rec", "0"},
         "--rec: must be a recording interval in whole seconds from "
         "1 to 316224000, not '0'"},
        {{"run", setup, "--rec", "abc"}, "not 'abc'"},
        {{"run", setup, "--rec", "0.001"}, "not '0.001'"},
        {{"run", setup, "--rec", "60.5"}, "not '60.5'"},
        {{"run", setup, "--rec", "-60"}, "not '-60'"},
        {{"run", setup, "--start", "a:b"},
         "--start: must be a time of day HH:MM from 00:00 to 24:00, not 'a:b'"},
        {{"run", setup, "--start", "9"}, "not '9'"},
        {{"run", setup, "--start", "24:01"}, "not '24:01'"},
        {{"run", setup, "--start", "8:60"}, "not '8:60'"},
        {{"run", setup, "--start", "8:00:00"}, "not '8:00:00'"},
        {{"run", setup, "--end", "0:25:00"},
         "--end: must be a model time D:HH:MM (day 0 to 3660, time of day 00:00 to 24:00), not "
         "'0:25:00'"},
        {{"run", setup, "--end", "3661:00:00"}, "not '3661:00:00'"},
        {{"run", setup, "--end", "1:8"}, "not '1:8'"},
        {{"run", setup, "--end", "0:8:1x"}, "not '0:8:1x'"},
        {{"run", setup, "--end", "-1:8:00"}, "not '-1:8:00'"},
        {{"run", setup, "--until", "core=nan"},
         "--until takes surface=T, core=T or mean=T (T in degC), not 'core=nan'"},
        {{"run", setup, "--until", "core=inf"}, "not 'core=inf'"},
        {{"run", setup, "--until", "core=-inf"}, "not 'core=-inf'"},
        {{"run", setup, "--until", "mean=infinity"}, "not 'mean=infinity'"},
        {{"run", setup, "--until", "surface=0x10"}, "not 'surface=0x10'"},
        {{"run", setup, "--until", "surface=1e400"}, "not 'surface=1e400'"},
        {{"props", "--refrigerant", "R22", "--tsat", "0", "--tvap", "1e308"},
         "--tvap: must be a temperature in degC from -100 to 200, not '1e308'"},
        {{"props", "--refrigerant", "R22", "--tsat", "1e308"}, "--tsat: must be a temperature"},
        {{"props", "--refrigerant", "R22", "--tsat", "0x10"}, "not '0x10'"},
        {{"props", "--refrigerant", "R22", "--tsat", "nan"}, "not 'nan'"},
        {{"props", "--refrigerant", "R22", "--tsat", "inf"}, "not 'inf'"},
        {{"air", "--tdb", "20", "--rh", "nan"},
         "--rh: must be the relative humidity as a fraction from 0 to 1, not 'nan'"},
        {{"air", "--tdb", "1e400", "--rh", "0.5"}, "not '1e400'"},
        {{"satair", "--t", "-1e308"}, "not '-1e308'"},
        {{"design", "--default", "--duty", "inf"}, "--duty: must be a number in decimal notation"},
        {{"food", "--air-temp", "nan", "--htc", "15", "--duration", "10"}, "--air-temp"},
        {{"food", "--air-temp", "0", "--htc", "0x1p4", "--duration", "10"}, "--htc"},
    };
    for (const auto& c : cases) {
        // Labels any failure with the command and its last argument, e.g. "run 0" for the first
        // case.
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments.back());
        const test::CliOutcome outcome = runCliProcess(c.arguments);
        // Status 1 with empty standard output shows the value was refused before the command ran.
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.output, "");
        EXPECT_NE(outcome.error.find(c.message), std::string::npos) << outcome.error;
    }
}

// Values a user means are taken as written: times with or without leading zeros, the end of a
// day as 24:00, a sign before a number.
TEST_F(CliStrictOptions, ValuesAUserMeansAreTaken) {
    const std::string setup = example("default.txt");
    // "24:00" as a start with end "1:00:00", and "0:24:00" as an end, show that the end of a day
    // is taken as both a start and an end time.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"run", setup, "--start", "08:00", "--end", "0:08:02", "--rec", "60"},
             {"run", setup, "--start", "23:59", "--end", "0:24:00"},
             {"run", setup, "--start", "24:00", "--end", "1:00:00"},
             {"props", "--refrigerant", "R22", "--tsat", "+0", "--tvap", "1.5e1"},
             {"air", "--tdb", "-5", "--rh", ".5"},
         }) {
        SCOPED_TRACE(arguments.back());
        // The second runCliProcess call only supplies the error text for the failure message;
        // gtest evaluates streamed operands only when the check fails.
        EXPECT_EQ(runCliProcess(arguments).status, 0) << runCliProcess(arguments).error;
    }
}

// A number in a message is written in its short form.
TEST_F(CliStrictOptions, NumbersInMessagesAreShort) {
    // 98.7 is a valid temperature for --tsat, so the refusal comes from the refrigerant model
    // rather than the option parser.
    const test::CliOutcome outcome =
        runCliProcess({"props", "--refrigerant", "R22", "--tsat", "98.7"});
    EXPECT_EQ(outcome.status, 1);
    // The whole error text is compared, so 98.7 must appear as given, not padded as 98.700000.
    EXPECT_EQ(outcome.error,
              "tarrow-cli: R22 at Tsat 98.7 degC: the saturation temperature is at or above the "
              "critical temperature of the refrigerant\n");
}

}  // namespace
}  // namespace tarrow
