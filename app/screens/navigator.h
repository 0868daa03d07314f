#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace tarrow::screens {

// Every screen of the program.
enum class ScreenId : std::size_t {
    Start,                // start screen
    About,                // about box
    AuthorDetails,        // "Further information"
    MoreAbout,            // "Some more about this software"
    Run,                  // the run-time screen, main window of a session
    VariableWeather,      // variable outdoor weather
    FixedWeather,         // fixed outdoor weather
    ColdStore,            // cold store design form
    Food,                 // food product
    Design,               // refrigeration plant design
    CompressorCatalogue,  // compressor catalogue
    CondenserCatalogue,   // condenser catalogue
    EvaporatorCatalogue,  // evaporator catalogue
    Setup,                // model set-up file
    OutputData,           // output data file
    Report,               // report
    Help,                 // help pages
    Schematic,            // schematic of the modelled system
    Count
};

// Opens and closes screens by the program's one rule: a screen that opens another shows it and
// disables itself; the opened screen, when it closes, re-enables its opener and unloads itself.
// Screens may also be opened unseen (the set-up file loader opens and closes screens so that
// they recompute what they derive), which follows the same rule without showing anything.
class Navigator {
public:
    Navigator();

    // Shows `screen` (or loads it unseen) and disables `opener`.
    void open(ScreenId screen, ScreenId opener, bool visible = true);

    // Shows a screen that nothing opened (the start screen, the run-time screen).
    void openTopLevel(ScreenId screen);

    // Closes `screen`: re-enables the screen that opened it and unloads it.
    void close(ScreenId screen);

    // Closes `screen` and re-enables `returnTo` instead of the screen that opened it (the help
    // screen returns to the screen its page selector names).
    void closeReturningTo(ScreenId screen, ScreenId returnTo);

    bool isOpen(ScreenId screen) const { return entry(screen).open; }
    bool isVisible(ScreenId screen) const { return entry(screen).open && entry(screen).visible; }
    bool isEnabled(ScreenId screen) const { return entry(screen).open && entry(screen).enabled; }
    std::optional<ScreenId> openerOf(ScreenId screen) const { return entry(screen).opener; }

    // Enables or disables a screen directly (a screen re-enabling the one it returns to).
    void setEnabled(ScreenId screen, bool enabled) { entry(screen).enabled = enabled; }

    // The help page selector that a screen sets before it opens the help screen.
    int HelpPage = 0;

private:
    struct Entry {
        bool open = false;
        bool visible = false;
        bool enabled = false;
        std::optional<ScreenId> opener;
    };
    Entry& entry(ScreenId screen) { return entries_[static_cast<std::size_t>(screen)]; }
    const Entry& entry(ScreenId screen) const { return entries_[static_cast<std::size_t>(screen)]; }

    std::array<Entry, static_cast<std::size_t>(ScreenId::Count)> entries_;
};

}  // namespace tarrow::screens
