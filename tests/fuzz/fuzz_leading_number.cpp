// A field's text read as the screens read it: the leading number, the typed value that keeps
// the text, the number written back into a field and into the set-up file.
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "model/setup/setup_file.h"
#include "model/state/number_text.h"
#include "model/state/value.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tarrow;

namespace {

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The same reading done by the C library, for texts it reads the same way: blanks, sign,
// decimal digits (no hexadecimal, no spelled-out infinity), a representable result.
void compareWithStrtod(const std::string& text, double read) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos)
        return;
    if (text[i] == '+' || text[i] == '-')
        ++i;
    if (i >= text.size() || !(std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'))
        return;
    if (text.compare(i, 2, "0x") == 0 || text.compare(i, 2, "0X") == 0)
        return;
    // strtod skips more kinds of blank than a field does.
    if (text.find_first_not_of(" \t") != text.find_first_not_of(" \t\n\v\f\r"))
        return;
    errno = 0;
    const double expected = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE || !std::isfinite(expected))
        return;
    fuzz::check(sameBits(read, expected) || (read == 0 && expected == 0),
                "leadingNumber agrees with strtod on a decimal number");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const double read = leadingNumber(text);
    fuzz::check(std::isfinite(read), "a field reads as a finite number");
    if (!startsWithNumber(text))
        fuzz::check(read == 0, "a text that does not start with a number reads as 0");
    if (text.find('\0') == std::string::npos)
        compareWithStrtod(text, read);

    const Value typed = Value::typed(text);
    fuzz::check(text.empty() ? typed.isEmpty() : typed.isTyped() && typed.typedText() == text,
                "a typed value keeps its text; nothing typed is empty");
    fuzz::check(sameBits(typed.number(), read), "a typed value's number is its leading number");
    fuzz::check(typed.text() == text, "a typed value shows as typed");

    // Written back into a field: 15 significant digits, read again within their precision.
    const std::string shown = formatNumber(read);
    const double again = leadingNumber(shown);
    fuzz::check(std::fabs(again - read) <= 1e-14 * std::fabs(read) + 1e-300,
                "a number shown in a field reads back as itself");
    fuzz::check(formatNumber(again) == shown, "a number shown twice shows the same");

    // Saved in a set-up file: reads back as the same double.
    const std::string saved = encodeSetupNumber(read);
    fuzz::check(sameBits(leadingNumber(saved), read == 0 ? 0.0 : read) ||
                    (read == 0 && leadingNumber(saved) == 0),
                "a number saved in a set-up file reads back exactly");
    fuzz::check(saved.find_first_of(",\r\n") == std::string::npos,
                "a saved number is one value of the set-up file");

    // Displayed values are rounded down; a finite number stays finite at every precision shown.
    for (int decimals = 0; decimals <= 3; ++decimals) {
        const double shownDown = floorTo(read, decimals);
        fuzz::check(std::isfinite(shownDown) || std::fabs(read) > 1e300,
                    "a displayed value is finite");
        // A product a few units of the last place below a whole number counts as that number.
        fuzz::check(!(shownDown - read > 1e-11 * std::fabs(read)),
                    "a displayed value is rounded down");
    }
    return 0;
}
