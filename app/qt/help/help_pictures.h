#pragma once

#include <QWidget>

class QPainter;

namespace tarrow::qt {

// A picture of the help, drawn in logical pixels, so it stays sharp at any scale.
class HelpPicture : public QWidget {
public:
    using Paint = void (*)(QPainter&);

    HelpPicture(QSize size, Paint paint, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint paint_;
};

// A drawing of the modelled system: the cold store with its product on the racking, door,
// evaporator and fan, and outside it the compressor, the air-cooled condenser and its fan, the
// receiver, the suction-line heat exchanger, and the lines between them, each labelled.
HelpPicture* schematicPicture();

// The cold store seen from above, for the cold store help page: the four walls named (a) to
// (d) as the cold store data name them, and the door in wall (a).
HelpPicture* storePlanPicture();

}  // namespace tarrow::qt
