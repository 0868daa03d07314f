#pragma once

#include <QWidget>

class QLineEdit;

namespace tarrow::qt {

// The cold store drawn in oblique projection: the front wall (a) with its door, the right wall
// (b), the ceiling, the hidden edges dashed, and dimension arrows for the width, length and
// height of the store and the width and height of the door. The five dimension fields sit on
// the arrows. The second picture, shown while the screen blinks it, has the door swung open.
class StorePicture : public QWidget {
    Q_OBJECT

public:
    explicit StorePicture(QWidget* parent = nullptr);

    // Places a dimension field on its arrow; the picture owns it from then on.
    void placeStoreWidth(QLineEdit* field) { place(field, widthAt()); }
    void placeStoreLength(QLineEdit* field) { place(field, lengthAt()); }
    void placeStoreHeight(QLineEdit* field) { place(field, heightAt()); }
    void placeDoorWidth(QLineEdit* field) { place(field, doorWidthAt()); }
    void placeDoorHeight(QLineEdit* field) { place(field, doorHeightAt()); }

    void showSecondPicture(bool shown);
    bool secondPictureShown() const { return second_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place(QLineEdit* field, QPointF centre);
    static QPointF widthAt();
    static QPointF lengthAt();
    static QPointF heightAt();
    static QPointF doorWidthAt();
    static QPointF doorHeightAt();

    bool second_ = false;
};

}  // namespace tarrow::qt
