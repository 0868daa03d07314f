/*
 * Reads a study file into a Study, expands it into variants and writes each variant's set-up text.
 * readStudyFile checks the JSON entry by entry and throws UsageError through refuse at the first
 * problem. It also checks the variant count with variantCount before anything is built.
 * studyVariants turns the checked Study into value lists in the order of Study::fields.
 * variantSetupText puts one such list into the base set-up text, replacing only the value part of
 * each varied line.
 */
#include "cli/study_file.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "cli/json_text.h"
#include "model/files/read_file.h"
#include "model/setup/setup_file.h"
#include "model/setup/setup_lines.h"

namespace tarrow::cli {
namespace {

using nlohmann::ordered_json;

// Being noreturn lets callers such as runOption and lineValue end on a refuse without a return
// statement after it.
[[noreturn]] void refuse(const std::filesystem::path& path, const std::string& why) {
    throw UsageError("study: " + path.string() + ": " + why);
}

// A text of the study file as a message shows it: cut to a readable length (a key or a value
// may be of any length) and its bytes that are not UTF-8 escaped.
std::string shown(std::string_view text) {
    // A 100-character key shows as its first 80 characters followed by "... (100 characters)";
    // anything of 80 or fewer is shown whole.
    constexpr std::size_t kShownMax = 80;
    if (text.size() <= kShownMax)
        return validUtf8(text);
    return validUtf8(text.substr(0, kShownMax)) + "... (" + std::to_string(text.size()) +
           " characters)";
}

// Fields of the set-up file that a study cannot vary: the loader does not read them from the
// file (the racking type is always 1) or sets them aside (a set-up loads as if the evaporator
// and condenser catalogues were not in use), so every variant would run the same.
constexpr std::string_view kFieldsNotVaried[] = {"RackingType", "EvapCatSet", "CondCatSet"};

// A value as it goes on its line: a text as written, a number in its shortest form.
std::string lineValue(const std::filesystem::path& path, const std::string& field,
                      const ordered_json& value) {
    // Strings are kept as written and numbers as dump gives them, so 10 becomes "10" and 0.5
    // becomes "0.5". Booleans, null, arrays and objects are refused.
    std::string text;
    if (value.is_string())
        text = value.get<std::string>();
    else if (value.is_number())
        text = value.dump();
    else
        refuse(path, "the values of " + field + " must be texts or numbers");
    // A comma or a line end would split the value and move every later line.
    if (text.find_first_of(",\r\n") != std::string::npos)
        refuse(path,
               "a value of " + field + " holds a comma or a line end: " + shown(value.dump()));
    return text;
}

std::optional<std::string> runOption(const std::filesystem::path& path, const ordered_json& run,
                                     const char* name) {
    // An absent option gives nullopt, which StudyRunOptions keeps as not given. A number such as
    // 60 becomes the text "60".
    if (!run.contains(name))
        return std::nullopt;
    const ordered_json& value = run[name];
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number())
        return value.dump();
    refuse(path, std::string("run option ") + name + " must be a text or a number");
}

}  // namespace

// In zip mode the count is the length of the first list, since readStudyFile has checked that
// every list has that length. In grid mode it is the product of the list lengths: 3 values and 2
// values give 6.
std::size_t variantCount(const Study& study) {
    if (study.zip)
        return study.fields.empty() ? 0 : study.fields.front().values.size();
    std::size_t count = 1;
    for (const VariedField& field : study.fields) {
        const std::size_t values = field.values.size();
        // Checking against max / values before multiplying catches overflow without causing it.
        // The values != 0 test keeps the division defined, and an empty list makes the product 0.
        if (values != 0 && count > std::numeric_limits<std::size_t>::max() / values)
            return std::numeric_limits<std::size_t>::max();
        count *= values;
    }
    return count;
}

