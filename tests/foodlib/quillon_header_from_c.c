/* The library's header compiled as C: a C caller builds the argument block and runs a short
   simulation of the default slab through quillon9, returning its equalised temperature. */
#include "foodlib/quillon.h"

double quillonDefaultSlabFromC(void) {
    QuillonArguments a = {0};
    a.firstCall = 1;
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
    quillonCall(quillon9, &a);
    a.firstCall = 0;
    a.lastCall = 1;
    quillonCall(quillon9, &a);
    return quillonFailure(&a) == QUILLON_OK ? a.TeqProd : a.modelTime;
}
