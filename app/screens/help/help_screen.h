#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/screens/controls.h"
#include "app/screens/help/help_pages.h"
#include "app/screens/screen_context.h"

namespace tarrow::screens {

class SchematicScreen;

// The help screen: static pages of text, one visible at a time. The screen that offers "Help"
// sets the page selector (Navigator::HelpPage) and opens this screen, which shows that
// screen's page; "Menu" switches to any page; "Close" returns to the screen the selector
// names.
class HelpScreen {
public:
    explicit HelpScreen(ScreenContext context);

    // Opening from `opener` with the page selector set to `helpPage`: the page it names, or
    // none when it names no page (the run-time screen's help); the opener waits disabled.
    void open(int helpPage, ScreenId opener);

    // "Menu": entry k (0 .. 10) shows its page and hides every other one.
    void chooseMenuEntry(std::size_t k);

    // The page buttons.
    void clickPage12();  // "Page 1.2 ->"
    void clickPage11();  // "Page 1.1 ->"
    void clickPage42();  // "Page4.2 >"
    void clickPage41();  // "Page < 4.1"
    // "show schematic...": the schematic picture, with this screen disabled until it returns.
    void showSchematic(SchematicScreen& schematic);

    // "Close": re-enables the screen that opened the help and unloads this screen.
    void close();

    // The page shown, if any.
    std::optional<HelpPageId> visiblePage() const;

    std::string caption = "Help";

    // The pages (index = HelpPageId): the frame's caption is the page title, its text below.
    std::array<Frame, kHelpPageCount> Page{};
    std::array<Label, kHelpPageCount> PageText{};
    std::array<Label, kHelpPageCount> PagePicture{};

    Button Page12Cmd{.caption = "Page 1.2 ->"};           // on page 1.1
    Button Page11Cmd{.caption = "Page 1.1 ->"};           // on page 1.2
    Button Page42Cmd{.caption = "Page4.2 >"};             // on page 4.1
    Button Page41Cmd{.caption = "Page < 4.1"};            // on page 4.2
    Button SchematicCmd{.caption = "show schematic..."};  // on page 11

    MenuItem MenuMenu{.caption = "Menu"};
    std::array<MenuItem, kHelpMenuCount> PageMenu{};
    MenuItem CloseMenu{.caption = "Close"};

private:
    void showPage(std::optional<HelpPageId> page);

    ScreenContext ctx_;
};

}  // namespace tarrow::screens
