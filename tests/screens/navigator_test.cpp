#include "app/screens/navigator.h"

#include <gtest/gtest.h>

namespace tarrow::screens {
namespace {

TEST(Navigator, AnOpenerIsDisabledUntilTheScreenItOpenedCloses) {
    Navigator nav;
    nav.openTopLevel(ScreenId::ColdStoreModel);
    nav.open(ScreenId::RefrigeratorDesign, ScreenId::ColdStoreModel);
    nav.open(ScreenId::CompData, ScreenId::RefrigeratorDesign);
    EXPECT_FALSE(nav.isEnabled(ScreenId::ColdStoreModel));
    EXPECT_FALSE(nav.isEnabled(ScreenId::RefrigeratorDesign));
    EXPECT_TRUE(nav.isEnabled(ScreenId::CompData));

    nav.close(ScreenId::CompData);
    EXPECT_FALSE(nav.isOpen(ScreenId::CompData));
    EXPECT_TRUE(nav.isEnabled(ScreenId::RefrigeratorDesign));
    EXPECT_FALSE(nav.isEnabled(ScreenId::ColdStoreModel));

    nav.close(ScreenId::RefrigeratorDesign);
    EXPECT_TRUE(nav.isEnabled(ScreenId::ColdStoreModel));
}

TEST(Navigator, UnseenScreensFollowTheSameRule) {
    Navigator nav;
    nav.openTopLevel(ScreenId::ColdStoreModel);
    nav.open(ScreenId::SaveInputData, ScreenId::ColdStoreModel);
    nav.open(ScreenId::ColdStore, ScreenId::SaveInputData, /*visible=*/false);
    EXPECT_TRUE(nav.isOpen(ScreenId::ColdStore));
    EXPECT_FALSE(nav.isVisible(ScreenId::ColdStore));
    nav.close(ScreenId::ColdStore);
    EXPECT_TRUE(nav.isEnabled(ScreenId::SaveInputData));
}

}  // namespace
}  // namespace tarrow::screens
