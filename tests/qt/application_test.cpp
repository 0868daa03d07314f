// The desktop program writes and reads numbers with a decimal point whatever the user's locale:
// QApplication hands the user's locale to the C library, and under a comma-decimal one the
// model's numbers would be written "1,5" and set-up files would load as nothing.
#include "app/qt/core/application.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "app/screens/navigator.h"
#include "app/screens/recording_messages.h"
#include "app/screens/setup/setup_loader.h"
#include "model/state/number_text.h"
#include "tests/example_setups.h"

namespace tarrow::qt {
namespace {

TEST(ProgramLocale, NumbersKeepTheirDecimalPointUnderACommaLocale) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "this machine has no de_DE.UTF-8 locale";
    setUpApplication();

    EXPECT_EQ(formatNumber(1.5), "1.5");
    ModelState model = freshSession();
    screens::RecordingMessages messages;
    screens::Navigator navigator;
    EXPECT_TRUE(screens::loadSetupFile({model, messages, navigator}, test::example("default.txt")))
        << messages.joined();
    EXPECT_NEAR(model.Design.Point.TcompSuc, 28.2387, 5e-5) << "the default design point";

    std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
}  // namespace tarrow::qt
