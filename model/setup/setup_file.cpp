#include "model/setup/setup_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "model/files/read_file.h"
#include "model/properties/refrigerant_id.h"
#include "model/state/number_text.h"

namespace tarrow {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The shortest plain decimal text that reads back as the same double.
std::string plainDecimal(double number) {
    std::array<char, 512> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                      std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

// A converted value (a percentage of a fraction, litres of m3): the shortest number that gives
// the held value back when it is divided again, so that 0.07 is saved as 7 rather than as the
// 7.000000000000001 its product gives, and still loads as 0.07.
std::string encodeScaled(double held, double scale) {
    const double product = held * scale;
    for (int digits = 1; digits <= 17; ++digits) {
        std::array<char, 64> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), product,
                                       std::chars_format::scientific, digits - 1)
                             .ptr;
        double candidate = 0;
        std::from_chars(buffer.data(), end, candidate);
        if (candidate / scale == held)
            return encodeSetupNumber(candidate);
    }
    return encodeSetupNumber(product);
}

std::string encodeValue(const Value& value, SetupEncoding encoding) {
    if (value.isEmpty())
        return {};
    switch (encoding) {
        case SetupEncoding::Percent:
            return encodeScaled(value.number(), 100);
        case SetupEncoding::Litres:
            return encodeScaled(value.number(), 1000);
        case SetupEncoding::Integer:
            return encodeSetupNumber(value.number());
        default:
            return value.isTyped() ? value.typedText() : encodeSetupNumber(value.number());
    }
}

// The comment with every line break written as CR LF.
std::string withFileLineEnds(std::string_view comment) {
    std::string out;
    out.reserve(comment.size());
    for (std::size_t i = 0; i < comment.size(); ++i) {
        const char c = comment[i];
        if (c == '\r') {
            out += kLineEnd;
            if (i + 1 < comment.size() && comment[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out += kLineEnd;
        } else {
            out += c;
        }
    }
    return out;
}

// The file's text, at most `limit` bytes and one more to tell that there is more; nothing when
// it cannot be opened or read.
std::optional<std::string> readAtMost(const std::string& path, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text;
    std::array<char, 65536> chunk;
    while (text.size() <= limit) {
        const std::size_t wanted = std::min(chunk.size(), limit + 1 - text.size());
        in.read(chunk.data(), static_cast<std::streamsize>(wanted));
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (in.bad())
            return std::nullopt;
        if (!in)
            break;  // the end of the file
    }
    return text;
}

// Why a path that is not a plain file cannot be a set-up file; nothing for a plain file, and
// for a path that does not exist (opening it says so).
std::optional<std::string_view> notAPlainFile(const std::string& path) {
    std::error_code error;
    switch (std::filesystem::status(path, error).type()) {
        case std::filesystem::file_type::directory:
            return "is a folder";
        case std::filesystem::file_type::character:
        case std::filesystem::file_type::block:
            return "is a device";
        case std::filesystem::file_type::fifo:
            return "is a pipe (FIFO)";
        case std::filesystem::file_type::socket:
            return "is a socket";
        default:
            return std::nullopt;
    }
}

// The first of the value lines (1 to 184) longer than kSetupLineMaxBytes; none when all fit.
std::optional<std::size_t> firstOverlongValueLine(std::string_view text) {
    std::size_t line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size() && line <= kSetupLineCount; ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n')
            continue;
        if (i - start > kSetupLineMaxBytes)
            return line;
        if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        ++line;
        start = i + 1;
    }
    return std::nullopt;
}

// Why a loaded refrigerant code cannot be used; nothing for a refrigerant's code or an empty one
// (which stands for R404A).
std::optional<std::string> unsupportedRefrigerant(const Value& code) {
    if (code.isEmpty() || refrigerantFromNumber(code.number()))
        return std::nullopt;
    std::string supported;
    for (int n = 1; n <= kRefrigerantCount; ++n)
        supported += (supported.empty() ? "" : ", ") + std::to_string(n) + " " +
                     std::string(refrigerantName(static_cast<RefrigerantId>(n)));
    return "is no refrigerant code (the refrigerants are " + supported + ")";
}

std::string inQuotes(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

}  // namespace

std::string encodeSetupNumber(double number) {
    // A value that is not a finite number cannot be read back; it is saved as empty, which
    // counts as 0 like the value it replaces would in no calculation.
    if (!std::isfinite(number))
        return {};
    if (number == 0)
        number = 0;  // no "-0"
    const std::string digits = plainDecimal(number);
    return (number < 0 ? digits : " " + digits) + " ";
}

SetupLineTexts collectSetupValues(const ModelState& state) {
    // The slots only read here.
    const SetupSlots slots = setupSlots(const_cast<ModelState&>(state));
    const DesignData& d = state.Design;
    SetupLineTexts values;
    for (std::size_t line = 1; line <= kSetupLineCount; ++line) {
        const SetupSlot& slot = slots[line];
        std::string& out = values[line - 1];
        switch (slot.encoding) {
            case SetupEncoding::Text:
                out = *slot.text;
                break;
            case SetupEncoding::Constant:
                out = encodeSetupNumber(1);
                break;
            case SetupEncoding::DutyOrSweptVol:
                out = d.CompCatSet.number() == 1
                          ? encodeValue(d.CompSweptVol, SetupEncoding::Number)
                          : encodeValue(d.EvapDuty, SetupEncoding::Number);
                break;
            default:
                out = encodeValue(*slot.value, slot.encoding);
                break;
        }
    }
    return values;
}

std::optional<std::size_t> firstUnsavableLine(const SetupLineTexts& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i].find_first_of(",\r\n") != std::string::npos)
            return i + 1;
    return std::nullopt;
}

