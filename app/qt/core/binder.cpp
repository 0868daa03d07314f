/*
 * Connects Qt widgets to a screen's control records in both directions. Each binding method wires
 * the widget's user signal either straight to the record (typed text) or through the dispatcher
 * (clicks, choices, menu actions, list picks, ticks), then appends a pull closure to pulls_.
 * refresh() runs every pull, copying the record's state onto its widget. Each pull writes only
 * what differs, so repeated refreshes leave cursors, selections and palettes as they are. Records
 * and labels are captured by reference, so they must outlive the binder and its widgets.
 */
#include "app/qt/core/binder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <optional>

#include "app/qt/core/colours.h"
#include "app/qt/core/symbols.h"

namespace tarrow::qt {
namespace {

// Without a caption form the text goes out as it is; with one, the form decides, for example
// showing only one piece of the caption.
QString shown(const Binder::Caption& caption, const std::string& text) {
    return caption ? caption(text) : toQ(text);
}

// Sets one colour role of a widget's palette, only when it changes; Default gives the role the
// style's colour of `standardRole` (by default the role itself). Each colour group is set on its
// own, so that a disabled widget in the default colour still shows the style's disabled colour.
void setRole(QWidget* widget, QPalette::ColorRole role, screens::Colour colour,
             std::optional<QPalette::ColorRole> standardRole = std::nullopt) {
    const QColor wanted = toQColor(colour);
    const QPalette standard = QApplication::palette(widget);
    QPalette palette = widget->palette();
    bool changed = false;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Default gives an invalid colour, so the style's colour for this group is used instead: a
        // read-only box asks for Window under role Base and so takes the window's ground.
        const QColor target =
            wanted.isValid() ? wanted : standard.color(group, standardRole.value_or(role));
        if (palette.color(group, role) != target) {
            palette.setColor(group, role, target);
            changed = true;
        }
    }
    // Nothing differs, so the palette is left as it is rather than set again on every refresh.
    if (!changed)
        return;
    widget->setPalette(palette);
    // Only a named ground fills the background; when the record goes back to Default, the widget
    // stops filling and shows its parent's ground again.
    if (role == QPalette::Window)
        widget->setAutoFillBackground(wanted.isValid());
}

// Sets a widget's text only when it changes (no repaint, and the cursor stays where it is).
template <class Widget>
void showText(Widget* widget, const QString& text) {
    if (widget->text() != text)
        widget->setText(text);
}

}  // namespace

