/*
 * Checks the text boxes of number fields. A blank box passes; any other text must parse as a
 * finite number within the field's low and high limits. The first field that fails yields a
 * message naming it.
 */
#include "app/screens/number_fields.h"

#include <charconv>
#include <cmath>

#include "model/state/number_text.h"

namespace tarrow::screens {

bool isNumberText(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return false;
    // Trims spaces and tabs at both ends, so " 12 " becomes "12".
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // from_chars refuses a leading plus sign, so it is dropped here; a minus sign is kept.
    if (text.front() == '+')
        text.remove_prefix(1);
    double number = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::general);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
}

std::optional<std::string> refusalOfFields(std::span<const NumberField> fields) {
    for (const NumberField& field : fields) {
        const std::string& text = field.box->text;
        if (text.find_first_not_of(" \t") == std::string::npos)
            continue;
        const double number = leadingNumber(text);
        if (isNumberText(text) && number >= field.low && number <= field.high)
            continue;
        // When both limits are infinite, the range is left out and the message says only "must be
        // a number".
        const bool bounded = std::isfinite(field.low) || std::isfinite(field.high);
        return std::string(field.name) + " must be a number" +
               (bounded ? " from " + formatNumber(field.low) + " to " + formatNumber(field.high)
                        : std::string()) +
               ": Check data";
    }
    return std::nullopt;
}

}  // namespace tarrow::screens
