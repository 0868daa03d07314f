// The main of the desktop program's tests: one QApplication for every test, offscreen (CTest
// sets QT_QPA_PLATFORM), set up as the program sets itself up.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/qt/core/application.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tarrow::qt::setUpApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
