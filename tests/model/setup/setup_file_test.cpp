/*
 * Tests the round trip of a set-up file. setupSlots maps each 1-based line to a field of a
 * ModelState. collectSetupValues renders those fields as line texts, and setupFileText joins them
 * with CRLF and a trailing comment. readSetupFile or readSetupText splits the text back into
 * values, and applySetupValues writes them into a state; a refused value leaves the state,
 * including RecalcOnLoad, as it was. The fixture gives each test its own temporary folder, removed
 * on teardown, and the title-list helpers are checked at the end.
 */
#include "model/setup/setup_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/properties/refrigerant_state.h"
#include "model/state/number_text.h"

namespace tarrow {
namespace {

namespace fs = std::filesystem;

// The expected texts show the encoding: a leading space where a minus would go, one trailing
// space, and no exponent even for 1e21. 0.1 + 0.2 keeps all 17 significant digits, so the text
// reads back to the same double. Negative zero writes as " 0 ".
TEST(SetupNumber, PlainDecimalWithItsSpaces) {
    const struct {
        double number;
        const char* text;
    } cases[] = {
        {95, " 95 "},
        {-10, "-10 "},
        {0, " 0 "},
        {-0.0, " 0 "},
        {0.5, " 0.5 "},
        {-10.6, "-10.6 "},
        {2.5e-5, " 0.000025 "},
        {1e21, " 1000000000000000000000 "},
        {0.1 + 0.2, " 0.30000000000000004 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeSetupNumber(c.number), c.text) << c.number;
        // For the -0.0 case the check still passes, since leadingNumber(" 0 ") gives 0 and 0
        // compares equal to -0.0.
        EXPECT_EQ(leadingNumber(encodeSetupNumber(c.number)), c.number);
    }
}

// slots is indexed by line number from 1 to kSetupLineCount. Every line must point at a numeric
// value or a text, except the racking-type line, which holds neither.
TEST(SetupLines, EveryLineHoldsOneField) {
    ModelState state = freshSession();
    const SetupSlots slots = setupSlots(state);
    for (std::size_t line = 1; line <= kSetupLineCount; ++line) {
        const SetupSlot& slot = slots[line];
        const bool holdsField = slot.value != nullptr || slot.text != nullptr;
        EXPECT_EQ(holdsField, line != setup_line::RackingType) << "line " << line;
    }
    // Pinning the last line and a few in between to their fields makes any reordering of the slot
    // table fail here.
    EXPECT_EQ(slots[kSetupLineCount].value, &state.Design.Controls.EvapFanWhenThermoOff);
    EXPECT_EQ(slots[94].value, &state.Design.RefrigerantId);
    EXPECT_EQ(slots[132].value, &state.Store.AddPeople2);
    EXPECT_EQ(slots[157].value, &state.Run.TprodCore[1]);
    EXPECT_EQ(slots[180].value, &state.Settings.TstoreStart);
}

// setupLineOf must invert the slot table: every name is non-empty and maps back to its own line,
// which also proves the names are unique.
TEST(SetupLines, EveryLineIsFoundByItsFieldName) {
    ModelState state = freshSession();
    const SetupSlots slots = setupSlots(state);
    for (std::size_t line = 1; line <= kSetupLineCount; ++line) {
        ASSERT_FALSE(slots[line].name.empty()) << "line " << line;
        EXPECT_EQ(setupLineOf(slots[line].name), line) << slots[line].name << " is not unique";
    }
    const std::pair<const char*, std::size_t> named[] = {
        {"EvapDuty", 1},           {"ThermoUpper", 65},           {"RefrigerantId", 94},
        {"SuctionLine.Len", 46},   {"HotGasLine.Ins", 57},        {"WallA.SurfMode", 95},
        {"Ceiling.TsurfMin", 109}, {"RackingType", 120},          {"FoodProduct", 152},
        {"TprodCore", 157},        {"EvapFanWhenThermoOff", 184},
    };
    for (const auto& [name, line] : named)
        EXPECT_EQ(setupLineOf(name), line) << name;
    // Lookup is exact, so a different case, a prefix of a dotted name ("SuctionLine"), a qualified
    // name or a mere prefix of a field ("Tstore") all give no line.
    for (const char* unknown : {"", "Evapduty", "SuctionLine", "d.EvapDuty", "Tstore"})
        EXPECT_FALSE(setupLineOf(unknown).has_value()) << unknown;
}

TEST(SetupCollect, EachValueInItsEncoding) {
    ModelState state = freshSession();
    DesignData& d = state.Design;
    d.EvapDuty = Value::typed("10");
    d.EvapAirOnT = Value::typed(" 10.0 degC");  // a typed text is written as typed
    d.EvapFanAeroEffMax = 0.6;
    d.CompClearance = 0.07;  // whose percentage multiplies out as 7.000000000000001
    d.EvapDryVol = 0.01;
    d.CondHiCutOut = 67;
    d.EvapLoCutOut = -40;
    d.Controls.ThermoMode = 3;
    state.Store.SurfaceTemp[kWallA].SurfMode = "track OAT";
    state.Food.FoodProduct[1] = "Pie Filling";
    state.Settings.RHstoreStart = 0.8;
    state.Weather.OATrh = 0.4;

    const SetupLineTexts lines = collectSetupValues(state);
    EXPECT_EQ(lines[1 - 1], "10");
    EXPECT_EQ(lines[2 - 1], " 10.0 degC");
    EXPECT_EQ(lines[3 - 1], "");  // never given
    EXPECT_EQ(lines[10 - 1], " 60 ");
    EXPECT_EQ(lines[37 - 1], " 7 ");
    EXPECT_EQ(lines[20 - 1], " 10 ");
    EXPECT_EQ(lines[59 - 1], " 67 ");
    EXPECT_EQ(lines[60 - 1], "-40 ");
    EXPECT_EQ(lines[61 - 1], " 3 ");
    EXPECT_EQ(lines[95 - 1], "track OAT");
    EXPECT_EQ(lines[120 - 1], " 1 ");
    EXPECT_EQ(lines[152 - 1], "Pie Filling");
    EXPECT_EQ(lines[167 - 1], " 0.4 ");  // the outdoor humidity stays a fraction
    EXPECT_EQ(lines[179 - 1], " 80 ");
    EXPECT_EQ(lines[181 - 1], " 0 ");
}

TEST(SetupCollect, LineOneHoldsTheSweptVolumeWithTheCompressorCatalogue) {
    ModelState state = freshSession();
    state.Design.EvapDuty = 7.5;
    state.Design.CompSweptVol = 2.5e-5;
    EXPECT_EQ(collectSetupValues(state)[0], " 7.5 ");
    state.Design.CompCatSet = 1;
    EXPECT_EQ(collectSetupValues(state)[0], " 0.000025 ");
}

TEST(SetupCollect, ACommaOrLineBreakCannotBeSaved) {
    ModelState state = freshSession();
    EXPECT_EQ(firstUnsavableLine(collectSetupValues(state)), std::nullopt);
    state.Food.FoodProduct[1] = "Pie, filling";
    state.Store.UWall = Value::typed("0,227");
    EXPECT_EQ(firstUnsavableLine(collectSetupValues(state)), 113u);
    state.Store.UWall = Value::typed("0.227\n");
    EXPECT_EQ(firstUnsavableLine(collectSetupValues(state)), 113u);
    state.Store.UWall = 0.227;
    EXPECT_EQ(firstUnsavableLine(collectSetupValues(state)), 152u);
}

// Each value ends in CRLF and the comment follows the last value, its LF and CRLF breaks both
// ending as CRLF and its last line gaining one. " 95 \r\n" plus "x\r\n" is 9 characters. The final
// 31 are 3 for the last value and 13 + 8 + 7 for the comment lines.
TEST(SetupFileText, LinesEndInCrLfAndTheCommentFollows) {
    SetupLineTexts lines;
    lines.fill("x");
    lines[0] = " 95 ";
    const std::string text = setupFileText(lines, "first, line\nsecond\r\nthird");
    EXPECT_EQ(text.substr(0, 9), " 95 \r\nx\r\n");
    EXPECT_EQ(text.substr(text.size() - 31), "x\r\nfirst, line\r\nsecond\r\nthird\r\n");
}

// splitSetupValues breaks at CR, LF or CRLF and at commas, trims spaces round each value and
// records the 1-based line it came from. A trailing comma gives an empty value on the same line,
// an empty text gives no values, and a lone CRLF gives one empty value.
TEST(SetupSplit, ValuesAtLineEndsAndCommasTrimmed) {
    const struct {
        const char* text;
        std::vector<std::string> values;
        std::vector<std::size_t> lines;
    } cases[] = {
        {" 95 \r\n-10 \r\n", {"95", "-10"}, {1, 2}},
        {"a\r\n\r\nb", {"a", "", "b"}, {1, 2, 3}},
        {"first, line\r\nsecond\r\n", {"first", "line", "second"}, {1, 1, 2}},
        {"a,\r\n", {"a", ""}, {1, 1}},
        {"a\nb\rc", {"a", "b", "c"}, {1, 2, 3}},
        {"", {}, {}},
        {"\r\n", {""}, {1}},
    };
    for (const auto& c : cases) {
        const std::vector<SetupValue> values = splitSetupValues(c.text);
        std::vector<std::string> texts;
        std::vector<std::size_t> lines;
        for (const SetupValue& v : values) {
            texts.push_back(v.text);
            lines.push_back(v.line);
        }
        EXPECT_EQ(texts, c.values) << c.text;
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

// A number start takes optional leading space and a sign, then needs a digit before or after a
// point; trailing text is allowed ("7abc"). A bare sign, a bare point, a bare exponent or a
// leading letter is refused.
TEST(SetupNumberStart, AsAFieldIsRead) {
    for (const char* yes : {"1", " -2.5", "+3", ".5", "-.5e3", "7abc"})
        EXPECT_TRUE(startsWithNumber(yes)) << yes;
    for (const char* no : {"", "abc", "-", ".", "-.", "e5", "R404A"})
        EXPECT_FALSE(startsWithNumber(no)) << no;
}

// Titles become file names, so path separators, any ".." sequence and commas are refused while a
// single dot inside a name is allowed; setupFileName appends ".txt".
TEST(SetupTitle, OnlyPlainNamesInTheWorkingDirectory) {
    for (const char* ok : {"store 1", "R404A-plant", "a.b", "x"})
        EXPECT_TRUE(isPlainSetupTitle(ok)) << ok;
    for (const char* refused : {"../up", "dir/name", "dir\\name", "..", "a..b", "a,b", "/abs"})
        EXPECT_FALSE(isPlainSetupTitle(refused)) << refused;
    EXPECT_EQ(setupFileName("plant"), "plant.txt");
}

// A set-up file's values in a temporary folder.
class SetupFileTest : public ::testing::Test {
protected:
    // Joining the run's random seed and the test name keeps each test, and runs with different
    // seeds, out of each other's files.
    fs::path dir =
        fs::temp_directory_path() /
        ("tarrow_setup_file_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());

    SetupFileTest() { fs::create_directories(dir); }
    ~SetupFileTest() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    // Binary mode writes the text byte for byte, so CRLF line ends reach the file exactly as
    // setupFileText built them.
    void writeText(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
    }

    // A file of 184 values, each written by `valueOf(line)`, and a comment.
    static std::string fileText(const std::function<std::string(std::size_t)>& valueOf,
                                const std::string& comment = "note") {
        // lines is indexed from 0 while valueOf receives the 1-based line number.
        SetupLineTexts lines;
        for (std::size_t line = 1; line <= kSetupLineCount; ++line)
            lines[line - 1] = valueOf(line);
        return setupFileText(lines, comment);
    }
};

// The second argument is the display name used in messages, separate from the path opened; each
// message ends in ": Check data".
TEST_F(SetupFileTest, AMissingFileIsNamed) {
    const SetupReadResult read = readSetupFile(path("none.txt"), "none.txt");
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.message, "Set-up file \"none.txt\" cannot be opened: Check data");
}

// Reading needs kSetupReadCount values, 185, because the comment's first value counts after the
// 184 lines. The message gives the line where the text ends and how many values it found.
TEST_F(SetupFileTest, AShortFileNamesWhereItEnds) {
    SetupLineTexts lines;
    lines.fill(" 1 ");
    std::string text = setupFileText(lines, "note");
    // Without its comment line the file holds 184 values.
    text.resize(text.size() - std::string("note\r\n").size());
    writeText("short.txt", text);
    const SetupReadResult read = readSetupFile(path("short.txt"), "short.txt");
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.message,
              "Set-up file \"short.txt\" ends at line 184 with 184 of its 185 values: Check data");
}

// The comment splits at its comma, so the 185th value is "Cold" and nothing after it appears in
// values.
TEST_F(SetupFileTest, TheCommentGivesItsFirstValue) {
    writeText("c.txt", fileText([](std::size_t) { return " 1 "; }, "Cold, dry\nsecond line"));
    const SetupReadResult read = readSetupFile(path("c.txt"), "c.txt");
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.values.size(), kSetupReadCount);
    EXPECT_EQ(read.values.back().text, "Cold");
}

TEST_F(SetupFileTest, TextWhereANumberMustBeRefusesTheFileAndChangesNothing) {
    // Line 10 is a percentage; a text on a typed-number line (line 2) is read as typed.
    writeText("bad.txt", fileText([](std::size_t line) {
                  return line == 10 ? std::string("sixty") : line == 2 ? "warm" : " 1 ";
              }));
    const SetupReadResult read = readSetupFile(path("bad.txt"), "bad.txt");
    ASSERT_TRUE(read.ok);
    ModelState state = freshSession();
    state.Design.EvapAirOnT = 12;
    const SetupApplyResult applied = applySetupValues(state, read.values, "bad.txt");
    EXPECT_FALSE(applied.ok);
    EXPECT_EQ(applied.message,
              "Set-up file \"bad.txt\", line 10: \"sixty\" is not a number: Check data");
    EXPECT_EQ(state.Design.EvapAirOnT.number(), 12);
    EXPECT_EQ(state.Design.RecalcOnLoad.number(), 0);
}

TEST_F(SetupFileTest, LoadingConvertsBackAndSetsTheLoadedFlags) {
    writeText("s.txt", fileText([](std::size_t line) -> std::string {
                  switch (line) {
                      case 1:
                          return " 10 ";
                      case 10:
                          return " 60 ";
                      case 20:
                          return " 10 ";
                      case 59:
                          return " 67.9 ";
                      case 61:
                          return " 1 ";
                      case 94:
                          return " 4 ";  // R717
                      case 95:
                          return "track OAT";
                      case 120:
                          return " 7 ";  // never read
                      case 152:
                          return "Pie Filling";
                      case 154:
                          return "";  // an empty loading temperature stays empty
                      case 161:
                          return " 2 ";
                      case 162:
                          return "London";
                      case 179:
                          return " 80 ";
                      case 181:
                      case 182:
                      case 183:
                          return " 0 ";
                      default:
                          return " 3 ";
                  }
              }));
    const SetupReadResult read = readSetupFile(path("s.txt"), "s.txt");
    ASSERT_TRUE(read.ok);
    ModelState state = freshSession();
    const SetupApplyResult applied = applySetupValues(state, read.values, "s.txt");
    ASSERT_TRUE(applied.ok) << applied.message;
    const DesignData& d = state.Design;
    EXPECT_EQ(d.EvapDuty.number(), 10);
    EXPECT_TRUE(d.EvapDuty.isTyped());
    EXPECT_TRUE(d.CompSweptVol.isEmpty());
    EXPECT_EQ(d.EvapFanAeroEffMax.number(), 0.6);
    EXPECT_EQ(d.EvapDryVol.number(), 0.01);
    EXPECT_EQ(d.CondHiCutOut.number(), 67.9);
    EXPECT_EQ(d.Controls.ThermoMode.number(), 1);
    EXPECT_EQ(d.RefrigerantId.number(), 4);
    EXPECT_EQ(state.Store.SurfaceTemp[kWallA].SurfMode, "track OAT");
    EXPECT_EQ(state.Store.WallType.number(), 3);
    EXPECT_EQ(state.Food.FoodProduct[1], "Pie Filling");
    EXPECT_TRUE(state.Food.TfoodLoad[1].isEmpty());
    EXPECT_EQ(state.Weather.WeatherCity, "London");
    EXPECT_EQ(state.Settings.RHstoreStart.number(), 0.8);

    // A successful apply sets the loaded flags: WeatherLoaded ends as 2, the others and
    // RecalcOnLoad as 1.
    EXPECT_EQ(state.Weather.WeatherLoaded.number(), 2);
    EXPECT_EQ(state.Food.FoodLoaded.number(), 1);
    EXPECT_EQ(state.Store.ColdStoreLoaded.number(), 1);
    EXPECT_EQ(d.RecalcOnLoad.number(), 1);
    EXPECT_EQ(state.Settings.RunSettingsLoaded.number(), 1);
    EXPECT_FALSE(applied.evaporatorCatalogueDropped);
}

TEST_F(SetupFileTest, WithTheCompressorCatalogueLineOneIsTheSweptVolumeAndTheDutyEmpty) {
    writeText("cat.txt", fileText([](std::size_t line) -> std::string {
                  if (line == 1)
                      return " 0.000025 ";
                  return line == 181 ? " 1 " : line > 181 ? " 0 " : line == 94 ? " 1 " : " 3 ";
              }));
    const SetupReadResult read = readSetupFile(path("cat.txt"), "cat.txt");
    ModelState state = freshSession();
    state.Design.EvapDuty = 10;
    ASSERT_TRUE(applySetupValues(state, read.values, "cat.txt").ok);
    EXPECT_EQ(state.Design.CompSweptVol.number(), 2.5e-5);
    EXPECT_TRUE(state.Design.EvapDuty.isEmpty());
    EXPECT_EQ(state.Design.CompCatSet.number(), 1);
}

// Evaporator and condenser catalogue flags in a file are not applied: both end as 0 and the result
// reports each one as dropped.
TEST_F(SetupFileTest, EvaporatorAndCondenserCataloguesAreSetAside) {
    writeText("cat.txt", fileText([](std::size_t line) -> std::string {
                  return line == 182 || line == 183 || line == 94 ? " 1 " : " 3 ";
              }));
    const SetupReadResult read = readSetupFile(path("cat.txt"), "cat.txt");
    ModelState state = freshSession();
    const SetupApplyResult applied = applySetupValues(state, read.values, "cat.txt");
    ASSERT_TRUE(applied.ok);
    EXPECT_TRUE(applied.evaporatorCatalogueDropped);
    EXPECT_TRUE(applied.condenserCatalogueDropped);
    EXPECT_EQ(state.Design.EvapCatSet.number(), 0);
    EXPECT_EQ(state.Design.CondCatSet.number(), 0);
}

TEST_F(SetupFileTest, EveryValueReadsBackAsSaved) {
    // Every line a value of its own, the converted ones awkward for binary fractions.
    ModelState saved = freshSession();
    SetupSlots slots = setupSlots(saved);
    for (std::size_t line = 1; line <= kSetupLineCount; ++line) {
        SetupSlot& slot = slots[line];
        if (slot.text)
            *slot.text = "text " + std::to_string(line);
        else if (slot.value && slot.encoding == SetupEncoding::Integer)
            *slot.value = static_cast<double>(line % 3);
        else if (slot.value)
            *slot.value = -0.07 * static_cast<double>(line) + 0.01;
    }
    saved.Design.CompCatSet = 0;
    saved.Weather.OATmaxDev.clear();  // an empty value stays empty
    ASSERT_TRUE(writeSetupFile(path("all.txt"), collectSetupValues(saved), "comment"));

    const SetupReadResult read = readSetupFile(path("all.txt"), "all.txt");
    ASSERT_TRUE(read.ok);
    ModelState loaded = freshSession();
    ASSERT_TRUE(applySetupValues(loaded, read.values, "all.txt").ok);
    SetupSlots savedSlots = setupSlots(saved);
    SetupSlots loadedSlots = setupSlots(loaded);
    for (std::size_t line = 1; line <= kSetupLineCount; ++line) {
        // The racking line has no field, and the catalogue lines from CondCatSet on are skipped
        // because the apply does not keep the file's catalogue flags.
        if (line == setup_line::RackingType || line >= setup_line::CondCatSet)
            continue;
        if (savedSlots[line].text) {
            EXPECT_EQ(*loadedSlots[line].text, *savedSlots[line].text) << "line " << line;
        } else {
            // A fraction saved as a percentage (or m3 as litres) comes back to within the last
            // digit: not every double is a hundredth of another one.
            const double x = savedSlots[line].value->number();
            const bool converted = savedSlots[line].encoding == SetupEncoding::Percent ||
                                   savedSlots[line].encoding == SetupEncoding::Litres;
            // Only percentage and litre lines get a relative tolerance of 1e-15; every other value
            // must match exactly, and emptiness must match on every line.
            EXPECT_NEAR(loadedSlots[line].value->number(), x, converted ? 1e-15 * std::abs(x) : 0)
                << "line " << line;
            EXPECT_EQ(loadedSlots[line].value->isEmpty(), savedSlots[line].value->isEmpty())
                << "line " << line;
        }
    }
}

// Only a refrigerant with property data can be loaded: any other code would show as R404A and
// run on no coefficients. The message names the line and what it holds; nothing changes.
TEST_F(SetupFileTest, ARefrigerantCodeWithoutPropertyDataRefusesTheFile) {
    // Codes 1 to 18 have property data and load. Anything else is refused with this list,
    // including 0, negatives, 19 and 1e308.
    const std::string list =
        "(the refrigerants are 1 R404A, 2 R407C, 3 R600a, 4 R717, 5 R134a, 6 R744, 7 R22, 8 R290, "
        "9 R1270, 10 R32, 11 R1234yf, 12 R1234ze(E), 13 R448A, 14 R449A, 15 R452A, 16 R454C, "
        "17 R513A, 18 R507A): Check data";
    const struct {
        const char* code;
        std::string message;  // empty when the file loads
    } cases[] = {
        {"99", "\"99\" is no refrigerant code " + list},
        {" 0 ", "\"0\" is no refrigerant code " + list},
        {"-1 ", "\"-1\" is no refrigerant code " + list},
        {"-5", "\"-5\" is no refrigerant code " + list},
        {"19", "\"19\" is no refrigerant code " + list},
        {"1e308", "\"1e308\" is no refrigerant code " + list},
        {" 1 ", ""},
        {" 2 ", ""},
        {" 3 ", ""},
        {" 4 ", ""},
        {" 5 ", ""},
        {" 6 ", ""},
        {" 7 ", ""},
        {" 8 ", ""},
        {" 9 ", ""},
        {" 10 ", ""},
        {" 11 ", ""},
        {" 12 ", ""},
        {" 13 ", ""},
        {" 18 ", ""},
        {"", ""},  // no refrigerant chosen: R404A
    };
    // Each case rewrites the file and presets refrigerant 7, so a refusal shows as 7 remaining and
    // RecalcOnLoad staying 0. The code in the message is the trimmed value (" 0 " shows as "0"),
    // and an empty line loads.
    for (const auto& c : cases) {
        writeText("r.txt", fileText([&](std::size_t line) -> std::string {
                      return line == setup_line::RefrigerantId ? c.code : " 1 ";
                  }));
        const SetupReadResult read = readSetupFile(path("r.txt"), "r.txt");
        ASSERT_TRUE(read.ok) << read.message;
        ModelState state = freshSession();
        state.Design.RefrigerantId = 7;
        const SetupApplyResult applied = applySetupValues(state, read.values, "r.txt");
        if (c.message.empty()) {
            EXPECT_TRUE(applied.ok) << c.code << ": " << applied.message;
            continue;
        }
        EXPECT_FALSE(applied.ok) << c.code;
        EXPECT_EQ(applied.message, "Set-up file \"r.txt\", line 94: " + c.message) << c.code;
        EXPECT_EQ(state.Design.RefrigerantId.number(), 7) << c.code;
        EXPECT_EQ(state.Design.RecalcOnLoad.number(), 0) << c.code;
    }
}

// Isobutane, CO2 and the refrigerants after R22 save under their codes and load back as the
// design's refrigerant, each with its own property data.
TEST_F(SetupFileTest, EveryRefrigerantSavesAndLoadsUnderItsCode) {
    // For each code a fresh state is saved and loaded. selectRefrigerant must then point
    // ActiveRefrigerant at the same object LoadRefrigerantData returns for that id, with a
    // positive Tcrit.
    for (int code = 1; code <= kRefrigerantCount; ++code) {
        const auto id = static_cast<RefrigerantId>(code);
        ModelState saved = freshSession();
        saved.Design.RefrigerantId = code;
        ASSERT_TRUE(writeSetupFile(path("r.txt"), collectSetupValues(saved), "refrigerant"));
        const SetupReadResult read = readSetupFile(path("r.txt"), "r.txt");
        ASSERT_TRUE(read.ok) << read.message;
        ModelState loaded = freshSession();
        ASSERT_TRUE(applySetupValues(loaded, read.values, "r.txt").ok) << code;
        EXPECT_EQ(loaded.Design.RefrigerantId.number(), code);
        selectRefrigerant(loaded);
        EXPECT_EQ(loaded.ActiveRefrigerant, &LoadRefrigerantData(id)) << refrigerantName(id);
        EXPECT_GT(loaded.ActiveRefrigerant->Tcrit, 0) << refrigerantName(id);
    }
}

// Reading is bounded by what a set-up file can hold: a folder, a device or a pipe is named as
// such, and no more than a megabyte is read. Each is refused at once with a message.
TEST_F(SetupFileTest, WhatIsNoSetUpFileIsRefusedAtOnceAndSaysWhy) {
    // The bad inputs are a folder and a FIFO named .txt, a valid file followed by
    // kSetupFileMaxBytes more bytes, an empty file and an over-long second line, plus /dev/zero
    // and /dev/null as devices. Each must be refused with no values; the messages give the limits
    // as 1 MB and 4096 characters.
    const std::string values = fileText([](std::size_t) { return " 1 "; });
    fs::create_directory(path("folder.txt"));
    ASSERT_EQ(::mkfifo(path("pipe.txt").c_str(), 0600), 0);
    writeText("large.txt", values + std::string(kSetupFileMaxBytes, 'x'));
    writeText("empty.txt", "");
    std::string longValue = values;
    longValue.insert(longValue.find("\r\n") + 2, std::string(kSetupLineMaxBytes + 1, '7'));
    writeText("long_value.txt", longValue);
    const struct {
        std::string path;
        const char* name;
        std::string message;
    } cases[] = {
        {path("folder.txt"), "folder.txt",
         "Set-up file \"folder.txt\" is a folder, not a set-up file: Check data"},
        {"/dev/zero", "/dev/zero",
         "Set-up file \"/dev/zero\" is a device, not a set-up file: Check data"},
        {"/dev/null", "/dev/null",
         "Set-up file \"/dev/null\" is a device, not a set-up file: Check data"},
        {path("pipe.txt"), "pipe.txt",
         "Set-up file \"pipe.txt\" is a pipe (FIFO), not a set-up file: Check data"},
        {path("large.txt"), "large.txt",
         "Set-up file \"large.txt\" is larger than 1 MB, more than a set-up file holds: Check "
         "data"},
        {path("empty.txt"), "empty.txt", "Set-up file \"empty.txt\" is empty: Check data"},
        {path("long_value.txt"), "long_value.txt",
         "Set-up file \"long_value.txt\", line 2 is longer than 4096 characters, more than a "
         "set-up value holds: Check data"},
    };
    for (const auto& c : cases) {
        const SetupReadResult read = readSetupFile(c.path, c.name);
        EXPECT_FALSE(read.ok) << c.name;
        EXPECT_EQ(read.message, c.message);
        EXPECT_TRUE(read.values.empty()) << c.name;
    }
}

// Up to the limits a file loads; the comment after the values may hold longer lines.
TEST_F(SetupFileTest, AFileWithinTheLimitsLoads) {
    // Every value is exactly kSetupLineMaxBytes long and the comment has a 20000-character second
    // line. Space padding brings the text to exactly kSetupFileMaxBytes. Both limits are therefore
    // inclusive, and lines after the 185th value are not held to the per-line limit.
    std::string text = fileText([](std::size_t) { return std::string(kSetupLineMaxBytes, '1'); },
                                "note\n" + std::string(20000, 'c'));
    text += std::string(kSetupFileMaxBytes - text.size(), ' ');
    writeText("full.txt", text);
    const SetupReadResult read = readSetupFile(path("full.txt"), "full.txt");
    ASSERT_TRUE(read.ok) << read.message;
    EXPECT_EQ(read.values.size(), kSetupReadCount);
    EXPECT_EQ(read.values.back().text, "note");
}

// The text of a file in memory reads as the file does.
TEST_F(SetupFileTest, TheTextInMemoryReadsAsTheFile) {
    const std::string text = fileText([](std::size_t line) { return " " + std::to_string(line); });
    writeText("t.txt", text);
    const SetupReadResult fromFile = readSetupFile(path("t.txt"), "t.txt");
    const SetupReadResult fromText = readSetupText(text, "t.txt");
    ASSERT_TRUE(fromFile.ok);
    ASSERT_TRUE(fromText.ok);
    ASSERT_EQ(fromText.values.size(), fromFile.values.size());
    for (std::size_t i = 0; i < fromText.values.size(); ++i) {
        EXPECT_EQ(fromText.values[i].text, fromFile.values[i].text);
        EXPECT_EQ(fromText.values[i].line, fromFile.values[i].line);
    }
    EXPECT_EQ(readSetupText(text.substr(0, 100), "t.txt").message,
              "Set-up file \"t.txt\" ends at line 22 with 22 of its 185 values: Check data");
}

// Reading a missing list creates the file and gives no titles. Appending keeps duplicates, and a
// comma in a title splits it into two on reading, all in append order.
TEST_F(SetupFileTest, TheTitleListIsCreatedAndReadInOrder) {
    const std::string list = path("ModelSetUpRecord.txt");
    EXPECT_TRUE(readSetupTitles(list).empty());
    EXPECT_TRUE(fs::exists(list));
    ASSERT_TRUE(appendSetupTitle(list, "first"));
    ASSERT_TRUE(appendSetupTitle(list, "first"));
    ASSERT_TRUE(appendSetupTitle(list, "a,b"));
    EXPECT_EQ(readSetupTitles(list), (std::vector<std::string>{"first", "first", "a", "b"}));
}

}  // namespace
}  // namespace tarrow
