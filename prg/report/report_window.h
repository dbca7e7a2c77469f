// The report window Form表示: runs the report for its output kind onto the page canvas, shows the saved
// page images with page and case navigation and the NG list, re-runs the report for every zoom, fit and
// font change, and prints by running the report once more on the printer.
#pragma once

#include "platform/surface/page_canvas.h"
#include "platform/surface/page_recorder.h"
#include "prg/calc/report_options.h"
#include "prg/calc/report_writer.h"
#include "prg/report/modal_runner.h"
#include "prg/report/ng_combo.h"
#include "prg/report/page_image_queue.h"
#include "prg/report/preview_controls.h"
#include "prg/report/preview_surface.h"
#include "prg/report/report_procedures.h"
#include "prg/state/program_state.h"

#include <QDialog>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollBar;

namespace platform::files {
class FileOps;
}
namespace platform::forms {
class MessageBoxes;
class PrinterDialogs;
}  // namespace platform::forms
namespace platform::surface {
class PrintSystem;
class SharedFontFiles;
}  // namespace platform::surface

namespace quorvel {

class MouseUpSlider;
class PageView;

struct ReportWindowServices {
    platform::forms::MessageBoxes& Boxes;
    platform::forms::PrinterDialogs& Printers;
    platform::files::FileOps& Files;
    platform::surface::PrintSystem& Spooler;  // takes the printer's one-page jobs
    ModalRunner ShowModal = ExecModal();
    // The screen's logical resolution for twips and the canvas's fonts; 0 takes the screen's.
    double LogicalDpi = 0.0;
    // Threads that write the page images in the background; 0 gives one per core.
    int PageImageThreads = 0;
    // The report fonts held in memory for those threads, for the whole program; none: each thread opens
    // the font files itself.
    platform::surface::SharedFontFiles* SharedFonts = nullptr;
};

class Form表示 : public QDialog {
public:
    // Form_Load. mainWindowTwips: the main window's size, which this window takes.
    Form表示(ProgramState& state, ReportWriter& writer, ReportOptions& options, ReportProcedures& procedures,
             ReportWindowServices services, std::optional<QSize> mainWindowTwips = std::nullopt,
             QWidget* parent = nullptr);
    ~Form表示() override;

    // Activation in the old window's sense: the caption, and on the first showing the set-up that runs the
    // report. Called at the first show and after the print-condition dialog, never on Qt's activate event.
    void Form_Activate();

    // Event handlers, public so that the menus, controls and tests reach the same code.
    void Slider1_MouseUp();
    void Slider2_MouseUp();
    void CmbNG_Click(int index);
    void VScroll1_Change(int value);
    void HScroll1_Change(int value);
    void Form_Resize();
    void menu印刷_Click();
    void FitHeight();                          // menu高さを合せる
    void FitWidth();                           // menu幅を合せる
    void ActualSize();                         // menu実サイズ表示
    void ChooseFont(std::int16_t fontChoice);  // the four font menus

    // Window state.
    std::int16_t ReadyFlag = 0;
    std::int16_t RunOnActivate = 1;
    std::int16_t FontChoice = 1;
    QString FontFilePath;

    // Controls, named as the other modules and the tests know them.
    QMenuBar* MenuBar = nullptr;
    QMenu* blockファイル = nullptr;
    QAction* menu印刷 = nullptr;
    QAction* menu終了 = nullptr;
    QMenu* blockフォント = nullptr;
    QAction* menuMSPゴシック = nullptr;
    QAction* menuMSP明朝 = nullptr;
    QAction* menuMSゴシック = nullptr;
    QAction* menuMS明朝 = nullptr;
    QMenu* block表示サイズ = nullptr;
    QAction* menu高さを合せる = nullptr;
    QAction* menu幅を合せる = nullptr;
    QAction* menu実サイズ表示 = nullptr;
    QAction* menu200p = nullptr;
    QAction* menu150p = nullptr;
    QAction* menu100p = nullptr;
    QAction* menu75p = nullptr;
    QAction* menu50p = nullptr;
    QWidget* Picture0 = nullptr;
    PageView* Pict = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    MouseUpSlider* Slider1 = nullptr;
    MouseUpSlider* Slider2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* CmbNG = nullptr;

    // The control positions in twips and the canvas the page shown is drawn on.
    const PreviewControls& Controls() const { return controls_; }
    const platform::surface::PageCanvas& Canvas() const { return canvas_; }
    // The page images still being written in the background, and a wait until all are.
    std::size_t PageImagesOutstanding() const { return pageImages_.Outstanding(); }
    void WaitForPageImages() { pageImages_.WaitAll(); }
    PreviewSurface& Preview() { return preview_; }
    NgCombo& NgList() { return *ngCombo_; }

    // Closing stops the page images being written in the background.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenus();
    void BuildControls();
    void SetCaption();
    void LoadShearOptions();
    void ApplyReportFont();
    void SaveReportFont();
    void SetZoom(float pct);
    void ClearZoomChecks();
    void ZoomMenu(QAction* menu, float pct);
    // The report of the output kind on the writer's surface; false when the user stopped it part-way.
    bool RunReport();
    void RunAndLayout();
    void LayoutNavigation();
    void ShowPage(std::int16_t page, std::int16_t caseNo);
    // Shows the page image of path on the canvas, writing it first when it is not on disk yet; a page without
    // an image shows a line saying so, and one whose image could not be written throws its error.
    void LoadPageImage(const QString& path);
    void ReportPageImageFailure(const QString& error);
    void ShowSlider1Page();
    void PrintReport();
    // Runs a handler's work with errors reported, then puts the widgets where the twips say.
    void Handle(const std::function<void()>& work);
    void PlaceControls();

    ProgramState& state_;
    ReportWriter& writer_;
    ReportOptions& options_;
    ReportProcedures& procedures_;
    ReportWindowServices services_;
    double twipsPerPixel_;
    PreviewControls controls_;
    platform::surface::PageCanvas canvas_;
    // The preview's report surface: it lays the pages out at the canvas's size; the queue paints them.
    platform::surface::PageRecorder pages_;
    PreviewSurface preview_;
    QWidget* client_ = nullptr;
    std::unique_ptr<NgCombo> ngCombo_;
    bool activatedOnce_ = false;
    bool placing_ = false;
    bool failureShown_ = false;  // one box per run for page images that could not be written
    // Last, so that its threads end before anything they report to goes.
    PageImageQueue pageImages_;
};

}  // namespace quorvel
