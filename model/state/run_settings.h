#pragma once

#include <array>
#include <cstddef>

#include "model/state/value.h"

namespace tarrow {

// Number of loading slots the record keeps. Slots are numbered from 1, as the loading event is
// on the run-time screen; the screen fills slot 1 and the run uses slot 1, but the start of
// loading is worked out for every slot.
inline constexpr std::size_t kLoadSlotCount = 4;

// One value per loading slot, indexed by the slot number 1..kLoadSlotCount; entry 0 is not used.
using LoadSlotValues = std::array<Value, kLoadSlotCount + 1>;

// The inputs of one run, as typed on the run-time screen (or restored from a set-up file).
// Numbers the user typed keep their text so that the set-up file writes them back as typed.
// Nothing here changes while a run steps.
struct RunSettings {
    // Start and end of the run (the start day is always day 0)
    Value StartHour;    // h; model clock hour at the start
    Value StartMin;     // min; model clock minute at the start
    Value EndDay;       // day; day of the end time, day 0 being the start day
    Value EndHour;      // h; hour of the end time
    Value EndMin;       // min; minute of the end time
    Value RunDuration;  // min; derived at the start: run length from start to end time (may be
                        // negative, which refuses the run)

    // Store air at the start
    Value TstoreStart;   // degC; store air temperature at the start
    Value RHstoreStart;  // fraction; store air relative humidity at the start (screen shows %)

    // Loading of the food product, per loading slot
    LoadSlotValues LoadDay;       // day; day on which loading starts
    LoadSlotValues LoadHour;      // h; hour at which loading starts
    LoadSlotValues LoadMinute;    // min; minute at which loading starts
    LoadSlotValues LoadMass;      // kg; mass of product loaded
    LoadSlotValues LoadTime;      // min; time taken to load the product
    LoadSlotValues DoorOpenTime;  // min; time the door stands open during loading
    LoadSlotValues LoadStartMin;  // min; derived: minutes from the run start to the start of
                                  // loading (zero or negative loads on the first step)

    // Recording
    Value RecInterval;  // s, whole; steps between two records of the output data file (0 records
                        // nothing)

    // Termination
    Value TermMode;  // code; 1 end time, 20 food surface, 21 food core, 22 food mean temperature
    Value TermTemp;  // degC; food temperature at or below which the run ends (codes 20 to 22)

    // Set-up file hand-over
    Value RunSettingsLoaded;  // 0/1; 1 once a set-up file has restored this record, until the
                              // run-time screen has copied it into its fields
};

}  // namespace tarrow
