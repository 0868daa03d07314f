#include "app/screens/help/help_screen.h"

#include "app/screens/help/schematic_screen.h"

namespace tarrow::screens {

HelpScreen::HelpScreen(ScreenContext context) : ctx_(context) {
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

void HelpScreen::open(int helpPage, ScreenId opener) {
    Navigator& nav = ctx_.navigator;
    nav.HelpPage = helpPage;
    nav.open(ScreenId::Help, opener);
    showPage(helpPageFor(helpPage));
}

void HelpScreen::showPage(std::optional<HelpPageId> page) {
    for (std::size_t i = 0; i < kHelpPageCount; ++i)
        Page[i].visible = page && static_cast<std::size_t>(*page) == i;
}

std::optional<HelpPageId> HelpScreen::visiblePage() const {
    for (std::size_t i = 0; i < kHelpPageCount; ++i)
        if (Page[i].visible)
            return static_cast<HelpPageId>(i);
    return std::nullopt;
}

void HelpScreen::chooseMenuEntry(std::size_t k) {
    if (k < kHelpMenuCount)
        showPage(helpMenuEntries()[k].page);
}

void HelpScreen::clickPage12() {
    showPage(HelpPageId::ColdStore2);
}

void HelpScreen::clickPage11() {
    showPage(HelpPageId::ColdStore1);
}

void HelpScreen::clickPage42() {
    showPage(HelpPageId::Controls2);
}

void HelpScreen::clickPage41() {
    showPage(HelpPageId::Controls1);
}

void HelpScreen::showSchematic(SchematicScreen& schematic) {
    schematic.open();
}

void HelpScreen::close() {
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
