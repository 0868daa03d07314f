#pragma once

#include <string>
#include <vector>

#include "model/state/number_text.h"

namespace tarrow::screens {

// What a screen shows, as plain data that a Qt view binds to its widgets and that tests read.

// Colours that carry meaning on the screens (a selected option is a red button with a tick, an
// unselected one green or yellow, a catalogue-computed field has a green background, ...).
enum class Colour { Default, Red, Green, Yellow, Blue, Black, White, Grey };

// A text box. Its number is the number at the start of its text, 0 when there is none; an empty
// text is told apart from 0 where a screen checks for "missing" data.
struct TextBox {
    std::string text;
    bool enabled = true;
    bool visible = true;
    std::string tooltip;
    Colour back = Colour::Default;
    // Shown greyed in an empty box, never part of its text: what to type there.
    std::string placeholder{};

    bool isEmpty() const { return text.empty(); }
    double value() const { return leadingNumber(text); }
    void setNumber(double number) { text = formatNumber(number); }
};

struct Label {
    std::string caption;
    bool enabled = true;
    bool visible = true;
    Colour fore = Colour::Default;
    Colour back = Colour::Default;
    std::string tooltip{};

    bool operator==(const Label&) const = default;
};

struct Button {
    std::string caption;
    bool enabled = true;
    bool visible = true;
    std::string tooltip{};
    Colour back = Colour::Default;
};

struct MenuItem {
    std::string caption;
    bool enabled = true;
    bool visible = true;
    bool checked = false;
};

// A frame that groups controls and is shown or hidden as a whole.
struct Frame {
    std::string caption;
    bool visible = true;
    std::string tooltip{};
};

// A combo box or a list box: its entries, and the text it shows (the chosen entry, or a prompt).
struct ListBox {
    std::vector<std::string> items;
    std::string text;
    bool enabled = true;
    bool visible = true;
    std::string tooltip{};
};

// A periodic timer; whoever drives the screen calls its tick() while it is enabled.
struct Timer {
    int intervalMs = 0;
    bool enabled = false;
};

}  // namespace tarrow::screens
