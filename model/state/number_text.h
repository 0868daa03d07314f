#pragma once

#include <string_view>

namespace tarrow {

// The number at the start of a text, as every screen field is read: leading blanks are skipped,
// then an optional sign, digits with an optional decimal point and an optional exponent are
// taken. A text that does not start with a number reads as 0; so do the spelled-out "nan" and
// "inf", and a number too large to hold in a double.
double leadingNumber(std::string_view text);

}  // namespace tarrow
