/*
 * Drives a RunWizard through its step cycle and its pointer. Before start() and after hide() the
 * visible step equals kWizardSteps, matching no step index. Each clickIcon moves one step on and
 * wraps from 15 back to 0. Each pointerTick sets pointedAt to the current step's target only while
 * "Show me where" is toggled on.
 */
#include "app/screens/run/run_wizard.h"

#include <gtest/gtest.h>

namespace tarrow::screens {
namespace {

TEST(RunWizard, StepsThroughSixteenFramesAndBackToTheIntroduction) {
    RunWizard wizard;
    // kWizardSteps is one past the last index, 0 to 15, so it matches no step.
    EXPECT_EQ(wizard.visibleStep(), kWizardSteps);
    wizard.start();
    EXPECT_EQ(wizard.visibleStep(), 0u);
    EXPECT_EQ(wizard.StepFrames[0].caption, "Introduction");
    EXPECT_FALSE(wizard.ShowMeWhereCmd.visible);
    EXPECT_TRUE(wizard.PointerTimer.enabled);

    wizard.pointerTick();
    EXPECT_TRUE(wizard.ShowMeWhereCmd.visible) << "the introduction offers the pointer";
    // Starting at 1 and stopping before kWizardSteps ends on step 15, the last of sixteen.
    for (std::size_t step = 1; step < kWizardSteps; ++step) {
        wizard.clickIcon();
        EXPECT_EQ(wizard.visibleStep(), step);
    }
    EXPECT_EQ(wizard.StepFrames[15].caption, "Step 15");
    wizard.clickIcon();
    EXPECT_EQ(wizard.visibleStep(), 0u);
}

TEST(RunWizard, ThePointerFramesTheAreaOfTheVisibleStepWhileItIsOn) {
    RunWizard wizard;
    wizard.start();
    wizard.clickIcon();  // Step1
    wizard.pointerTick();
    // "Show me where" starts off, so a tick points at nothing even on a step that has a target.
    EXPECT_EQ(wizard.pointedAt, WizardTarget::None) << "pointer off";

    wizard.toggleShowMeWhere();
    EXPECT_EQ(wizard.ShowMeWhereCmd.caption, "Close: Show me where");
    wizard.pointerTick();
    EXPECT_EQ(wizard.pointedAt, WizardTarget::StartAndEndTime);
    // Five clicks from step 1 land on step 6.
    for (int i = 0; i < 5; ++i)
        wizard.clickIcon();  // Step6
    wizard.pointerTick();
    EXPECT_EQ(wizard.pointedAt, WizardTarget::WeatherMenu);

    wizard.toggleShowMeWhere();
    EXPECT_EQ(wizard.ShowMeWhereCmd.caption, "Open: Show me where");
    EXPECT_EQ(wizard.pointedAt, WizardTarget::None);

    wizard.hide();
    EXPECT_EQ(wizard.visibleStep(), kWizardSteps);
    EXPECT_FALSE(wizard.PointerTimer.enabled);
}

}  // namespace
}  // namespace tarrow::screens
