#include "model/setup/setup_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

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

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return text.str();
}

std::string quoted(std::string_view name) {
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

WriteResult writeSetupFile(const std::string& path, const SetupLineTexts& values,
                           std::string_view comment) {
    return replaceFileText(path, setupFileText(values, comment));
}

std::vector<SetupValue> splitSetupValues(std::string_view text) {
    std::vector<SetupValue> values;
    std::size_t line = 1;
    std::size_t start = 0;
    bool afterComma = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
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
    if (start < text.size() || afterComma)
        values.push_back({std::string(trimmed(text.substr(start))), line});
    return values;
}

SetupReadResult readSetupFile(const std::string& path, std::string_view name) {
    SetupReadResult result;
    const std::optional<std::string> text = readWholeFile(path);
    if (!text) {
        result.message = "Set-up file " + quoted(name) + " cannot be opened: Check data";
        return result;
    }
    result.values = splitSetupValues(*text);
    if (result.values.size() < kSetupReadCount) {
        const std::size_t lastLine = result.values.empty() ? 0 : result.values.back().line;
        result.message = "Set-up file " + quoted(name) + " ends at line " +
                         std::to_string(lastLine) + " with " +
                         std::to_string(result.values.size()) + " of its " +
                         std::to_string(kSetupReadCount) + " values: Check data";
        result.values.clear();
        return result;
    }
    result.values.resize(kSetupReadCount);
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

SetupApplyResult applySetupValues(ModelState& state, const std::vector<SetupValue>& values,
                                  std::string_view name) {
    SetupApplyResult result;
    if (values.size() < kSetupReadCount) {
        result.message = "Set-up file " + quoted(name) + " holds fewer than " +
                         std::to_string(kSetupReadCount) + " values: Check data";
        return result;
    }

    // Everything goes into a copy, which replaces the model state only when every line loaded.
    ModelState loaded = state;
    SetupSlots slots = setupSlots(loaded);
    DesignData& d = loaded.Design;
    auto at = [&](std::size_t line) -> const SetupValue& { return values[line - 1]; };

    std::optional<std::size_t> notANumber;
    auto number = [&](std::size_t line) -> Value {
        const std::string& text = at(line).text;
        if (text.empty())
            return Value();
        if (!startsWithNumber(text)) {
            if (!notANumber)
                notANumber = line;
            return Value();
        }
        return Value(leadingNumber(text));
    };
    auto code = [&](std::size_t line) -> Value {
        Value value = number(line);
        if (!value.isEmpty())
            value = std::nearbyint(value.number());
        return value;
    };

    // The catalogue flags first: they decide what line 1 holds.
    d.CompCatSet = code(setup_line::CompCatSet);
    d.CondCatSet = code(setup_line::CondCatSet);
    d.EvapCatSet = code(setup_line::EvapCatSet);
    if (d.CompCatSet.number() == 1) {
        d.CompSweptVol = number(setup_line::DutyOrSweptVol);
        d.EvapDuty.clear();
    } else {
        d.EvapDuty = Value::typed(at(setup_line::DutyOrSweptVol).text);
        d.CompSweptVol.clear();
    }

    for (std::size_t line = 1; line <= kSetupLineCount; ++line) {
        const SetupSlot& slot = slots[line];
        if (line == setup_line::CompCatSet || line == setup_line::CondCatSet ||
            line == setup_line::EvapCatSet)
            continue;
        switch (slot.encoding) {
            case SetupEncoding::DutyOrSweptVol:
            case SetupEncoding::Constant:
                break;
            case SetupEncoding::Text:
                *slot.text = at(line).text;
                break;
            case SetupEncoding::Number:
                *slot.value = Value::typed(at(line).text);
                break;
            case SetupEncoding::CutOut:
                *slot.value = number(line);
                break;
            case SetupEncoding::Integer:
                *slot.value = code(line);
                break;
            case SetupEncoding::Percent:
            case SetupEncoding::Litres: {
                Value value = number(line);
                if (!value.isEmpty())
                    value = value.number() / (slot.encoding == SetupEncoding::Percent ? 100 : 1000);
                *slot.value = value;
                break;
            }
        }
    }
    if (notANumber) {
        result.message = "Set-up file " + quoted(name) + ", line " +
                         std::to_string(at(*notANumber).line) + ": " +
                         quoted(at(*notANumber).text) + " is not a number: Check data";
        return result;
    }

    // The file has no line for a catalogue evaporator's face width and air flow, nor for a
    // catalogue condenser's air flow: the design point would iterate on zero. The set-up loads
    // as if those catalogues had not been used, from the component data the file does hold.
    if (d.EvapCatSet.number() == 1) {
        d.EvapCatSet = 0;
        result.evaporatorCatalogueDropped = true;
    }
    if (d.CondCatSet.number() == 1) {
        d.CondCatSet = 0;
        result.condenserCatalogueDropped = true;
    }

    loaded.Weather.WeatherLoaded = loaded.Weather.WeatherMode.number();
    loaded.Food.FoodLoaded = 1;
    loaded.Store.ColdStoreLoaded = 1;
    d.RecalcOnLoad = 1;
    loaded.Settings.RunSettingsLoaded = 1;
    selectRefrigerant(loaded);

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
    const std::optional<std::string> text = readWholeFile(listPath);
    if (!text)
        return titles;
    for (SetupValue& value : splitSetupValues(*text)) {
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
