#include "app/screens/help/help_frm.h"

#include "app/screens/help/food_cooler_diagram_frm.h"

namespace tarrow::screens {

HelpFrm::HelpFrm(ScreenContext context) : ctx_(context) {
    for (std::size_t i = 0; i < kHelpPageCount; ++i) {
        const HelpPageText& text = helpPageText(static_cast<HelpPageId>(i));
        Page[i].caption = text.title;
        PageText[i].caption = text.text;
        PagePicture[i].caption = text.picture;
    }
    const auto& entries = helpMenuEntries();
    for (std::size_t k = 0; k < kHelpMenuCount; ++k)
        PageMenu[k].caption = entries[k].caption;
    showPage(std::nullopt);
}

void HelpFrm::open(int helpPage, ScreenId opener) {
    Navigator& nav = ctx_.navigator;
    nav.HelpPage = helpPage;
    nav.open(ScreenId::Help, opener);
    showPage(helpPageFor(helpPage));
}

void HelpFrm::showPage(std::optional<HelpPageId> page) {
    for (std::size_t i = 0; i < kHelpPageCount; ++i)
        Page[i].visible = page && static_cast<std::size_t>(*page) == i;
}

std::optional<HelpPageId> HelpFrm::visiblePage() const {
    for (std::size_t i = 0; i < kHelpPageCount; ++i)
        if (Page[i].visible)
            return static_cast<HelpPageId>(i);
    return std::nullopt;
}

void HelpFrm::chooseMenuEntry(std::size_t k) {
    if (k < kHelpMenuCount)
        showPage(helpMenuEntries()[k].page);
}

void HelpFrm::clickPage12() {
    showPage(HelpPageId::ColdStore2);
}

void HelpFrm::clickPage11() {
    showPage(HelpPageId::ColdStore1);
}

void HelpFrm::clickPage42() {
    showPage(HelpPageId::Controls2);
}

void HelpFrm::clickPage41() {
    showPage(HelpPageId::Controls1);
}

void HelpFrm::showSchematic(FoodCoolerDiagramFrm& schematic) {
    schematic.open();
}

void HelpFrm::close() {
    Navigator& nav = ctx_.navigator;
    // The page selector names the screen to return to. A selector that names none, or names a
    // screen that is not open, returns to the screen that opened the help instead, so that no
    // screen is left disabled for good.
    std::optional<ScreenId> back = helpOpenerFor(nav.HelpPage);
    if (!back || !nav.isOpen(*back))
        back = nav.openerOf(ScreenId::Help);
    if (back)
        nav.closeReturningTo(ScreenId::Help, *back);
    else
        nav.close(ScreenId::Help);
}

}  // namespace tarrow::screens