// The first letter of the caption that is the key given to the action, if the caption has it.
QString menuText(const QObject* action, const std::string& caption) {
    // Doubling each '&' keeps the caption's own ampersands as text, since Qt reads a single '&' as
    // the access-key marker.
    QString text = toQ(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
    const QChar key = action->property(kMnemonicProperty).toChar();
    if (key.isNull())
        return text;
    // The first match in either case gets the marker: key 'f' on caption "File" gives "&File"; a
    // key not in the caption leaves no marker.
    const qsizetype at = text.indexOf(key, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.insert(at, QLatin1Char('&'));
    return text;
}

namespace {

void setCommon(QWidget* widget, bool enabled, bool visible, const std::string& tooltip) {
    if (widget->isEnabled() != enabled)
        widget->setEnabled(enabled);
    // isHidden() equal to visible means the widget is the opposite of its record, for example
    // hidden while visible is true.
    if (widget->isHidden() == visible)
        widget->setHidden(!visible);
    const QString tip = toQ(tooltip);
    if (widget->toolTip() != tip)
        widget->setToolTip(tip);
}

}  // namespace

void Binder::textBox(QLineEdit* widget, screens::TextBox& control) {
    // textEdited fires only for the user's edits, not for setText in a pull, so refreshing never
    // writes back into the record.
    QObject::connect(widget, &QLineEdit::textEdited, widget,
                     [&control](const QString& text) { control.text = text.toStdString(); });
    // Reuses output's pull, then undoes its read-only state and click-only focus; the pull checks
    // isReadOnly at refresh time, so this box gets the typed-into ground.
    output(widget, control);
    widget->setReadOnly(false);
    widget->setFocusPolicy(Qt::StrongFocus);
}

void Binder::output(QLineEdit* widget, const screens::TextBox& control) {
    // A result is read, and can be selected and copied with the mouse, but Tab passes it by.
    widget->setReadOnly(true);
    widget->setFocusPolicy(Qt::ClickFocus);
    pulls_.push_back([widget, &control] {
        showText(widget, toQ(control.text));
        if (const QString hint = toQ(control.placeholder); widget->placeholderText() != hint)
            widget->setPlaceholderText(hint);
        setCommon(widget, control.enabled, control.visible, control.tooltip);
        // A box only read has the window's ground, not the white of a box typed into.
        setRole(widget, QPalette::Base, control.back,
                widget->isReadOnly() ? QPalette::Window : QPalette::Base);
    });
}

void Binder::textArea(QPlainTextEdit* widget, screens::TextBox& control) {
    // Unlike textEdited, textChanged also fires when the pull sets the text, and then it writes
    // back the text the record already holds.
    QObject::connect(widget, &QPlainTextEdit::textChanged, widget,
                     [widget, &control] { control.text = widget->toPlainText().toStdString(); });
    pulls_.push_back([widget, &control] {
        // Set only when it differs, so the cursor stays where the user is typing.
        if (widget->toPlainText() != toQ(control.text))
            widget->setPlainText(toQ(control.text));
        if (const QString hint = toQ(control.placeholder); widget->placeholderText() != hint)
            widget->setPlaceholderText(hint);
        setCommon(widget, control.enabled, control.visible, control.tooltip);
    });
}

void Binder::label(QLabel* widget, const screens::Label& control, Caption caption) {
    // The caption form is moved into the pull, so it lives as long as the binder.
    pulls_.push_back([widget, &control, caption = std::move(caption)] {
        showText(widget, shown(caption, control.caption));
        setCommon(widget, control.enabled, control.visible, control.tooltip);
        setRole(widget, QPalette::WindowText, control.fore);
        setRole(widget, QPalette::Window, control.back);
    });
}

void Binder::button(QAbstractButton* widget, const screens::Button& control, Command command,
                    Caption caption) {
    // Each click hands the command to the dispatcher, which runs it and then refreshes the
    // windows.
    QObject::connect(widget, &QAbstractButton::clicked, widget,
                     [this, command = std::move(command)] { run(command); });
    pulls_.push_back([widget, &control, caption = std::move(caption)] {
        showText(widget, shown(caption, control.caption));
        setCommon(widget, control.enabled, control.visible, control.tooltip);
        setRole(widget, QPalette::Button, control.back);
    });
}

void Binder::choice(QAbstractButton* widget, const screens::Button& control, Command command,
                    const screens::Label* name) {
    widget->setCheckable(true);
    // The screen says which option is chosen, not the group of buttons.
    widget->setAutoExclusive(false);
    QObject::connect(widget, &QAbstractButton::clicked, widget,
                     [this, command = std::move(command)] { run(command); });
    pulls_.push_back([widget, &control, name] {
        if (name)
            showText(widget, toQ(name->caption));
        setCommon(widget, control.enabled, control.visible, control.tooltip);
        // The checked state comes from the record's caption on every refresh, so a state Qt
        // changed on a click is replaced by what the screen says.
        widget->setChecked(isTicked(control.caption));
    });
}

void Binder::menuItem(QAction* action, const screens::MenuItem& control, Command command) {
    // Tested before the command is moved into the connection, since a moved-from function can't be
    // tested afterwards.
    const bool runs = static_cast<bool>(command);
    if (runs)
        QObject::connect(action, &QAction::triggered, action,
                         [this, command = std::move(command)] { run(command); });
    pulls_.push_back([action, &control, runs] {
        showText(action, menuText(action, control.caption));
        action->setEnabled(runs && control.enabled);
        action->setVisible(control.visible);
        // Once checked, an item stays checkable, so a later setChecked(false) still takes effect
        // after its record unticks.
        action->setCheckable(control.checked || action->isCheckable());
        action->setChecked(control.checked);
    });
}

void Binder::menu(QMenu* menu, const screens::MenuItem& control) {
    pulls_.push_back([menu, &control] {
        const QString text = menuText(menu->menuAction(), control.caption);
        if (menu->title() != text)
            menu->setTitle(text);
        // Enabled and visible go on the menu's own action, which is what the parent menu or bar
        // shows.
        menu->menuAction()->setEnabled(control.enabled);
        menu->menuAction()->setVisible(control.visible);
    });
}

void Binder::frame(QWidget* widget, const screens::Frame& control) {
    pulls_.push_back([widget, &control] {
        if (auto* box = qobject_cast<QGroupBox*>(widget);
            box && box->title() != toQ(control.caption))
            box->setTitle(toQ(control.caption));
        // Passes the widget's own enabled state, so enabling a frame is left to the window; only
        // visibility and tooltip follow the record.
        setCommon(widget, widget->isEnabled(), control.visible, control.tooltip);
    });
}

void Binder::listBox(QComboBox* widget, const screens::ListBox& control,
                     std::function<void(const std::string&)> choose) {
    QObject::connect(widget, &QComboBox::textActivated, widget,
                     [this, choose = std::move(choose)](const QString& text) {
                         // The chosen entry is copied into the command; choose is reached through
                         // this connection's own copy, which lives as long as the connection.
                         run([&choose, entry = text.toStdString()] { choose(entry); });
                     });
    pulls_.push_back([widget, &control] {
        QStringList items;
        for (const std::string& item : control.items)
            items << toQ(item);
        QStringList current;
        for (int i = 0; i < widget->count(); ++i)
            current << widget->itemText(i);
        // The entries are rebuilt only when they or their order differ, so an unchanged list keeps
        // its state across refreshes.
        if (current != items) {
            widget->clear();
            widget->addItems(items);
        }
        const QString text = toQ(control.text);
        const int index = widget->findText(text);
        // A text no entry matches leaves no entry current and shows the text as the placeholder
        // instead.
        if (index >= 0) {
            widget->setCurrentIndex(index);
        } else {
            widget->setCurrentIndex(-1);
            widget->setPlaceholderText(text);
        }
        setCommon(widget, control.enabled, control.visible, control.tooltip);
    });
}

void Binder::timer(QTimer* timer, const screens::Timer& control, Command tick) {
    QObject::connect(timer, &QTimer::timeout, timer, [this, tick = std::move(tick)] { run(tick); });
    pulls_.push_back([timer, &control] {
        // Starts only when stopped, so a refresh never restarts a running timer; a changed
        // intervalMs takes effect only after the next stop and start.
        if (control.enabled && !timer->isActive())
            timer->start(control.intervalMs);
        else if (!control.enabled && timer->isActive())
            timer->stop();
    });
}

void Binder::refresh() const {
    // Pulls run in the order the widgets were bound.
    for (const Command& pull : pulls_)
        pull();
}

}  // namespace tarrow::qt
