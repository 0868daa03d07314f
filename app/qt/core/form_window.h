#pragma once

#include <QMainWindow>
#include <functional>
#include <string>

#include "app/qt/core/binder.h"
#include "app/screens/navigator.h"

class QGridLayout;
class QMenu;

namespace tarrow::qt {

class Host;

// The base of every window: a main window with a menu bar over its screen, the window title
// bound to the screen's caption, and a Binder whose commands go through the host. The contents
// keep the size their layout asks for, at the window's top left; a window made smaller than
// them (a small screen) scrolls them, and its size hint never exceeds its screen. Contents that
// grow make the window grow with them, on the screen. The close box
// runs the screen's close command; the window goes away only when the screen has closed.
class FormWindow : public QMainWindow {
public:
    FormWindow(Host& host, const std::string& caption);

    void refresh() const { binder_.refresh(); }
    QSize sizeHint() const override;
    // Escape and Ctrl+W close the window as its close box does (a window opened from another).
    void closeWithKeys();
    Binder& binder() { return binder_; }
    Host& host() { return host_; }

protected:
    // The central widget's grid, where the view lays out its controls.
    QGridLayout* grid() const { return grid_; }

    // A menu title on the menu bar, or a submenu, bound to its record.
    QMenu* addMenu(const screens::MenuItem& control, QMenu* parent = nullptr);
    // A menu item that runs `command`; on the menu bar itself when `menu` is null.
    QAction* addItem(QMenu* menu, const screens::MenuItem& control, Binder::Command command);
    // The window's help item on the menu bar, also run by F1.
    QAction* addHelpItem(const screens::MenuItem& control, Binder::Command command);

    // The menu bar of a data screen whose data are set, redone and closed: "Close", "Set data",
    // "ReDo" and "Help" (which runs `help`); the close box runs "Close".
    template <class Screen>
    void addDataMenus(Screen& screen, Binder::Command help) {
        addItem(nullptr, screen.MenuClose, [&screen] { screen.close(); });
        addItem(nullptr, screen.MenuSetData, [&screen] { screen.setData(); });
        addItem(nullptr, screen.MenuReDo, [&screen] { screen.redo(); });
        addHelpItem(screen.MenuHelp, std::move(help));
        setCloseCommand([&screen] { screen.close(); });
    }

    // What the close box does (the screen's "Close", "OK" or "End session").
    void setCloseCommand(Binder::Command command) { closeCommand_ = std::move(command); }

    // Ends the window's construction: gives the menus their access keys and shows the screen's
    // records, so that the size hint is that of the opening contents.
    void settleSize();

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Contents that have grown (a frame shown) widen or lengthen the window, as far as its
    // screen allows; it never shrinks by itself.
    void growToContents();
    // The main window's layout keeps its size hint until told the contents have changed.
    void forgetSizeHint();

    Host& host_;
    Binder binder_;
    QGridLayout* grid_;
    QWidget* contents_;
    Binder::Command closeCommand_;
};

}  // namespace tarrow::qt