Study readStudyFile(const std::filesystem::path& path) {
    const ReadResult file = readRegularFile(path.string(), kStudyFileMaxBytes);
    if (!file.ok())
        refuse(path, "cannot be read: " + file.failure);
    // With exceptions off, text that is not valid JSON parses to a discarded value, which is not
    // an object, so it gets the message on the next line.
    const ordered_json json = ordered_json::parse(file.text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object())
        refuse(path, "is not a JSON object");
    for (const auto& [key, value] : json.items())
        if (key != "setup" && key != "vary" && key != "combine" && key != "run")
            refuse(path, "unknown entry \"" + shown(key) + "\" (setup, vary, combine, run)");

    Study study;
    if (!json.contains("setup") || !json["setup"].is_string())
        refuse(path, "\"setup\" must name the set-up file");
    // The set-up path is joined to the study file's folder. Under std::filesystem's operator/, an
    // absolute "setup" replaces that folder.
    study.setupPath = path.parent_path() / json["setup"].get<std::string>();

    if (!json.contains("vary") || !json["vary"].is_object() || json["vary"].empty())
        refuse(path, "\"vary\" must name at least one field with its values");
    // ordered_json keeps the order of the file, so Study::fields, and each Variant, follow the
    // order the fields are written in "vary".
    for (const auto& [name, values] : json["vary"].items()) {
        const std::optional<std::size_t> line = setupLineOf(name);
        if (!line)
            refuse(path, "the set-up file has no field " + shown(name));
        for (const std::string_view fixed : kFieldsNotVaried)
            if (name == fixed)
                refuse(path, name +
                                 " cannot be varied: loading a set-up file does not take it "
                                 "from the file, so every variant would run the same");
        if (!values.is_array() || values.empty())
            refuse(path, "the values of " + name + " must be a list of at least one value");
        // A single list longer than the limit could only give too many variants in grid or zip
        // mode, so it is refused before its values are converted.
        if (values.size() > kStudyVariantsMax)
            refuse(path, name + " has " + std::to_string(values.size()) +
                             " values; a study runs at most " + std::to_string(kStudyVariantsMax) +
                             " variants");
        // The line number from setupLineOf is used 1-based: variantSetupText subtracts one.
        VariedField field{name, *line, {}};
        for (const ordered_json& value : values)
            field.values.push_back(lineValue(path, name, value));
        study.fields.push_back(std::move(field));
    }

    if (json.contains("combine") && !json["combine"].is_string())
        refuse(path, "\"combine\" is \"grid\" or \"zip\", not " + shown(json["combine"].dump()));
    const std::string combine = json.value("combine", std::string("grid"));
    if (combine != "grid" && combine != "zip")
        refuse(path, "\"combine\" is \"grid\" or \"zip\", not \"" + shown(combine) + "\"");
    study.zip = combine == "zip";
    if (study.zip)
        for (const VariedField& field : study.fields)
            if (field.values.size() != study.fields.front().values.size())
                refuse(path, "\"zip\" takes lists of one length: " + field.name + " has " +
                                 std::to_string(field.values.size()) + " values, " +
                                 study.fields.front().name + " " +
                                 std::to_string(study.fields.front().values.size()));

    if (json.contains("run")) {
        const ordered_json& run = json["run"];
        if (!run.is_object())
            refuse(path, "\"run\" must be an object of run options (start, end, rec)");
        for (const auto& [key, value] : run.items())
            if (key != "start" && key != "end" && key != "rec")
                refuse(path, "unknown run option \"" + shown(key) + "\" (start, end, rec)");
        // Each option is a separate optional, so "run" may give any subset of start, end and rec.
        study.run = {runOption(path, run, "start"), runOption(path, run, "end"),
                     runOption(path, run, "rec")};
    }
    // Counted before any variant is made: each takes a folder, a set-up file and a run.
    const std::size_t count = variantCount(study);
    // The overflow sentinel from variantCount is reported as "more than" the largest size_t. A
    // true count such as 400 × 300 = 120000 is reported as it is.
    if (count > kStudyVariantsMax)
        refuse(path, "the study makes " +
                         (count == std::numeric_limits<std::size_t>::max()
                              ? std::string("more than ") +
                                    std::to_string(std::numeric_limits<std::size_t>::max())
                              : std::to_string(count)) +
                         " variants; a study runs at most " + std::to_string(kStudyVariantsMax) +
                         " (vary fewer fields or fewer values, or split it into several studies)");
    return study;
}

std::vector<Variant> studyVariants(const Study& study) {
    std::vector<Variant> variants;
    if (study.zip) {
        // This relies on at least one field, which readStudyFile ensures; the i-th variant takes
        // the i-th value of every field.
        for (std::size_t i = 0; i < study.fields.front().values.size(); ++i) {
            Variant variant;
            for (const VariedField& field : study.fields)
                variant.push_back(field.values[i]);
            variants.push_back(std::move(variant));
        }
        return variants;
    }
    // Grid mode starts from one empty variant, and each field replaces every partial variant with
    // one copy per value. For A=[a1,a2] and B=[b1,b2,b3] this gives a1 b1, a1 b2, a1 b3, a2 b1 and
    // so on, so the last field varies fastest.
    variants.push_back({});
    for (const VariedField& field : study.fields) {
        std::vector<Variant> extended;
        for (const Variant& partial : variants)
            for (const std::string& value : field.values) {
                Variant variant = partial;
                variant.push_back(value);
                extended.push_back(std::move(variant));
            }
        variants = std::move(extended);
    }
    return variants;
}

std::string variantSetupText(const std::string& baseText, const Study& study,
                             const Variant& variant) {
    // The file's lines as they stand, each with its own line end, so that everything not
    // varied is written back byte for byte.
    std::vector<std::string> lines;
    // Each piece keeps its '\n', and a final line with no line end is kept as it stands, so
    // joining the pieces gives back the exact base text.
    for (std::size_t from = 0; from < baseText.size();) {
        std::size_t end = baseText.find('\n', from);
        end = end == std::string::npos ? baseText.size() : end + 1;
        lines.push_back(baseText.substr(from, end - from));
        from = end;
    }
    // The varied line numbers index into lines, so a short file must be refused before any line is
    // looked up.
    if (lines.size() < kSetupLineCount)
        throw UsageError("study: " + study.setupPath.string() + " holds " +
                         std::to_string(lines.size()) + " lines, not the " +
                         std::to_string(kSetupLineCount) + " values of a set-up file");
    for (std::size_t i = 0; i < study.fields.size(); ++i) {
        // The variant must hold one value per field, in the order of Study::fields, as
        // studyVariants builds it.
        std::string& line = lines[study.fields[i].line - 1];
        // Only the text before the first '\r' or '\n' is the value. The line end after it, "\r\n"
        // or "\n", is kept: "8\r\n" with variant value "10" becomes "10\r\n".
        const std::size_t valueEnd = line.find_first_of("\r\n");
        line = variant[i] + line.substr(valueEnd == std::string::npos ? line.size() : valueEnd);
    }
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text;
}

}  // namespace tarrow::cli
