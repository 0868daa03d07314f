/*
 * Runs the run-time screen's wizard. A fixed table gives each step its caption, text and screen
 * target, and the constructor copies the captions and texts into the frames. start shows frame 0,
 * and clickIcon hides the visible frame and shows the next one, wrapping round to the start. Which
 * frame is visible is the only record of the current step, so each call finds it again with
 * visibleStep. toggleShowMeWhere uses the button's caption as the on/off state, and pointerTick,
 * driven by PointerTimer, turns the visible step into pointedAt.
 */
#include "app/screens/run/run_wizard.h"

namespace tarrow::screens {
namespace {

// One row of the wizard table; pointerTick copies target into pointedAt while the pointer is on.
struct WizardStep {
    const char* caption;
    const char* text;
    WizardTarget target;
};

// Indexed by step: entry i belongs to StepFrames[i]. Entry 0 is the introduction, whose target is
// None. Steps 13 and 14 both point at the File menu.
constexpr WizardStep Steps[kWizardSteps] = {
    {"Introduction",
     "This Wizard provides an introductory guide and quick reference for programming this "
     "model.  It is supported by a Help facility, which is accessed through the tool bar. When "
     "ready, click the icon move on...",
     WizardTarget::None},
    {"Step 1",
     "Enter model run-time Start and End time, (day, hour and minute). Note: Start time day is "
     "defaulted to zero.  When ready, click the icon to move on...",
     WizardTarget::StartAndEndTime},
    {"Step 2",
     "Enter the store air dry-bulb temperature and relative humidity at the Start time. Click "
     "the icon to move on ...",
     WizardTarget::StoreStartUp},
    {"Step 3", "Enter mass of food product to be loaded. Click the icon to move on...",
     WizardTarget::MassIn},
    {"Step 4",
     "Enter the model time at which the food product is to be loaded into the refrigerated "
     "space. When ready, click the icon to move on...",
     WizardTarget::StartLoading},
    {"Step 5",
     "Enter the time taken to load the food product into the refrigerated space and the time "
     "the door is open during the loading process. When ready, click the icon to move on",
     WizardTarget::LoadAndDoorTime},
    {"Step 6",
     "Click on the Weather data button in the tool bar and choose either variable or fixed "
     "outdoor ambient conditions. See Help if stuck. When ready click the icon to move on",
     WizardTarget::WeatherMenu},
    {"Step 7",
     "Click on Cold store data to design the refrigerated space. See Help if stuck. When ready, "
     "click the icon to move on...",
     WizardTarget::ColdStoreMenu},
    {"Step 8",
     "Click on Food product data to design the food product. See Help if stuck. When ready, "
     "click the icon to move on...",
     WizardTarget::FoodMenu},
    {"Step 9",
     "Click on Refrigerator data in the tool bar to design the refrigerator. See Help if you "
     "get stuck. When ready, click the icon to move on",
     WizardTarget::RefrigeratorMenu},
    {"Step 10",
     "If all data has been correctly entered, each data listed in Model status field should "
     "have a 'tick' against it.  The model will now run.  Before doing so the graphical output "
     "produced during Run-time can be set. Click the icon to move on...",
     WizardTarget::ModelStatus},
    {"Step 11",
     "To set-up the graph scale and select what is plotted click on Graph tool button in the "
     "tool bar. When ready, click the icon to move on",
     WizardTarget::GraphMenu},
    {"Step 12",
     "Run-time can be terminated by time or food temperature.  Clicking the appropriate button "
     "in the 'Termination' field above to select. The default setting is 'End time'. When "
     "ready, click the icon to move on...",
     WizardTarget::Termination},
    {"Step 13",
     "If required, model output data can be saved to file by clicking on 'File' button in  the "
     "tool bar and then 'Save output data'. See Help if stuck. Click the icon to move on...",
     WizardTarget::FileMenu},
    {"Step 14",
     "Also, a report can be saved  and similarly all the input data used for this model run by "
     "clicking on the  'File' button and making the appropriate selection.  If stuck see "
     "'Help'. Click icon to move on.....",
     WizardTarget::FileMenu},
    {"Step 15",
     "The model can now be started by clicking 'Run' in the tool bar.  At anytime the "
     "calculations can be paused by clicking the 'Break' button or terminated by clicking the "
     "'End' button. Click the icon to go back to the start point of this wizard.",
     WizardTarget::RunMenu},
};

// toggleShowMeWhere compares the button caption with OpenShowMeWhere, so the header's initial
// caption must match this text exactly for the first click to turn the pointer on.
constexpr const char* OpenShowMeWhere = "Open: Show me where";
constexpr const char* CloseShowMeWhere = "Close: Show me where";

}  // namespace

RunWizard::RunWizard() {
    for (std::size_t i = 0; i < kWizardSteps; ++i) {
        // Every frame starts hidden, so no step shows and visibleStep returns kWizardSteps until
        // start() is called.
        StepFrames[i] = {.caption = Steps[i].caption, .visible = false};
        texts[i] = Steps[i].text;
    }
}

std::size_t RunWizard::visibleStep() const {
    // Returns the first visible frame. start and clickIcon keep at most one frame visible, so the
    // first visible frame is the only one.
    for (std::size_t i = 0; i < kWizardSteps; ++i)
        if (StepFrames[i].visible)
            return i;
    return kWizardSteps;
}

void RunWizard::start() {
    for (Frame& frame : StepFrames)
        frame.visible = false;
    // Hiding every frame before showing frame 0 leaves exactly one frame visible, which clickIcon
    // relies on to advance a single step.
    StepFrames[0].visible = true;
    // The button stays hidden until the next pointerTick sees the introduction and shows it; start
    // resets neither pointerOn nor the button caption.
    ShowMeWhereCmd.visible = false;
    PointerTimer.enabled = true;
}

void RunWizard::clickIcon() {
    const std::size_t step = visibleStep();
    // With no frame visible (before start, or after hide) a click changes nothing.
    if (step == kWizardSteps)
        return;
    StepFrames[step].visible = false;
    // Wraps after the last step: from step 15, (15 + 1) % 16 = 0, the introduction.
    const std::size_t next = (step + 1) % kWizardSteps;
    StepFrames[next].visible = true;
}

void RunWizard::toggleShowMeWhere() {
    // The caption "Open: Show me where" means the pointer was off, so this click turns it on; any
    // other caption turns it off.
    pointerOn = ShowMeWhereCmd.caption == OpenShowMeWhere;
    ShowMeWhereCmd.caption = pointerOn ? CloseShowMeWhere : OpenShowMeWhere;
    // Turning the pointer off clears the framed area at once instead of waiting for the next tick.
    if (!pointerOn)
        pointedAt = WizardTarget::None;
}

void RunWizard::hide() {
    // hide disables the timer and clears both pointer fields, but it leaves the button caption as
    // it stands.
    PointerTimer.enabled = false;
    pointerOn = false;
    pointedAt = WizardTarget::None;
    for (Frame& frame : StepFrames)
        frame.visible = false;
    ShowMeWhereCmd.visible = false;
}

void RunWizard::pointerTick() {
    // The introduction points at nothing; it offers the pointer for the steps that follow.
    const std::size_t step = visibleStep();
    // Once shown here, the button stays visible until start or hide hides it again.
    if (step == 0)
        ShowMeWhereCmd.visible = true;
    // The pointer frames the visible step's target only while it is on. The introduction's target
    // is None, and with no visible step pointedAt is None as well.
    pointedAt = pointerOn && step < kWizardSteps ? Steps[step].target : WizardTarget::None;
}

}  // namespace tarrow::screens
