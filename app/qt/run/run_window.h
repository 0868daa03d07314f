#pragma once

#include <QRect>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "app/qt/core/form_window.h"
#include "app/screens/run/run_wizard.h"

class QDragEnterEvent;
class QDockWidget;
class QDropEvent;
class QShowEvent;
class QLabel;
class QMimeData;
class QGridLayout;
class QGroupBox;
class QVBoxLayout;

namespace tarrow::screens {
class RunScreen;
}

namespace tarrow::qt {

class SetupFiles;

class RunGraphWidget;
class RunLoop;
class WizardOverlay;

// The run-time window, the program's main window for a session: the run inputs, the
// termination choice, the model status, the live display in its groups, the interactive speed
// buttons, and the menus; the graph with its trace colours and the wizard in panes below. A "Pace"
// menu sets how fast the run loop steps the model; the "Graph tool" menu also saves the graph as a
// picture; the "File" menu opens and saves set-up files anywhere.
class RunWindow : public FormWindow {
public:
    explicit RunWindow(Host& host);
    ~RunWindow() override;

    RunLoop& runLoop() { return *loop_; }
    SetupFiles& setupFiles() { return *setupFiles_; }
    RunGraphWidget& graph() { return *graph_; }
    // A set-up file dropped on the window opens as "Open set-up..." opens it; false when the
    // data name no one local file or it could not be opened.
    bool openDropped(const QMimeData& data);

protected:
    // A set-up file dropped on the window opens.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The first showing gives the display the height it needs, where the screen is short, at
    // the graph's expense down to the graph's least.
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    void buildStatusBar();
    QGroupBox* buildInputs();
    QGroupBox* buildTermination();
    QGroupBox* buildStatus();
    QWidget* buildDisplay();
    QVBoxLayout* buildProductColumn();
    QVBoxLayout* buildPlantColumn();
    QVBoxLayout* buildStateColumn();
    QGroupBox* buildPresentTime();
    QGroupBox* buildProductData();
    QGroupBox* buildSystemPerformance();
    QGroupBox* buildInteractiveControls();
    void buildDocks();
    QWidget* buildGraph();
    QWidget* buildWizard();
    QRect wizardTargetRect() const;

    // A value of the live display: its caption and the label of the run's display that shows it.
    struct DisplayValue {
        const char* caption;
        const screens::Label* value;
    };
    // A titled group of the live display, a caption beside each value's box; the captions are
    // greyed while `captionsEnabled` (by default the screen's flag for the display's captions)
    // is false.
    QGroupBox* valueGroup(const char* title, std::initializer_list<DisplayValue> values);
    QGroupBox* valueGroup(const char* title, std::initializer_list<DisplayValue> values,
                          const bool& captionsEnabled);
    void greyCaptions(std::vector<QLabel*> captions, const bool& enabled);

    screens::RunScreen& run_;
    std::unique_ptr<RunLoop> loop_;
    RunGraphWidget* graph_ = nullptr;
    QDockWidget* graphPane_ = nullptr;
    bool shown_ = false;
    QWidget* wizardPanel_ = nullptr;
    WizardOverlay* overlay_ = nullptr;
    QLabel* paceShown_ = nullptr;  // the pace in the status bar
    SetupFiles* setupFiles_ = nullptr;
    std::map<screens::WizardTarget, std::vector<QWidget*>> wizardAreas_;
    std::map<screens::WizardTarget, QAction*> wizardMenus_;
    // The graph's picture, kept by this window: there is one once the sweep has a trace.
    screens::MenuItem savePictureMenu_{.caption = "Save graph as picture..."};
};

}  // namespace tarrow::qt
