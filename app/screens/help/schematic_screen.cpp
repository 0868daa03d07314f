/*
 * Opens the schematic with the help screen as its opener, which disables the help screen; closing
 * it re-enables the help screen.
 */
#include "app/screens/help/schematic_screen.h"

namespace tarrow::screens {

SchematicScreen::SchematicScreen(ScreenContext context) : ctx_(context) {}

void SchematicScreen::open() {
    ctx_.navigator.open(ScreenId::Schematic, ScreenId::Help);
}

void SchematicScreen::returnToHelp() {
    ctx_.navigator.close(ScreenId::Schematic);
}

}  // namespace tarrow::screens
