#pragma once

#include <cstddef>
#include <string>

#include "app/screens/controls.h"

namespace tarrow::screens {

// The three component catalogues the design screen can take data from.
enum class Catalogue { Compressor, Evaporator, Condenser };

// The normal background of the design screen's input fields (the light yellow of that form, its
// boxes' own background), and the green of a field that a catalogue has turned into a result of
// the design calculation.
inline constexpr Colour DesignInputColour = Colour::Default;
inline constexpr Colour CatalogueResultColour = Colour::Green;

// What a catalogue screen reaches on the design screen that opened it: the evaporator and
// condenser fields it fills, empties or colours, the catalogue menu items it renames, and the
// hand-over of its rating. The design screen implements it over its own controls.
class DesignScreenLink {
public:
    virtual ~DesignScreenLink() = default;

    // The evaporator field EvapDatTxt(index) and the condenser field CondDatTxt(index).
    virtual TextBox& evaporatorField(std::size_t index) = 0;
    virtual TextBox& condenserField(std::size_t index) = 0;
    // The items "Compressor", "Evaporator" and "Condenser" of the "Catalogue" submenu.
    virtual MenuItem& catalogueMenuItem(Catalogue catalogue) = 0;
    // Hands a catalogue's rating over once "Set data" has put it into DesignData: the design
    // screen copies it into its fields at once, and keeps them so until its own "Set data".
    virtual void holdCatalogue(Catalogue catalogue) = 0;
    // The catalogue's rating is given up ("ReDo"): the design screen stops keeping its fields.
    virtual void releaseCatalogue(Catalogue catalogue) = 0;

    // The texts of the duty field EvapDatTxt(0) and the saturation temperature field
    // EvapDatTxt(3) as they were before any catalogue made them results: remembered by the
    // catalogue screen that opens while no catalogue is in use, given back by "ReDo".
    std::string RememberedEvapDuty;
    std::string RememberedTeSat;
};

}  // namespace tarrow::screens
