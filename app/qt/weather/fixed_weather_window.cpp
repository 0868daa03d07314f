#include "app/qt/weather/fixed_weather_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/qt/core/host.h"
#include "app/screens/weather/oat_ambient_fixed_frm.h"

namespace tarrow::qt {

using screens::ScreenId;

FixedWeatherWindow::FixedWeatherWindow(Host& host)
    : FormWindow(host, host.screens().fixedWeather().caption) {
    screens::OATambientfixedFrm& s = host.screens().fixedWeather();
    addItem(nullptr, s.MenuSetData, [&s] { s.setData(); });
    addItem(nullptr, s.MenuClose, [&s] { s.close(); });
    addItem(nullptr, s.MenuHelp,
            opening(ScreenId::Help, [&s, &host] { s.help(host.screens().help()); }));
    setCloseCommand([&s] { s.close(); });

    int row = 0;
    for (const screens::Label* text : {&s.Heading, &s.Instruction}) {
        auto* label = new QLabel;
        label->setWordWrap(true);
        grid()->addWidget(label, row++, 0, 1, 2);
        binder().label(label, *text);
    }
    const auto line = [this, &row](const screens::Label& caption, QLineEdit* field) {
        auto* label = new QLabel;
        field->setFixedWidth(96);
        grid()->addWidget(label, row, 0);
        grid()->addWidget(field, row++, 1);
        binder().label(label, caption);
    };
    for (auto [caption, input] : {std::pair{&s.Text1Lab, &s.Text1}, {&s.Text2Lab, &s.Text2}}) {
        auto* field = new QLineEdit;
        line(*caption, field);
        binder().textBox(field, *input);
    }
    for (auto [caption, result] : {std::pair{&s.TwbLab, &s.TwbTxt},
                                   {&s.TdpLab, &s.TdpTxt},
                                   {&s.WLab, &s.WTxt},
                                   {&s.hAirLab, &s.hAirTxt},
                                   {&s.RhoAirLab, &s.RhoAirTxt},
                                   {&s.PwLab, &s.PwTxt}}) {
        auto* field = new QLineEdit;
        line(*caption, field);
        binder().output(field, *result);
    }
    grid()->setColumnMinimumWidth(0, 260);
    fixSize();
}

}  // namespace tarrow::qt
