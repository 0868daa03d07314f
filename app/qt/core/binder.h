#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "app/screens/controls.h"

class QAbstractButton;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QObject;
class QPlainTextEdit;
class QTimer;
class QWidget;

namespace tarrow::qt {

// The property of a menu's action that holds its access key (a letter), given by the window.
inline constexpr char kMnemonicProperty[] = "tarrowMnemonic";

// A menu caption with its action's access key marked ("&"), "&" of the caption kept as itself.
QString menuText(const QObject* action, const std::string& caption);

// Binds widgets to the control records of a screen. The records are the truth: refresh() sets
// every bound widget from its record (text, caption, enabled, visible, colour, tooltip), and the
// owner calls it after every command and timer tick. The other way, typing into a text box
// writes the record's text at once, and a click, a choice or a tick runs its command through
// the dispatcher, which runs it and then refreshes every window.
class Binder {
public:
    using Command = std::function<void()>;
    using Dispatch = std::function<void(const Command&)>;
    // How a caption is shown: as it is (no form), or in a form such as the symbol-font marks as
    // glyphs or the runs of spaces folded (caption_forms.h).
    using Caption = std::function<QString(const std::string&)>;

    explicit Binder(Dispatch dispatch) : dispatch_(std::move(dispatch)) {}

    // A text box the user types into.
    void textBox(QLineEdit* widget, screens::TextBox& control);
    // A text box that only shows a result.
    void output(QLineEdit* widget, const screens::TextBox& control);
    // A text box of several lines (a comment, notes) that the user types into.
    void textArea(QPlainTextEdit* widget, screens::TextBox& control);
    void label(QLabel* widget, const screens::Label& control, Caption caption = nullptr);
    void button(QAbstractButton* widget, const screens::Button& control, Command command,
                Caption caption = nullptr);
    // An option of a one-of choice (a radio button): chosen when the screen ticks its button,
    // its text the caption of `name` when one is given; a click runs the command, and the
    // screen's record then shows which option is chosen.
    void choice(QAbstractButton* widget, const screens::Button& control, Command command,
                const screens::Label* name = nullptr);
    // A menu item that runs a command (without one it stays disabled), and a menu title that
    // opens a menu.
    void menuItem(QAction* action, const screens::MenuItem& control, Command command);
    void menu(QMenu* menu, const screens::MenuItem& control);
    // A group of controls shown or hidden as a whole; a QGroupBox shows the caption.
    void frame(QWidget* widget, const screens::Frame& control);
    // A list the user chooses from; `choose` receives the entry chosen.
    void listBox(QComboBox* widget, const screens::ListBox& control,
                 std::function<void(const std::string&)> choose);
    // A timer that runs while the record says so and ticks through the dispatcher.
    void timer(QTimer* timer, const screens::Timer& control, Command tick);
    // Anything else a refresh must update (a painted widget, a derived caption).
    void onRefresh(Command pull) { pulls_.push_back(std::move(pull)); }

    void refresh() const;

private:
    void run(const Command& command) const { dispatch_(command); }

    Dispatch dispatch_;
    std::vector<Command> pulls_;
};

}  // namespace tarrow::qt