std::string setupFileText(const SetupLineTexts& values, std::string_view comment) {
    std::string text;
    for (const std::string& value : values) {
        text += value;
        text += kLineEnd;
    }
    text += withFileLineEnds(comment);
    text += kLineEnd;
    return text;
}

std::string setupSnapshot(const ModelState& state) {
    return setupFileText(collectSetupValues(state), {});
}

WriteResult writeSetupFile(const std::string& path, const SetupLineTexts& values,
                           std::string_view comment) {
    return replaceFileText(path, setupFileText(values, comment));
}

std::vector<SetupValue> splitSetupValues(std::string_view text, std::size_t maxValues) {
    std::vector<SetupValue> values;
    std::size_t line = 1;
    std::size_t start = 0;
    bool afterComma = false;
    for (std::size_t i = 0; i < text.size() && values.size() < maxValues; ++i) {
        const char c = text[i];
        if (c != ',' && c != '\r' && c != '\n')
            continue;
        values.push_back({std::string(trimmed(text.substr(start, i - start))), line});
        afterComma = c == ',';
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        if (c != ',')
            ++line;
        start = i + 1;
    }
    // What follows the last line end is a value only when the text does not end there.
    if (values.size() < maxValues && (start < text.size() || afterComma))
        values.push_back({std::string(trimmed(text.substr(start))), line});
    return values;
}

SetupReadResult readSetupFile(const std::string& path, std::string_view name) {
    SetupReadResult result;
    const std::string file = "Set-up file " + inQuotes(name);
    if (const auto what = notAPlainFile(path)) {
        result.message = file + " " + std::string(*what) + ", not a set-up file: Check data";
        return result;
    }
    const std::optional<std::string> text = readAtMost(path, kSetupFileMaxBytes);
    if (!text) {
        result.message = file + " cannot be opened: Check data";
        return result;
    }
    if (text->size() > kSetupFileMaxBytes) {
        result.message = file + " is larger than " +
                         std::to_string(kSetupFileMaxBytes / 1024 / 1024) +
                         " MB, more than a set-up file holds: Check data";
        return result;
    }
    return readSetupText(*text, name);
}

SetupReadResult readSetupText(std::string_view text, std::string_view name) {
    SetupReadResult result;
    const std::string file = "Set-up file " + inQuotes(name);
    if (text.empty()) {
        result.message = file + " is empty: Check data";
        return result;
    }
    if (const auto line = firstOverlongValueLine(text)) {
        result.message = file + ", line " + std::to_string(*line) + " is longer than " +
                         std::to_string(kSetupLineMaxBytes) +
                         " characters, more than a set-up value holds: Check data";
        return result;
    }
    result.values = splitSetupValues(text, kSetupReadCount);
    if (result.values.size() < kSetupReadCount) {
        const std::size_t lastLine = result.values.empty() ? 0 : result.values.back().line;
        result.message = file + " ends at line " + std::to_string(lastLine) + " with " +
                         std::to_string(result.values.size()) + " of its " +
                         std::to_string(kSetupReadCount) + " values: Check data";
        result.values.clear();
        return result;
    }
    result.ok = true;
    return result;
}

