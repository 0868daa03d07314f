#pragma once

namespace tarrow::qt {

// The screens give drawing positions in screen units of 1/1440 inch; the windows lay them out
// at 15 units a logical pixel (96 logical pixels an inch), and Qt scales logical pixels to the
// screen.
inline constexpr double kTwipsPerPixel = 15;

inline constexpr double fromTwips(double twips) {
    return twips / kTwipsPerPixel;
}

}  // namespace tarrow::qt
