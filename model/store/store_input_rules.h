#pragma once

#include <cmath>

namespace tarrow {

// The ranges the cold store screen accepts, and the corrections it makes to accepted values.

// Air outside a surface and the ground: above -40 and up to 50 degC.
inline bool isSurfaceTempInRange(double t) {
    return t > -40 && t <= 50;
}

// The store temperature for the design heat gains: above -40 and up to 10 degC.
inline bool isDesignStoreTempInRange(double t) {
    return t > -40 && t <= 10;
}

// Wall and ceiling panel types: whole numbers 1 to 4.
inline double clampPanelType(double type) {
    const double whole = std::floor(type);
    return whole > 4 ? 4 : (whole < 1 ? 1 : whole);
}

// Door flow factor and door effectiveness: fractions from 0.1 to 1.
inline double clampDoorFactor(double factor) {
    return factor < 0.1 ? 0.1 : (factor > 1 ? 1 : factor);
}

// Normal internal over-pressure: 0 to 99 Pa.
inline double clampOverPressure(double pa) {
    return pa > 99 ? 99 : (pa < 0 ? 0 : pa);
}

// Electric loads in whole watts and whole numbers of people: the whole part of the magnitude.
inline double wholeMagnitude(double x) {
    return std::floor(std::fabs(x));
}

}  // namespace tarrow
