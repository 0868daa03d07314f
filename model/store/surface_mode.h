#pragma once

#include <string>
#include <string_view>

namespace tarrow {

// How the air outside a store surface is set, kept as the text its mode button shows:
// "fixed" holds one temperature all day, "variable" follows a daily cycle between a minimum and
// a maximum, "track OAT" copies the outdoor air's maximum and range when the data are accepted.
inline constexpr std::string_view kSurfFixed = "fixed";
inline constexpr std::string_view kSurfVariable = "variable";
inline constexpr std::string_view kSurfTrackOAT = "track OAT";

// The mode after a click on the mode button: fixed, variable, track OAT, and back to fixed. Any
// other text starts the cycle again at fixed.
inline std::string nextSurfMode(std::string_view mode) {
    if (mode == kSurfFixed)
        return std::string(kSurfVariable);
    if (mode == kSurfVariable)
        return std::string(kSurfTrackOAT);
    return std::string(kSurfFixed);
}

}  // namespace tarrow
