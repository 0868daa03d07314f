/*
 * Checks the navigator's enabling rule: a screen opened with an opener disables that opener until
 * the screen closes. The rule holds along a chain of openers and for screens opened without being
 * shown.
 */
#include "app/screens/navigator.h"

#include <gtest/gtest.h>

namespace tarrow::screens {
namespace {

TEST(Navigator, AnOpenerIsDisabledUntilTheScreenItOpenedCloses) {
    Navigator nav;
    nav.openTopLevel(ScreenId::Run);
    nav.open(ScreenId::Design, ScreenId::Run);
    nav.open(ScreenId::CompressorCatalogue, ScreenId::Design);
    EXPECT_FALSE(nav.isEnabled(ScreenId::Run));
    EXPECT_FALSE(nav.isEnabled(ScreenId::Design));
    EXPECT_TRUE(nav.isEnabled(ScreenId::CompressorCatalogue));

    nav.close(ScreenId::CompressorCatalogue);
    EXPECT_FALSE(nav.isOpen(ScreenId::CompressorCatalogue));
    EXPECT_TRUE(nav.isEnabled(ScreenId::Design));
    // Run stays disabled while Design, its direct child, is still open, even though the grandchild
    // has closed.
    EXPECT_FALSE(nav.isEnabled(ScreenId::Run));

    nav.close(ScreenId::Design);
    EXPECT_TRUE(nav.isEnabled(ScreenId::Run));
}

TEST(Navigator, UnseenScreensFollowTheSameRule) {
    Navigator nav;
    nav.openTopLevel(ScreenId::Run);
    nav.open(ScreenId::Setup, ScreenId::Run);
    // With visible=false the screen counts as open but not shown, and closing it re-enables its
    // opener just as closing a shown screen does.
    nav.open(ScreenId::ColdStore, ScreenId::Setup, /*visible=*/false);
    EXPECT_TRUE(nav.isOpen(ScreenId::ColdStore));
    EXPECT_FALSE(nav.isVisible(ScreenId::ColdStore));
    nav.close(ScreenId::ColdStore);
    EXPECT_TRUE(nav.isEnabled(ScreenId::Setup));
}

}  // namespace
}  // namespace tarrow::screens
