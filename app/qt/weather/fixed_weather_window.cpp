/*
 * Lays out the fixed outdoor weather screen as one two-column grid: the heading and instruction
 * across both columns, then one row for each input and each result, its label on the left and its
 * box on the right. One running row counter is shared with the line helper, so the order of the
 * lists below is the order on screen. The menu items and the window's close call the screen's
 * setData, close and help.
 */
#include "app/qt/weather/fixed_weather_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/qt/core/form_parts.h"
#include "app/qt/core/host.h"
#include "app/screens/weather/fixed_weather_screen.h"

namespace tarrow::qt {

FixedWeatherWindow::FixedWeatherWindow(Host& host)
    : FormWindow(host, host.screens().fixedWeather().caption) {
    screens::FixedWeatherScreen& s = host.screens().fixedWeather();
    addItem(nullptr, s.MenuSetData, [&s] { s.setData(); });
    addItem(nullptr, s.MenuClose, [&s] { s.close(); });
    addHelpItem(s.MenuHelp, [&s, &host] { s.help(host.screens().help()); });
    setCloseCommand([&s] { s.close(); });

    int row = 0;
    for (const screens::Label* text : {&s.Heading, &s.Instruction})
        grid()->addWidget(paragraph(binder(), *text), row++, 0, 1, 2);
    constexpr int kFieldWidthPx = 96;
    // Captures row by reference and advances it, so each call fills the next row below the heading
    // and instruction.
    const auto line = [this, &row](const screens::Label& caption, QLineEdit* field) {
        grid()->addWidget(textLabel(binder(), caption), row, 0);
        grid()->addWidget(field, row++, 1);
    };
    // The first two lines get editable input boxes; the six after them get output boxes for the
    // results, all 96 pixels wide.
    for (auto [caption, input] :
         {std::pair{&s.DryBulbLab, &s.DryBulbTxt}, {&s.HumidityLab, &s.HumidityTxt}})
        line(*caption, inputBox(binder(), *input, kFieldWidthPx));
    for (auto [caption, result] : {std::pair{&s.TwbLab, &s.TwbTxt},
                                   {&s.TdpLab, &s.TdpTxt},
                                   {&s.WLab, &s.WTxt},
                                   {&s.hAirLab, &s.hAirTxt},
                                   {&s.RhoAirLab, &s.RhoAirTxt},
                                   {&s.PwLab, &s.PwTxt}})
        line(*caption, outputBox(binder(), *result, kFieldWidthPx));
    // Column 0 is kept at least 260 pixels wide whatever its captions measure.
    grid()->setColumnMinimumWidth(0, 260);
    settleSize();
}

}  // namespace tarrow::qt