bool startsWithNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i < text.size() && isDigit(text[i]))
        return true;
    return i + 1 < text.size() && text[i] == '.' && isDigit(text[i + 1]);
}

namespace {

// Reads the values of a set-up file by line, remembering the first line that should hold a
// number and does not.
class SetupValueReader {
public:
    explicit SetupValueReader(const std::vector<SetupValue>& values) : values_(values) {}

    const SetupValue& at(std::size_t line) const { return values_[line - 1]; }

    // The line as a number: empty when the line is, empty and remembered when it does not
    // start with a number.
    Value number(std::size_t line) {
        const std::string& text = at(line).text;
        if (text.empty())
            return Value();
        if (!startsWithNumber(text)) {
            if (!notANumber_)
                notANumber_ = line;
            return Value();
        }
        return Value(leadingNumber(text));
    }

    // The line as a code or a flag: its number, rounded to a whole number.
    Value code(std::size_t line) {
        Value value = number(line);
        if (!value.isEmpty())
            value = std::nearbyint(value.number());
        return value;
    }

    std::optional<std::size_t> notANumber() const { return notANumber_; }

private:
    const std::vector<SetupValue>& values_;
    std::optional<std::size_t> notANumber_;
};

bool isCatalogueFlagLine(std::size_t line) {
    return line == setup_line::CompCatSet || line == setup_line::CondCatSet ||
           line == setup_line::EvapCatSet;
}

// The catalogue flags first: they decide what line 1 holds, the swept volume of a catalogue
// compressor or the duty.
void readCatalogueFlagsAndLineOne(SetupValueReader& reader, DesignData& d) {
    d.CompCatSet = reader.code(setup_line::CompCatSet);
    d.CondCatSet = reader.code(setup_line::CondCatSet);
    d.EvapCatSet = reader.code(setup_line::EvapCatSet);
    if (d.CompCatSet.number() == 1) {
        d.CompSweptVol = reader.number(setup_line::DutyOrSweptVol);
        d.EvapDuty.clear();
    } else {
        d.EvapDuty = Value::typed(reader.at(setup_line::DutyOrSweptVol).text);
        d.CompSweptVol.clear();
    }
}

// Every other line into its field, in the line's encoding.
void readSlotLines(SetupValueReader& reader, const SetupSlots& slots) {
    for (std::size_t line = 1; line <= kSetupLineCount; ++line) {
        if (isCatalogueFlagLine(line))
            continue;
        const SetupSlot& slot = slots[line];
        switch (slot.encoding) {
            case SetupEncoding::DutyOrSweptVol:
            case SetupEncoding::Constant:
                break;
            case SetupEncoding::Text:
                *slot.text = reader.at(line).text;
                break;
            case SetupEncoding::Number:
                *slot.value = Value::typed(reader.at(line).text);
                break;
            case SetupEncoding::CutOut:
                *slot.value = reader.number(line);
                break;
            case SetupEncoding::Integer:
                *slot.value = reader.code(line);
                break;
            case SetupEncoding::Percent:
            case SetupEncoding::Litres: {
                Value value = reader.number(line);
                if (!value.isEmpty())
                    value = value.number() / (slot.encoding == SetupEncoding::Percent ? 100 : 1000);
                *slot.value = value;
                break;
            }
        }
    }
}

// Why the file is refused for a line that does not hold the number it should; none when every
// such line does.
std::optional<std::string> notANumberRefusal(const SetupValueReader& reader,
                                             std::string_view name) {
    const std::optional<std::size_t> line = reader.notANumber();
    if (!line)
        return std::nullopt;
    const SetupValue& value = reader.at(*line);
    return "Set-up file " + inQuotes(name) + ", line " + std::to_string(value.line) + ": " +
           inQuotes(value.text) + " is not a number: Check data";
}

// Only the refrigerants with property data can be designed and run: any other code would show
// as R404A and run on no coefficients, cutting out at the first step.
std::optional<std::string> refrigerantRefusal(const SetupValueReader& reader, const DesignData& d,
                                              std::string_view name) {
    const std::optional<std::string> why = unsupportedRefrigerant(d.RefrigerantId);
    if (!why)
        return std::nullopt;
    const SetupValue& value = reader.at(setup_line::RefrigerantId);
    return "Set-up file " + inQuotes(name) + ", line " + std::to_string(value.line) + ": " +
           inQuotes(value.text) + " " + *why + ": Check data";
}

// The file has no line for a catalogue evaporator's face width and air flow, nor for a
// catalogue condenser's air flow: the design point would iterate on zero. The set-up loads as
// if those catalogues had not been used, from the component data the file does hold.
void setAsideUnkeptCatalogues(DesignData& d, SetupApplyResult& result) {
    if (d.EvapCatSet.number() == 1) {
        d.EvapCatSet = 0;
        result.evaporatorCatalogueDropped = true;
    }
    if (d.CondCatSet.number() == 1) {
        d.CondCatSet = 0;
        result.condenserCatalogueDropped = true;
    }
}

// Every record counts as loaded from a file, and the design point is to be recomputed.
void markLoadedFromFile(ModelState& loaded) {
    loaded.Weather.WeatherLoaded = loaded.Weather.WeatherMode.number();
    loaded.Food.FoodLoaded = 1;
    loaded.Store.ColdStoreLoaded = 1;
    loaded.Design.RecalcOnLoad = 1;
    loaded.Settings.RunSettingsLoaded = 1;
    selectRefrigerant(loaded);
}

}  // namespace

