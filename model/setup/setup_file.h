#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/files/written_file.h"
#include "model/setup/setup_lines.h"
#include "model/state/model_state.h"

namespace tarrow {

// The model set-up file: the whole model set-up, one value per line, lines ended by CR LF, then
// the comment typed when saving. Reading splits the text into values at line ends and at commas
// and trims the spaces around each value, so no saved value may hold a comma or a line end.

// ---- Writing -------------------------------------------------------------------------------

// A number as the file holds it: plain decimal notation that reads back as the same double,
// with a space before it when it is not negative (the minus sign takes that place otherwise)
// and a space after it: " 95 ", "-10 ", " 0.000025 ".
std::string encodeSetupNumber(double number);

// The 184 values of lines 1 to 184 (index 0 is line 1) in their encoding: typed texts as typed,
// numbers as encodeSetupNumber writes them, an empty value as an empty text; the percentages
// and volumes converted, line 1 from the swept volume when the compressor catalogue is in use,
// line 120 the constant 1.
using SetupLineTexts = std::array<std::string, kSetupLineCount>;
SetupLineTexts collectSetupValues(const ModelState& state);

// The first line (1-based) whose value holds a comma or a line end, which would not read back
// as one value and would shift every later line; none when every value can be saved.
std::optional<std::size_t> firstUnsavableLine(const SetupLineTexts& values);

// The file's text: the 184 values, each followed by CR LF, then the comment with its line
// breaks written as CR LF, followed by CR LF.
std::string setupFileText(const SetupLineTexts& values, std::string_view comment);

// The set-up that the model state holds, as a file would keep it (without a comment): two
// snapshots are equal when saving either would write the same values.
std::string setupSnapshot(const ModelState& state);

// Creates or overwrites the file, whole: a file that cannot be written keeps its old text, and
// the result says why.
WriteResult writeSetupFile(const std::string& path, const SetupLineTexts& values,
                           std::string_view comment);

// ---- Reading -------------------------------------------------------------------------------

// One value of a file and the line it stands on (1-based).
struct SetupValue {
    std::string text;
    std::size_t line = 0;
};

// The values of a text split at line ends (CR LF, LF or CR) and at commas, each trimmed of
// the spaces and tabs around it. A line end at the very end of the text closes the last value.
// Splitting stops once `maxValues` values are found.
std::vector<SetupValue> splitSetupValues(std::string_view text,
                                         std::size_t maxValues = static_cast<std::size_t>(-1));

// What a set-up file can hold. Its 184 values and a comment take a few kilobytes; anything
// larger, or a value line longer than any field holds, is not a set-up file, and reading it
// whole could take any amount of memory (a device such as /dev/zero never ends).
inline constexpr std::size_t kSetupFileMaxBytes = 1024 * 1024;
inline constexpr std::size_t kSetupLineMaxBytes = 4096;

// A set-up file read for loading: its first 185 values (the 184 lines and the first value of
// the comment), or why it cannot be loaded. `name` is how messages name the file.
struct SetupReadResult {
    bool ok = false;
    std::string message;
    std::vector<SetupValue> values;
};

// Reads the file at `path`: refused with a message that says so when it is a folder, a device,
// a pipe or a socket, when it is larger than kSetupFileMaxBytes (never more than that is read),
// and for what readSetupText refuses.
SetupReadResult readSetupFile(const std::string& path, std::string_view name);

// The values of a set-up file's text: refused when one of its value lines (1 to 184) is longer
// than kSetupLineMaxBytes, or when it holds fewer than 185 values. The comment after line 184
// may hold lines of any length: only its first value is read.
SetupReadResult readSetupText(std::string_view text, std::string_view name);

// Whether a text starts with a number (after blanks: an optional sign, then digits, or a
// decimal point followed by a digit), as a field's leading number is read.
bool startsWithNumber(std::string_view text);

// What loading the values into the model state did.
struct SetupApplyResult {
    bool ok = false;
    std::string message;  // why nothing was loaded
    // A set-up saved while the evaporator or the condenser catalogue was in use does not hold
    // that catalogue's air flow and face size, so it is loaded as if the catalogue were not in
    // use; these say which catalogue was set aside.
    bool evaporatorCatalogueDropped = false;
    bool condenserCatalogueDropped = false;
};

// Loads the values of readSetupFile into the model state: the catalogue flags first, line 1 to
// the swept volume or the duty (the other emptied), every other value into its field (the
// percentages and volumes converted back, codes as whole numbers, the cut-outs as numbers,
// other numbers as the typed texts they were saved as, texts as they stand; line 120 is not
// read), then the loaded-from-file flags: WeatherLoaded = the loaded WeatherMode, FoodLoaded,
// ColdStoreLoaded, RecalcOnLoad and RunSettingsLoaded = 1.
//
// A value that must be a number (a percentage, a volume, a code, a cut-out, the swept volume)
// and does not start with one refuses the whole file: the message names the file and the line,
// and the model state is left as it was. An empty value loads as an empty value. So does a
// refrigerant code (line 94) other than the refrigerants' codes 1 to 12; an empty one stands for
// R404A.
SetupApplyResult applySetupValues(ModelState& state, const std::vector<SetupValue>& values,
                                  std::string_view name);

// ---- The list of saved titles ----------------------------------------------------------------

// The list file of saved titles, one per line, in the working directory.
inline constexpr std::string_view kSetupTitleListFile = "ModelSetUpRecord.txt";
// The list holds at most this many titles, and at most its first 8 MB are read (room for the
// most titles of any length a set-up file's name takes).
inline constexpr std::size_t kSetupTitleListMax = 32767;
inline constexpr std::size_t kSetupTitleListMaxBytes = 8 * 1024 * 1024;

// Appends a title as one line, in one write; a list that cannot take the line keeps what it
// held, and the result says why.
WriteResult appendSetupTitle(const std::string& listPath, std::string_view title);

// The titles of the list in file order (a title holding a comma reads as two); the list file is
// created empty when it does not exist. Empty entries are skipped; at most kSetupTitleListMax,
// from the list's first kSetupTitleListMaxBytes. A list that is not a regular file (a folder, a
// pipe, a device) reads as empty.
std::vector<std::string> readSetupTitles(const std::string& listPath);

// Whether a title names a file in the working directory and can be listed as one title: it
// holds no directory separator, no "..", no comma and no line end.
bool isPlainSetupTitle(std::string_view title);

// The file name of a title: the title followed by ".txt".
std::string setupFileName(std::string_view title);

}  // namespace tarrow
