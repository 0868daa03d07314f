#pragma once

namespace tarrow {

// The library runs inside a windowed program with no console, so its diagnostic lines are off
// unless the library is built with TARROW_FOODLIB_CONSOLE=ON.
#ifndef TARROW_FOODLIB_CONSOLE
#define TARROW_FOODLIB_CONSOLE 0
#endif
inline constexpr bool kFoodConsoleLines = TARROW_FOODLIB_CONSOLE != 0;

// Prints one diagnostic line (or part of one) to standard output when the lines are on.
[[gnu::format(printf, 1, 2)]] void printFoodConsole(const char* format, ...);

}  // namespace tarrow
