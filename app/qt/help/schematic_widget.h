#pragma once

#include <QWidget>

namespace tarrow::qt {

// A drawing of the modelled system: the cold store with its product on the racking, door,
// evaporator and fan, and outside it the compressor, the air-cooled condenser and its fan, the
// receiver, the suction-line heat exchanger, and the lines between them, each labelled.
// Painted in logical pixels, so it stays sharp at any scale.
class SchematicWidget : public QWidget {
public:
    explicit SchematicWidget(QWidget* parent = nullptr);

    static constexpr int kWidthPx = 860;
    static constexpr int kHeightPx = 480;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarrow::qt
