#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "app/screens/navigator.h"

namespace tarrow::screens {

// The pages of the help screen, in the order they are listed.
enum class HelpPageId : std::size_t {
    ColdStore1,   // "Page 1.1 Cold store data"
    ColdStore2,   // "Page 1.2 Cold store data"
    Compressor,   // "Page 2 Compressor calalogue data"
    Condenser,    // "Page 3 Condenser catalogue data"
    Controls1,    // "Page 4.1 Control system settings and options"
    Controls2,    // "Page 4.2 Control system settings and options"
    Evaporator,   // "Page 5 Evaporator catalogue data"
    Records,      // "Page 6 Data and record keeping"
    Food,         // "Page 7 Food product model"
    Weather,      // "Page 8 Outdoor weather data"
    Design,       // "Page 9 Refrigerator design data"
    Lines,        // "Page 10 Refrigerant line data"
    SystemModel,  // "Page11 System schematic and model"
    Count
};
inline constexpr std::size_t kHelpPageCount = static_cast<std::size_t>(HelpPageId::Count);

// A page: its title, its text (lines separated by "\n") and what its picture shows (empty for
// a page without one).
struct HelpPageText {
    std::string_view title;
    std::string_view text;
    std::string_view picture;
};
const HelpPageText& helpPageText(HelpPageId page);

// The menu entries of the help screen's "Menu", each with the page it shows (the first page of
// a two-page subject).
struct HelpMenuEntry {
    std::string_view caption;
    HelpPageId page;
};
inline constexpr std::size_t kHelpMenuCount = 11;
const std::array<HelpMenuEntry, kHelpMenuCount>& helpMenuEntries();

// The page that a value of the page selector opens (none for 0, the run-time screen's help,
// and for a value that matches no page).
std::optional<HelpPageId> helpPageFor(int helpPage);

// The screen that opened the help with this page selector, which "Close" re-enables.
std::optional<ScreenId> helpOpenerFor(int helpPage);

}  // namespace tarrow::screens
