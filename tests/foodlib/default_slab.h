#pragma once

#include "foodlib/quillon.h"

namespace tarrow::test {

// The food screen's default product as a slab 0.15 m thick (72.5 % water, 13.2 % protein,
// 6.6 % fat, 6.7 % carbohydrate, 1 % mineral, 950 kg/m3, freezing at -1.5 degC) loaded at
// 61.8 degC, cooled in air at 0 degC and 80 % with a surface coefficient of 10 W/(m2 K) on both
// faces, one call per second, as the first call of a simulation.
inline QuillonArguments defaultSlab() {
    QuillonArguments a{};
    a.firstCall = 1;
    a.lastCall = 0;
    a.geometry = 1;
    a.thickness = 0.15;
    a.hTop = 10;
    a.hBottom = 10;
    a.kmTop = 2.5e-6;
    a.kmBottom = 2.5e-6;
    a.awTop = 0.95;
    a.awBottom = 1;
    a.callInterval = 1;
    a.water = 72.5;
    a.protein = 13.2;
    a.fat = 6.6;
    a.carbohydrate = 6.7;
    a.mineral = 1;
    a.structure = 1;
    a.bulkDensity = 950;
    a.freezingPoint = -1.5;
    a.tableLow = -20;
    a.tableHigh = 80;
    a.tableStep = 1;
    a.initialTemp = 61.8;
    a.airTemp = 0;
    a.airRH = 80;
    return a;
}

}  // namespace tarrow::test
