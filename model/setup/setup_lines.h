#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/state/model_state.h"

namespace tarrow {

// The model set-up file holds one value per line: lines 1 to 184 in a fixed order, then the
// comment typed when saving. This header says, line by line, which field of the model state a
// line holds and how.
inline constexpr std::size_t kSetupLineCount = 184;
// A load reads the 184 values and the first value of the comment.
inline constexpr std::size_t kSetupReadCount = kSetupLineCount + 1;

// How a line holds its field.
enum class SetupEncoding {
    Number,          // written as held: a typed text as typed, a number in plain notation; read
                     // back as a typed text
    Percent,         // the file holds 100 times the fraction of the record
    Litres,          // the file holds litres where the record holds m3
    Integer,         // a code or a flag, read back as a whole number
    CutOut,          // a cut-out temperature, read back as a number
    Text,            // a text, written and read as it stands
    DutyOrSweptVol,  // line 1: the evaporator duty, or the compressor swept volume (m3) when
                     // the compressor comes from its catalogue
    Constant,        // line 120: the racking type, always 1, never read into a field
};

// The field that one line holds: a Value or a text of the model state (neither for line 120).
// For line 1 `value` is the evaporator duty; the swept volume takes its place in the file when
// the compressor catalogue is in use.
struct SetupSlot {
    Value* value = nullptr;
    std::string* text = nullptr;
    SetupEncoding encoding = SetupEncoding::Number;
    // The model name of the field: "EvapDuty", "ThermoUpper"; a store surface's and a
    // refrigerant line's fields carry the surface or line first: "WallA.TsurfMax",
    // "SuctionLine.Len". Line 120 is "RackingType".
    std::string_view name;
};

using SetupSlots = std::array<SetupSlot, kSetupLineCount + 1>;  // indexed by line, 0 unused

// The slots of every line into `state`.
SetupSlots setupSlots(ModelState& state);

// The line (1-based) that holds the field of that model name; none when no line holds it.
std::optional<std::size_t> setupLineOf(std::string_view name);

// The line (1-based) whose slot holds that field of `state`; none when no line holds it.
std::optional<std::size_t> setupLineHolding(ModelState& state, const Value& field);

// The line numbers that the set-up file gives to a few fields, for those who need them by name.
namespace setup_line {
inline constexpr std::size_t DutyOrSweptVol = 1;
inline constexpr std::size_t RefrigerantId = 94;
inline constexpr std::size_t RackingType = 120;
inline constexpr std::size_t AddPeople = 124;
inline constexpr std::size_t AddPeople2 = 132;
inline constexpr std::size_t MTCtop = 137;
inline constexpr std::size_t MTCbottom = 138;
inline constexpr std::size_t TfoodLoad = 154;
inline constexpr std::size_t WeatherMode = 161;
inline constexpr std::size_t OATmax = 166;
inline constexpr std::size_t OATrh = 167;
inline constexpr std::size_t CompCatSet = 181;
inline constexpr std::size_t CondCatSet = 182;
inline constexpr std::size_t EvapCatSet = 183;
}  // namespace setup_line

}  // namespace tarrow
