#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarrow::cli {

// A study: one set-up file run many times with some of its values varied.
//
// The study file is JSON:
//   {
//     "setup": "default.txt",                      (relative to the study file's folder)
//     "vary": {"EvapDuty": ["8", "10", "12"],      (field name: its values, as the set-up
//              "ThermoUpper": ["-8", "-6"]},        file writes them on the field's line)
//     "combine": "grid",                           ("grid": every combination, the default;
//                                                   "zip": the lists taken side by side)
//     "run": {"start": "08:00", "end": "0:10:00", "rec": "60"}   (optional run options)
//   }

// One varied field: its model name, the set-up file line that holds it and its values.
struct VariedField {
    std::string name;
    std::size_t line = 0;
    std::vector<std::string> values;
};

struct StudyRunOptions {
    std::optional<std::string> start;  // HH:MM
    std::optional<std::string> end;    // D:HH:MM
    std::optional<std::string> rec;    // s
};

struct Study {
    std::filesystem::path setupPath;
    std::vector<VariedField> fields;
    bool zip = false;
    StudyRunOptions run;
};

// One variant: the value of each varied field, in the order of Study::fields.
using Variant = std::vector<std::string>;

// The most variants a study makes, and the largest study file read: each variant takes a
// folder, a set-up file and a run, so a study beyond this is refused before anything is made.
inline constexpr std::size_t kStudyVariantsMax = 100000;
inline constexpr std::size_t kStudyFileMaxBytes = 16 * 1024 * 1024;

// The number of variants of a study (the largest std::size_t when the count would overflow).
std::size_t variantCount(const Study& study);

// Reads a study file; throws UsageError with a message naming what is wrong.
Study readStudyFile(const std::filesystem::path& path);

// The variants of a study in a fixed order: for "grid" the last field varies fastest.
std::vector<Variant> studyVariants(const Study& study);

// The set-up file text of a variant: the base file's text with each varied line replaced.
// Throws UsageError when the base file does not hold every line of a set-up file.
std::string variantSetupText(const std::string& baseText, const Study& study,
                             const Variant& variant);

}  // namespace tarrow::cli
