#pragma once

#include <string>
#include <string_view>

namespace tarrow {

// The number at the start of a text, as every screen field is read: leading blanks are skipped,
// then an optional sign, digits with an optional decimal point and an optional exponent are
// taken. A text that does not start with a number reads as 0; so do the spelled-out "nan" and
// "inf", and a number too large to hold in a double.
double leadingNumber(std::string_view text);

}  // namespace tarrow

namespace tarrow {

// A number as a screen field shows it: at most 15 significant digits, trailing zeros dropped,
// whole numbers without a decimal point, plain notation ("0.5", "-10.6", "1250") except for
// magnitudes below 1e-10 or from 1e15 up, which take an exponent ("1E-12", "2.5E+16").
std::string formatNumber(double number);

// Rounded down to the given number of decimals, as displayed values are: floor(x * 10^k) / 10^k,
// so -10.55 becomes -10.6 at one decimal.
double floorTo(double number, int decimals);

}  // namespace tarrow
