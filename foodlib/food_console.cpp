/*
 * Forwards printf-style diagnostic lines to standard output only when kFoodConsoleLines is on;
 * otherwise the call does nothing.
 */
#include "foodlib/food_console.h"

#include <cstdarg>
#include <cstdio>

namespace tarrow {

void printFoodConsole(const char* format, ...) {
    if constexpr (kFoodConsoleLines) {
        va_list args;
        va_start(args, format);
        std::vprintf(format, args);
        va_end(args);
    }
}

}  // namespace tarrow
