/*
 * quillon3v5: the cooling of a food product in the cold store, as one-dimensional transient heat
 * conduction in a slab or an infinitely long cylinder with surface heat transfer and
 * temperature-dependent properties derived from the product's composition.
 *
 * The program loads the library by file name (dlopen) and calls one of the ten entry points once
 * per call interval while product is in the store. Every argument is passed by pointer: "in"
 * arguments are read, "out" arguments are written before a successful call returns. Each entry
 * point keeps its own simulation; they share the end-of-call and record counters and the two
 * files, so simulations on different entry points must not be interleaved if their files and
 * call ends matter.
 *
 * Files in the working directory: "fdprop_properties.txt" (the property table, written and read
 * back on every first call) and "quillon_3_out.xls" (the tab-separated record of the cooling).
 *
 * Failure: a call that fails writes a negative QuillonFailure code into modelTime (argument 27),
 * leaves every other output argument as it was, and ends the simulation of that entry point (the
 * next call must be a first call). A successful call always leaves modelTime >= 0, the model time
 * of the product in seconds. The library never ends the host process.
 */
#ifndef TARROW_FOODLIB_QUILLON_H
#define TARROW_FOODLIB_QUILLON_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(QUILLON_BUILDING_LIBRARY)
#define QUILLON_EXPORT __attribute__((visibility("default")))
#else
#define QUILLON_EXPORT
#endif

/* Number of entry points, quillon1 .. quillon10. */
#define QUILLON_ENTRY_POINT_COUNT 10
/* Node temperatures returned: node 0 .. node 10. */
#define QUILLON_NODE_OUTPUT_COUNT 11

/* Codes written into modelTime (argument 27) by a failed call. */
enum QuillonFailure {
    QUILLON_OK = 0,
    /* The property file or the output file could not be written, read back or flushed. */
    QUILLON_FAILED_FILE = -1,
    /* A product temperature outside the property table (or, for the cylinder's time step, a
       vapour pressure above 100 degC). The output file says which end. */
    QUILLON_FAILED_TEMPERATURE_RANGE = -2,
    /* The equalised enthalpy fell outside the property table. */
    QUILLON_FAILED_ENTHALPY_RANGE = -3,
    /* A geometry code other than 1 (slab) or 2 (cylinder), or a shape change mid-simulation. */
    QUILLON_FAILED_GEOMETRY = -4,
    /* A call without the first-call flag while no simulation is active on that entry point. */
    QUILLON_FAILED_NO_SIMULATION = -5,
    /* Inputs the model cannot compute with: a missing argument, a thickness or call interval not
       above 0, a heat or mass transfer coefficient or a water activity below 0, a relative
       humidity outside 0 to 100 %, a bulk density not above 0 (any of these not a number),
       a table with a step not above 0, upper limit not above the lower one or too many
       rows, a structure code other than 1 or 2, a freezing point not below 0 degC, a composition
       giving non-finite properties, a thickness too large for the product's mass or heat content
       to be held as a number, or a stable time step needing over a million steps per call. */
    QUILLON_FAILED_INPUT = -6,
    /* Out of memory or another internal fault. */
    QUILLON_FAILED_INTERNAL = -7
};

