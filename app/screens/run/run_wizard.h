#pragma once

#include <array>
#include <cstddef>

#include "app/screens/controls.h"

namespace tarrow::screens {

// The screen area a wizard step is about, which the pointer frames.
enum class WizardTarget {
    None,
    StartAndEndTime,
    StoreStartUp,
    MassIn,
    StartLoading,
    LoadAndDoorTime,
    WeatherMenu,
    ColdStoreMenu,
    FoodMenu,
    RefrigeratorMenu,
    ModelStatus,
    GraphMenu,
    Termination,
    FileMenu,
    RunMenu,
};

inline constexpr std::size_t kWizardSteps = 16;

// The programming wizard of the run-time screen: sixteen frames, one visible at a time, each
// with its text and an icon that moves on to the next; and a pointer that frames the screen
// area of the visible step while "Show me where" is on.
class RunWizard {
public:
    RunWizard();

    // The menu "Wizard": the introduction, "Open: Show me where" hidden, the pointer timer on.
    void start();
    // A click on the icon of the visible frame: the next step (after the last, the
    // introduction again).
    void clickIcon();
    // ShowMeWhereCmd: "Open: Show me where" turns the pointer on, "Close: Show me where" off.
    void toggleShowMeWhere();
    // Everything hidden and the pointer timer off (as "Run" leaves it).
    void hide();
    // The pointer timer: the area the visible step is about, while the pointer is on.
    void pointerTick();

    std::array<Frame, kWizardSteps> StepFrames;
    std::array<std::string, kWizardSteps> texts;
    Button ShowMeWhereCmd{.caption = "Open: Show me where", .visible = false};
    Label Hint{.caption = "Choose Wizard on the menu bar to start the wizard."};
    Timer PointerTimer{.intervalMs = 100};
    bool pointerOn = false;
    WizardTarget pointedAt = WizardTarget::None;

    // The step whose frame is visible, or kWizardSteps when none is.
    std::size_t visibleStep() const;
};

}  // namespace tarrow::screens
