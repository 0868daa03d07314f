/*
 * Drives a heat exchanger's catalogue screen from an ExchangerCatalogue description. The
 * constructor sizes the fields and labels from its input and output tables, and every action reads
 * positions, scales, fill rules and callbacks from it. Set data runs beforeChecks, keeps the
 * required inputs (stopping if one is empty), then keeps the optional ones with their fills and a
 * motor efficiency estimate. It then calls calibrate, and only when that returns no message are
 * the flag, menu caption, design fields and catalogue hold applied. ReDo undoes the flag, hold and
 * caption and calls restoreDesignFields.
 */
#include "app/screens/catalogues/exchanger_catalogue_screen.h"

#include "app/screens/catalogues/catalogue_screen_support.h"
#include "app/screens/help/help_screen.h"
#include "model/design/motor_efficiency_estimate.h"

namespace tarrow::screens {

// Frame takes exactly the three frame captions; each field vector gets one element per input or
// output.
ExchangerCatalogueScreen::ExchangerCatalogueScreen(ScreenContext context, DesignScreenLink& design,
                                             const ExchangerCatalogue& exchanger)
    : Caption(exchanger.caption),
      InputDatTxt(exchanger.inputs.size()),
      InputTitle(exchanger.inputs.size()),
      OutputLab(exchanger.outputs.size()),
      OutputTitle(exchanger.outputs.size()),
      Frame{Label{exchanger.frames[0]}, Label{exchanger.frames[1]}, Label{exchanger.frames[2]}},
      context_(context),
      design_(design),
      exchanger_(exchanger) {
    for (std::size_t i = 0; i < InputTitle.size(); ++i)
        InputTitle[i].caption = exchanger.inputs[i].caption;
    for (std::size_t i = 0; i < OutputTitle.size(); ++i)
        OutputTitle[i].caption = exchanger.outputs[i];
}

void ExchangerCatalogueScreen::open() {
    context_.navigator.open(exchanger_.screen, ScreenId::Design);
    clearInputsAndOutputs(InputDatTxt, OutputLab);
    rememberEvapFieldsIfNoCatalogue(design_, context_.model.Design);
}

void ExchangerCatalogueScreen::defaultData() {
    for (std::size_t i = 0; i < InputDatTxt.size(); ++i)
        InputDatTxt[i].text = exchanger_.inputs[i].defaultText;
}

void ExchangerCatalogueScreen::previousData() {
    const DesignData& d = context_.model.Design;
    for (std::size_t i = 0; i < InputDatTxt.size(); ++i) {
        const CatalogueInput& input = exchanger_.inputs[i];
        InputDatTxt[i].text = shownValue(d.*input.stored, input.scale);
    }
}

// Checks every required field before storing any, so a missing one leaves the design untouched.
// Each value is divided by its scale: 9.69 with scale 1000 is kept as 0.00969.
bool ExchangerCatalogueScreen::keepRequiredInputs() {
    for (std::size_t i = 0; i < exchanger_.requiredInputs; ++i) {
        if (InputDatTxt[i].isEmpty()) {
            context_.messages.show(exchanger_.missingMessage);
            return false;
        }
    }
    DesignData& d = context_.model.Design;
    for (std::size_t i = 0; i < exchanger_.requiredInputs; ++i)
        d.*exchanger_.inputs[i].stored = InputDatTxt[i].value() / exchanger_.inputs[i].scale;
    return true;
}

// Fills first, then stores, so a fill is written into the field and the screen shows the value
// used. The motor efficiency is skipped in the general loop because its estimate needs the load
// factor and fan power to be stored already.
void ExchangerCatalogueScreen::keepOptionalInputs() {
    DesignData& d = context_.model.Design;
    for (std::size_t i = exchanger_.requiredInputs; i < InputDatTxt.size(); ++i) {
        const CatalogueInput& input = exchanger_.inputs[i];
        if (input.fill == CatalogueInput::Fill::IfZero)
            defaultIfZero(InputDatTxt[i], input.text);
        else if (input.fill == CatalogueInput::Fill::Always)
            InputDatTxt[i].text = input.text;
    }
    for (std::size_t i = exchanger_.requiredInputs; i < InputDatTxt.size(); ++i)
        if (i != exchanger_.motorEffMax)
            d.*exchanger_.inputs[i].stored = InputDatTxt[i].value() / exchanger_.inputs[i].scale;

    // A motor efficiency not given is estimated from the motor's rating and kept as shown.
    TextBox& motorEff = InputDatTxt[exchanger_.motorEffMax];
    if (motorEff.value() == 0) {
        // Example: a load factor of 1.25 and a fan power of 0.87 give 1.0875 for the estimate.
        const double rating = d.*exchanger_.inputs[exchanger_.motorLoadFactor].stored *
                              d.*exchanger_.inputs[exchanger_.fanPower].stored;
        motorEff.text = shownPercent(estimateMotorEffMax(rating));
    }
    d.*exchanger_.inputs[exchanger_.motorEffMax].stored =
        motorEff.value() / exchanger_.inputs[exchanger_.motorEffMax].scale;
}

void ExchangerCatalogueScreen::setData() {
    DesignData& d = context_.model.Design;
    if (exchanger_.beforeChecks != nullptr)
        exchanger_.beforeChecks(d);
    if (!keepRequiredInputs())
        return;
    keepOptionalInputs();
    // calibrate returns a message only on refusal; nothing after it runs then, so the flag and the
    // design screen stay as they were.
    if (const auto refusal = exchanger_.calibrate(d, OutputLab)) {
        context_.messages.show(*refusal);
        return;
    }
    d.*exchanger_.flag = 1;
    design_.catalogueMenuItem(exchanger_.catalogue).caption = exchanger_.menuCaptionSet;
    exchanger_.markDesignFields(d, design_);
    design_.holdCatalogue(exchanger_.catalogue);
}

// Clears the screen and gives up the catalogue whatever state it was in; restoreDesignFields
// decides what happens to the design screen.
void ExchangerCatalogueScreen::redo() {
    DesignData& d = context_.model.Design;
    clearInputsAndOutputs(InputDatTxt, OutputLab);
    d.*exchanger_.flag = 0;
    design_.releaseCatalogue(exchanger_.catalogue);
    design_.catalogueMenuItem(exchanger_.catalogue).caption = exchanger_.menuCaption;
    exchanger_.restoreDesignFields(d, design_);
}

void ExchangerCatalogueScreen::help(HelpScreen& helpScreen) {
    helpScreen.open(exchanger_.helpPage, exchanger_.screen);
}

void ExchangerCatalogueScreen::close() {
    context_.navigator.close(exchanger_.screen);
}

}  // namespace tarrow::screens