/* The entry point's signature, one line per argument: position, direction, unit, meaning. */
typedef void QuillonEntryPoint(
    int* firstCall,       /*  1 in  1 on the first call of a simulation, else 0 */
    int* lastCall,        /*  2 in  1 on the final call (trailer written, state released), else 0 */
    int* geometry,        /*  3 in  1 slab, 2 cylinder */
    double* thickness,    /*  4 in  m, slab thickness or cylinder diameter */
    double* hTop,         /*  5 in  W/(m2 K), surface heat transfer coefficient, top (cylinder) */
    double* hBottom,      /*  6 in  W/(m2 K), surface heat transfer coefficient, bottom */
    double* kmTop,        /*  7 in  mass transfer coefficient, top */
    double* kmBottom,     /*  8 in  mass transfer coefficient, bottom */
    double* awTop,        /*  9 in  water activity, top */
    double* awBottom,     /* 10 in  water activity, bottom */
    double* callInterval, /* 11 in  s, model time covered by one call (P) */
    double* water,        /* 12 in  %, water content */
    double* protein,      /* 13 in  %, protein */
    double* fat,          /* 14 in  %, fat */
    double* carbohydrate, /* 15 in  %, carbohydrate */
    double* mineral,      /* 16 in  %, mineral (ash) */
    int* structure,       /* 17 in  1 homogeneous, 2 bulk */
    double* bulkDensity,  /* 18 in  kg/m3, bulk density (bulk products only) */
    double* freezingPoint, /* 19 in  degC, initial freezing point, below 0 */
    double* tableLow,      /* 20 in  degC, lowest temperature of the property table */
    double* tableHigh,     /* 21 in  degC, highest temperature of the property table */
    double* tableStep,     /* 22 in  K, temperature step of the property table */
    double* initialTemp,   /* 23 in  degC, product temperature at the first call */
    double* airTemp,       /* 24 in  degC, air temperature at the product */
    double* airRH,         /* 25 in  %, relative humidity of that air */
    double* heatRemoved,   /* 26 out kJ/kg, cumulative heat removed since the first call */
    double* modelTime,     /* 27 out s, model time of the product; negative QuillonFailure code */
    double* airTempEcho,   /* 28 out degC, argument 24 echoed */
    double* airRHEcho,     /* 29 out %, argument 25 echoed */
    double* nodeT0,        /* 30 out degC, slab top surface / cylinder centre */
    double* nodeT1,        /* 31 out degC, node 1 */
    double* nodeT2,        /* 32 out degC, node 2 */
    double* nodeT3,        /* 33 out degC, node 3 */
    double* nodeT4,        /* 34 out degC, node 4 */
    double* nodeT5,        /* 35 out degC, slab centre */
    double* nodeT6,        /* 36 out degC, node 6 */
    double* nodeT7,        /* 37 out degC, node 7 */
    double* nodeT8,        /* 38 out degC, node 8 */
    double* nodeT9,        /* 39 out degC, node 9, the cylinder's surface */
    double* nodeT10,       /* 40 out degC, slab bottom surface; cylinder: its surface again */
    double* TeqProd);      /* 41 out degC, equalised (mean) product temperature */

QUILLON_EXPORT QuillonEntryPoint quillon1;
QUILLON_EXPORT QuillonEntryPoint quillon2;
QUILLON_EXPORT QuillonEntryPoint quillon3;
QUILLON_EXPORT QuillonEntryPoint quillon4;
QUILLON_EXPORT QuillonEntryPoint quillon5;
QUILLON_EXPORT QuillonEntryPoint quillon6;
QUILLON_EXPORT QuillonEntryPoint quillon7;
QUILLON_EXPORT QuillonEntryPoint quillon8;
QUILLON_EXPORT QuillonEntryPoint quillon9;
QUILLON_EXPORT QuillonEntryPoint quillon10;

/* The caller's argument block, in argument order; nodeT[i] is argument 30 + i. */
typedef struct QuillonArguments {
    int firstCall;
    int lastCall;
    int geometry;
    double thickness;
    double hTop;
    double hBottom;
    double kmTop;
    double kmBottom;
    double awTop;
    double awBottom;
    double callInterval;
    double water;
    double protein;
    double fat;
    double carbohydrate;
    double mineral;
    int structure;
    double bulkDensity;
    double freezingPoint;
    double tableLow;
    double tableHigh;
    double tableStep;
    double initialTemp;
    double airTemp;
    double airRH;
    double heatRemoved;
    double modelTime;
    double airTempEcho;
    double airRHEcho;
    double nodeT[QUILLON_NODE_OUTPUT_COUNT];
    double TeqProd;
} QuillonArguments;

/* Calls an entry point (linked, or found with dlsym) with every member of an argument block. */
static inline void quillonCall(QuillonEntryPoint* entry, QuillonArguments* a) {
    entry(&a->firstCall, &a->lastCall, &a->geometry, &a->thickness, &a->hTop, &a->hBottom,
          &a->kmTop, &a->kmBottom, &a->awTop, &a->awBottom, &a->callInterval, &a->water,
          &a->protein, &a->fat, &a->carbohydrate, &a->mineral, &a->structure, &a->bulkDensity,
          &a->freezingPoint, &a->tableLow, &a->tableHigh, &a->tableStep, &a->initialTemp,
          &a->airTemp, &a->airRH, &a->heatRemoved, &a->modelTime, &a->airTempEcho, &a->airRHEcho,
          &a->nodeT[0], &a->nodeT[1], &a->nodeT[2], &a->nodeT[3], &a->nodeT[4], &a->nodeT[5],
          &a->nodeT[6], &a->nodeT[7], &a->nodeT[8], &a->nodeT[9], &a->nodeT[10], &a->TeqProd);
}

/* QUILLON_OK after a successful call, else the failure code the call left in modelTime. */
static inline enum QuillonFailure quillonFailure(const QuillonArguments* a) {
    return a->modelTime < 0.0 ? (enum QuillonFailure)(int)a->modelTime : QUILLON_OK;
}

#ifdef __cplusplus
}
#endif

#endif /* TARROW_FOODLIB_QUILLON_H */
