/*
 * Puts QtMessages::ask in front of a real QMessageBox once for each case. Each pass queues a
 * zero-delay timer before calling ask, which blocks in the box's modal loop. The timer fires
 * inside that loop, records the text and standard buttons the box shows, then presses the case's
 * button or Escape. The answer ask returns, the text and the buttons are then checked against the
 * case.
 */
#include "app/qt/core/qt_messages.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace tarrow::qt {
namespace {

using screens::Answer;
using screens::Buttons;

// Each kind of box: the text shown exactly, the buttons offered, and the answer for the button
// pressed, or for Escape (Cancel where offered, otherwise No; OK on a message).
TEST(QtMessagesTest, OffersTheButtonsAskedAndReturnsThePressedOne) {
    struct Case {
        Buttons buttons;
        QMessageBox::StandardButtons offered;
        QMessageBox::StandardButton press;  // NoButton: Escape
        Answer expected;
    };
    const auto yesNo = QMessageBox::Yes | QMessageBox::No;
    const auto yesNoCancel = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    const Case cases[] = {
        {Buttons::Ok, QMessageBox::Ok, QMessageBox::Ok, Answer::Ok},
        {Buttons::Ok, QMessageBox::Ok, QMessageBox::NoButton, Answer::Ok},
        {Buttons::YesNo, yesNo, QMessageBox::Yes, Answer::Yes},
        {Buttons::YesNo, yesNo, QMessageBox::No, Answer::No},
        {Buttons::YesNo, yesNo, QMessageBox::NoButton, Answer::No},
        {Buttons::YesNoCancel, yesNoCancel, QMessageBox::No, Answer::No},
        {Buttons::YesNoCancel, yesNoCancel, QMessageBox::Cancel, Answer::Cancel},
        {Buttons::YesNoCancel, yesNoCancel, QMessageBox::NoButton, Answer::Cancel},
    };
    const std::string text = "Data not selected: Do you wish to Close";
    QtMessages messages;
    for (const Case& c : cases) {
        QString shownText;
        QMessageBox::StandardButtons shownButtons;
        // This must be queued before ask, which does not return until the box is answered. The
        // timer fires within that loop, while the box is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shownText = box->text();
            shownButtons = box->standardButtons();
            // NoButton stands for Escape, which on a YesNo box must give Answer::No and on a
            // YesNoCancel box Answer::Cancel.
            if (c.press == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(c.press)->click();
        });
        const Answer answer = messages.ask(text, c.buttons);
        EXPECT_EQ(answer, c.expected) << static_cast<int>(c.buttons) << " " << c.press;
        EXPECT_EQ(shownText.toStdString(), text);
        EXPECT_EQ(shownButtons, c.offered);
    }
}

}  // namespace
}  // namespace tarrow::qt
