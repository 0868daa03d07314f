/*
 * Opens the food cooler diagram screen over the help screen, which is recorded as its opener, and
 * closes it when the user returns.
 */
#include "app/screens/help/food_cooler_diagram_frm.h"

namespace tarrow::screens {

FoodCoolerDiagramFrm::FoodCoolerDiagramFrm(ScreenContext context) : ctx_(context) {}

void FoodCoolerDiagramFrm::open() {
    ctx_.navigator.open(ScreenId::FoodCoolerDiagram, ScreenId::Help);
}

void FoodCoolerDiagramFrm::returnToHelp() {
    ctx_.navigator.close(ScreenId::FoodCoolerDiagram);
}

}  // namespace tarrow::screens