SetupApplyResult applySetupValues(ModelState& state, const std::vector<SetupValue>& values,
                                  std::string_view name) {
    SetupApplyResult result;
    if (values.size() < kSetupReadCount) {
        result.message = "Set-up file " + inQuotes(name) + " holds fewer than " +
                         std::to_string(kSetupReadCount) + " values: Check data";
        return result;
    }

    // Everything goes into a copy, which replaces the model state only when every line loaded.
    ModelState loaded = state;
    SetupValueReader reader(values);
    readCatalogueFlagsAndLineOne(reader, loaded.Design);
    readSlotLines(reader, setupSlots(loaded));
    if (auto refusal = notANumberRefusal(reader, name)) {
        result.message = std::move(*refusal);
        return result;
    }
    if (auto refusal = refrigerantRefusal(reader, loaded.Design, name)) {
        result.message = std::move(*refusal);
        return result;
    }
    setAsideUnkeptCatalogues(loaded.Design, result);
    markLoadedFromFile(loaded);

    state = std::move(loaded);
    result.ok = true;
    return result;
}

WriteResult appendSetupTitle(const std::string& listPath, std::string_view title) {
    return appendFileText(listPath, std::string(title) + std::string(kLineEnd));
}

std::vector<std::string> readSetupTitles(const std::string& listPath) {
    // The list is created when it is missing; nothing else changes. A list that cannot be
    // created reads as empty, and saving a set-up says why it cannot be listed.
    createFileIfMissing(listPath);
    std::vector<std::string> titles;
    // A list that is not a regular file (a pipe would wait for ever) reads as empty; a list
    // beyond its most titles is read only as far as they can go.
    const ReadResult list = readRegularFileStart(listPath, kSetupTitleListMaxBytes);
    if (!list.ok())
        return titles;
    for (SetupValue& value : splitSetupValues(list.text)) {
        if (titles.size() >= kSetupTitleListMax)
            break;
        if (!value.text.empty())
            titles.push_back(std::move(value.text));
    }
    return titles;
}

bool isPlainSetupTitle(std::string_view title) {
    return title.find_first_of("/\\,\r\n") == std::string_view::npos &&
           title.find("..") == std::string_view::npos && title.find('\0') == std::string_view::npos;
}

std::string setupFileName(std::string_view title) {
    return std::string(title) + ".txt";
}

}  // namespace tarrow
