#include "prg/report/report_window.h"

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/forms/message_boxes_service.h"
#include "platform/forms/twips.h"
#include "platform/text/number_text.h"
#include "platform/text/val.h"
#include "prg/report/guarded_handler.h"
#include "prg/report/preview_widgets.h"
#include "prg/report/report_messages.h"
#include "prg/report/report_settings_files.h"

#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

using platform::text::CStr;

double ScreenDpi(double requested)
{
    return requested > 0.0 ? requested
                           : platform::forms::kTwipsPerInch / platform::forms::TwipsScale::OfScreen().TwipsPerPixelY();
}

// Design sizes of the controls, in twips.
constexpr float kScrollBarThickness = 255.0f;
constexpr float kSliderHeight = 330.0f;
constexpr float kSliderDesignWidth = 960.0f;
constexpr float kLabelWidth = 1500.0f;
constexpr float kLabelHeight = 255.0f;
constexpr float kComboWidth = 1215.0f;
constexpr float kComboHeight = 330.0f;
// Without the main window's size (it always gives one), a window that fits a small screen.
constexpr float kDefaultWidthTwips = 12000.0f;
constexpr float kDefaultHeightTwips = 11000.0f;

struct FontEntry {
    std::int16_t choice;
    const char16_t* fontName;
};
constexpr FontEntry kReportFonts[] = {
    {1, u"ＭＳ Ｐゴシック"},
    {2, u"ＭＳ Ｐ明朝"},
    {3, u"ＭＳ ゴシック"},
    {4, u"ＭＳ 明朝"},
};

// The widest texts the page and case labels show: a report of four-digit pages and cases.
const QString kWidestLabelTexts[] = {QStringLiteral("Page：9999/9999"), QStringLiteral("Data：9999/9999")};

// Pixels a label needs to show every one of those texts whole, its margins included.
int WidestLabelPixels(const QLabel& label)
{
    const QFontMetrics metrics = label.fontMetrics();
    int widest = 0;
    for (const QString& text : kWidestLabelTexts) {
        // The box the label lays the text out in may be a pixel wider than the text's advance.
        const int laidOut =
            metrics.boundingRect(QRect(0, 0, 2000, 2000), static_cast<int>(label.alignment()), text).width();
        widest = std::max({widest, metrics.horizontalAdvance(text), laidOut});
    }
    const QMargins margins = label.contentsMargins();
    return widest + margins.left() + margins.right() + 2 * (label.margin() + label.frameWidth());
}

std::int16_t TableEntry(const std::vector<std::int16_t>& table, int index)
{
    return index >= 1 && static_cast<std::size_t>(index) < table.size() ? table[index] : 0;
}

}  // namespace

Form表示::Form表示(ProgramState& state, ReportWriter& writer, ReportOptions& options, ReportProcedures& procedures,
                   ReportWindowServices services, std::optional<QSize> mainWindowTwips, QWidget* parent)
    : QDialog(parent), state_(state), writer_(writer), options_(options), procedures_(procedures),
      services_(std::move(services)), twipsPerPixel_(1440.0 / ScreenDpi(services_.LogicalDpi)),
      canvas_(QSize(1, 1), ScreenDpi(services_.LogicalDpi), QSizeF(state.Page.PageWidthMm, state.Page.PageHeightMm)),
      pages_(
          canvas_, [this](platform::surface::RecordedPage page) { pageImages_.Add(std::move(page)); },
          [this](const QString& path) { LoadPageImage(path); }),
      preview_(controls_, state.Page, options, canvas_,
               platform::files::InProgramFolder(state.AppPath, platform::files::kWorkFolder + QStringLiteral("0.pc_")),
               twipsPerPixel_),
      pageImages_(services_.PageImageThreads, services_.SharedFonts)
{
    setObjectName(QStringLiteral("Form表示"));
    pageImages_.OnFailure = [this](const QString& error) {
        QMetaObject::invokeMethod(
            this, [this, error] { ReportPageImageFailure(error); }, Qt::QueuedConnection);
    };
    setAttribute(Qt::WA_DeleteOnClose, false);
    BuildMenus();
    BuildControls();

    // Form_Load.
    LoadShearOptions();
    RunOnActivate = 1;
    state_.CurrentForm = this;
    writer_.objOutput = &pages_;
    writer_.CmbNG = ngCombo_.get();
    for (ControlTwips* hidden :
         {static_cast<ControlTwips*>(&controls_.Pict), static_cast<ControlTwips*>(&controls_.VScroll1),
          static_cast<ControlTwips*>(&controls_.HScroll1), &controls_.Slider1, &controls_.Slider2, &controls_.CmbNG})
        hidden->Visible = false;
    controls_.Window.Height = mainWindowTwips ? static_cast<float>(mainWindowTwips->height()) : kDefaultHeightTwips;
    controls_.Window.Width = mainWindowTwips ? static_cast<float>(mainWindowTwips->width()) : kDefaultWidthTwips;
    preview_.ArrangePreviewControls();
    PlaceControls();
}

Form表示::~Form表示()
{
    pageImages_.Stop();
    // The writer outlives the window: it must not keep drawing on this window's surface and list.
    if (writer_.objOutput == &pages_)
        writer_.objOutput = nullptr;
    if (writer_.CmbNG == ngCombo_.get())
        writer_.CmbNG = nullptr;
    if (state_.CurrentForm == this)
        state_.CurrentForm = nullptr;
}

void Form表示::BuildMenus()
{
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    auto action = [this](QMenu* menu, const QString& name, const QString& caption, const QKeySequence& keys = {}) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        a->setShortcut(keys);
        return a;
    };
    auto separator = [](QMenu* menu, const QString& name) { menu->addSeparator()->setObjectName(name); };

    blockファイル = MenuBar->addMenu(QStringLiteral("ファイル(&F)"));
    blockファイル->setObjectName(QStringLiteral("blockファイル"));
    menu印刷 =
        action(blockファイル, QStringLiteral("menu印刷"), QStringLiteral("印刷"), QKeySequence(Qt::CTRL | Qt::Key_P));
    separator(blockファイル, QStringLiteral("sp1"));
    menu終了 =
        action(blockファイル, QStringLiteral("menu終了"), QStringLiteral("終了"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    blockフォント = MenuBar->addMenu(QStringLiteral("フォント"));
    blockフォント->setObjectName(QStringLiteral("blockフォント"));
    menuMSPゴシック = action(blockフォント, QStringLiteral("menuMSPゴシック"), QStringLiteral("MS Pゴシック"));
    menuMSP明朝 = action(blockフォント, QStringLiteral("menuMSP明朝"), QStringLiteral("MS P明朝"));
    menuMSゴシック = action(blockフォント, QStringLiteral("menuMSゴシック"), QStringLiteral("MS ゴシック"));
    menuMS明朝 = action(blockフォント, QStringLiteral("menuMS明朝"), QStringLiteral("MS 明朝"));

    block表示サイズ = MenuBar->addMenu(QStringLiteral("表示サイズ(&D)"));
    block表示サイズ->setObjectName(QStringLiteral("block表示サイズ"));
    menu高さを合せる = action(block表示サイズ, QStringLiteral("menu高さを合せる"), QStringLiteral("高さを合せる"),
                              QKeySequence(Qt::CTRL | Qt::Key_H));
    menu幅を合せる = action(block表示サイズ, QStringLiteral("menu幅を合せる"), QStringLiteral("幅を合せる"),
                            QKeySequence(Qt::CTRL | Qt::Key_W));
    menu実サイズ表示 = action(block表示サイズ, QStringLiteral("menu実サイズ表示"), QStringLiteral("実サイズ表示(100%)"),
                              QKeySequence(Qt::CTRL | Qt::Key_R));
    separator(block表示サイズ, QStringLiteral("dumLine51"));
    menu200p = action(block表示サイズ, QStringLiteral("menu200p"), QStringLiteral("200%"));
    menu150p = action(block表示サイズ, QStringLiteral("menu150p"), QStringLiteral("150%"));
    menu100p = action(block表示サイズ, QStringLiteral("menu100p"), QStringLiteral("100%"));
    menu75p = action(block表示サイズ, QStringLiteral("menu75p"), QStringLiteral("75%"));
    menu50p = action(block表示サイズ, QStringLiteral("menu50p"), QStringLiteral("50%"));

    for (QAction* checkable : {menuMSPゴシック, menuMSP明朝, menuMSゴシック, menuMS明朝, menu高さを合せる,
                               menu幅を合せる, menu実サイズ表示, menu200p, menu150p, menu100p, menu75p, menu50p})
        checkable->setCheckable(true);

    // A checkable action flips its own mark on a click; the handlers set the marks themselves.
    auto on = [this](QAction* a, std::function<void()> handler) {
        connect(a, &QAction::triggered, this, [a, handler] {
            a->setChecked(!a->isChecked());
            handler();
        });
    };
    connect(menu印刷, &QAction::triggered, this, [this] { menu印刷_Click(); });
    connect(menu終了, &QAction::triggered, this, [this] { close(); });
    on(menuMSPゴシック, [this] { ChooseFont(1); });
    on(menuMSP明朝, [this] { ChooseFont(2); });
    on(menuMSゴシック, [this] { ChooseFont(3); });
    on(menuMS明朝, [this] { ChooseFont(4); });
    on(menu高さを合せる, [this] { FitHeight(); });
    on(menu幅を合せる, [this] { FitWidth(); });
    on(menu実サイズ表示, [this] { ActualSize(); });
    on(menu200p, [this] { Handle([this] { ZoomMenu(menu200p, 200.0f); }); });
    on(menu150p, [this] { Handle([this] { ZoomMenu(menu150p, 150.0f); }); });
    on(menu100p, [this] { Handle([this] { ZoomMenu(menu100p, 100.0f); }); });
    on(menu75p, [this] { Handle([this] { ZoomMenu(menu75p, 75.0f); }); });
    on(menu50p, [this] { Handle([this] { ZoomMenu(menu50p, 50.0f); }); });
}

void Form表示::BuildControls()
{
    client_ = new QWidget(this);
    Picture0 = new QWidget(client_);
    Picture0->setObjectName(QStringLiteral("Picture0"));
    Picture0->setAutoFillBackground(true);
    QPalette grey = Picture0->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    Picture0->setPalette(grey);

    Pict = new PageView(canvas_, Picture0);
    Pict->setObjectName(QStringLiteral("Pict"));

    VScroll1 = new QScrollBar(Qt::Vertical, client_);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    HScroll1 = new QScrollBar(Qt::Horizontal, client_);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    Slider1 = new MouseUpSlider(client_);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider2 = new MouseUpSlider(client_);
    Slider2->setObjectName(QStringLiteral("Slider2"));
    for (QSlider* slider : {static_cast<QSlider*>(Slider1), static_cast<QSlider*>(Slider2)})
        slider->setRange(0, 10);
    Label1 = new QLabel(client_);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(client_);
    Label2->setObjectName(QStringLiteral("Label2"));
    // The labels stand left of their sliders: their texts end at the slider.
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setContentsMargins(0, 0, 6, 0);
    Label2->setContentsMargins(0, 0, 6, 0);
    CmbNG = new QComboBox(client_);
    CmbNG->setObjectName(QStringLiteral("CmbNG"));
    CmbNG->addItem(QStringLiteral("-NG-"));
    ngCombo_ = std::make_unique<NgCombo>(*CmbNG, controls_.CmbNG);

    controls_.VScroll1.Width = kScrollBarThickness;
    controls_.HScroll1.Height = kScrollBarThickness;
    for (ControlTwips* slider : {&controls_.Slider1, &controls_.Slider2}) {
        slider->Width = kSliderDesignWidth;
        slider->Height = kSliderHeight;
    }
    // The design width, or wider where the font needs it: a cut label reads "ge：1625/1625".
    const float labelWidth =
        std::max(kLabelWidth,
                 static_cast<float>(std::max(WidestLabelPixels(*Label1), WidestLabelPixels(*Label2)) * twipsPerPixel_));
    for (ControlTwips* label : {&controls_.Label1, &controls_.Label2}) {
        label->Width = labelWidth;
        label->Height = kLabelHeight;
    }
    controls_.CmbNG.Width = kComboWidth;
    controls_.CmbNG.Height = kComboHeight;

    Slider1->OnMouseUp = [this] { Slider1_MouseUp(); };
    Slider2->OnMouseUp = [this] { Slider2_MouseUp(); };
    connect(CmbNG, &QComboBox::activated, this, [this](int index) { CmbNG_Click(index); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        if (!placing_)
            VScroll1_Change(value);
    });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        if (!placing_)
            HScroll1_Change(value);
    });
}

void Form表示::done(int result)
{
    // The main window deletes the page images once this window has gone: none may be written after that.
    pageImages_.Stop();
    QDialog::done(result);
}

void Form表示::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The set-up may ask questions (message boxes), so it runs once the window is on screen.
    if (!activatedOnce_) {
        activatedOnce_ = true;
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
    }
}

void Form表示::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int menuHeight = MenuBar->sizeHint().height();
    MenuBar->setGeometry(0, 0, width(), menuHeight);
    client_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    if (!placing_)
        Form_Resize();
}

void Form表示::Handle(const std::function<void()>& work)
{
    RunGuarded(services_.Boxes, work);
    PlaceControls();
    Pict->update();
}

void Form表示::PlaceControls()
{
    placing_ = true;
    auto px = [this](float twips) { return static_cast<int>(std::lround(twips / twipsPerPixel_)); };
    const QSize windowSize(px(controls_.Window.Width), px(controls_.Window.Height));
    if (size() != windowSize)
        resize(windowSize);
    setMinimumSize(px(PreviewSurface::kMinWindowWidth), px(PreviewSurface::kMinWindowHeight));

    auto place = [&](QWidget* widget, const ControlTwips& at) {
        widget->setGeometry(px(at.Left), px(at.Top), std::max(0, px(at.Width)), std::max(0, px(at.Height)));
        widget->setVisible(at.Visible);
    };
    place(Picture0, controls_.Picture0);
    Pict->setGeometry(px(controls_.Pict.Left), px(controls_.Pict.Top), canvas_.Image().width(),
                      canvas_.Image().height());
    Pict->setVisible(controls_.Pict.Visible);
    place(Slider1, controls_.Slider1);
    place(Slider2, controls_.Slider2);
    place(Label1, controls_.Label1);
    place(Label2, controls_.Label2);
    place(CmbNG, controls_.CmbNG);
    for (auto [bar, at] : {std::pair{VScroll1, &controls_.VScroll1}, std::pair{HScroll1, &controls_.HScroll1}}) {
        place(bar, *at);
        // A reversed range (canvas smaller than the viewport) belongs to a hidden bar.
        bar->setRange(at->Min, std::max(at->Min, at->Max));
        bar->setSingleStep(at->SmallChange);
        bar->setPageStep(at->LargeChange);
        bar->setValue(at->Value);
    }
    placing_ = false;
}

void Form表示::Form_Resize()
{
    Handle([this] {
        controls_.Window.Width = static_cast<float>(width() * twipsPerPixel_);
        controls_.Window.Height = static_cast<float>(height() * twipsPerPixel_);
        preview_.ArrangePreviewControls();
    });
}

void Form表示::LoadShearOptions()
{
    const QString path = ShearOptionsPath(state_.AppPath);
    const auto read = ReadShearOptions(services_.Files, path);
    const ShearOptions shear = read.value_or(ShearOptions{});
    if (!read)
        WriteShearOptions(services_.Files, path, shear);  // a failure only means the defaults again next time
    options_.QchOnScreen = shear.OnScreen == 1 ? -1 : 0;
    options_.QchOnPrint = shear.OnPrint == 1 ? -1 : 0;
    options_.ViewMode = 1;
}

void Form表示::SetCaption()
{
    if (state_.OutputKind == 1) {
        setWindowTitle(QStringLiteral("簡易出力"));
        return;
    }
    setWindowTitle(QStringLiteral("詳細出力") + QStringLiteral("（") + QStringLiteral("崩壊メカニズム時の出力を") +
                   (state_.CollapseOutput == 1 ? QStringLiteral("する") : QStringLiteral("しない")) +
                   QStringLiteral("）"));
}

void Form表示::Form_Activate()
{
    Handle([this] {
        SetCaption();
        if (RunOnActivate != 1) {
            RunOnActivate = 1;
            return;
        }
        FontFilePath = quorvel::FontFilePath(state_.AppPath);
        // A missing file is written by ApplyReportFont with font 1.
        FontChoice = ReadFontChoice(services_.Files, FontFilePath).value_or(1);
        ApplyReportFont();
        preview_.InitPageScrollBars();
        ReadyFlag = 1;
        // Shown however the first run ends: after an error the pages it finished can still be browsed.
        controls_.Pict.Visible = true;
        ZoomMenu(menu100p, 100.0f);
    });
}

void Form表示::ApplyReportFont()
{
    const std::pair<std::int16_t, QAction*> menus[] = {
        {1, menuMSPゴシック}, {2, menuMSP明朝}, {3, menuMSゴシック}, {4, menuMS明朝}};
    for (const auto& [choice, menu] : menus)
        menu->setChecked(false);
    for (const auto& [choice, menu] : menus) {
        if (choice == FontChoice) {
            options_.ReportFontName = QString::fromUtf16(kReportFonts[choice - 1].fontName);
            menu->setChecked(true);
        }
    }
    SaveReportFont();
}

void Form表示::SaveReportFont()
{
    if (!WriteFontChoice(services_.Files, FontFilePath, FontChoice))
        services_.Boxes.MsgBox(report_messages::NotWritten(FontFilePath),
                               platform::forms::vbOKOnly | platform::forms::vbExclamation,
                               report_messages::kWarningTitle);
}

void Form表示::ClearZoomChecks()
{
    for (QAction* menu :
         {menu幅を合せる, menu高さを合せる, menu実サイズ表示, menu200p, menu150p, menu100p, menu75p, menu50p})
        menu->setChecked(false);
}

void Form表示::SetZoom(float pct)
{
    preview_.ZoomPage(pct);
    ClearZoomChecks();
    RunAndLayout();
}

void Form表示::ZoomMenu(QAction* menu, float pct)
{
    SetZoom(pct);
    menu->setChecked(true);
}

void Form表示::FitHeight()
{
    Handle([this] {
        preview_.FitPageHeight();
        RunAndLayout();
        ClearZoomChecks();
        menu高さを合せる->setChecked(true);
    });
}

void Form表示::FitWidth()
{
    Handle([this] {
        preview_.FitPageWidth();
        RunAndLayout();
        ClearZoomChecks();
        menu幅を合せる->setChecked(true);
    });
}

void Form表示::ActualSize()
{
    Handle([this] {
        preview_.ZoomActualSize();
        RunAndLayout();
        ClearZoomChecks();
        menu実サイズ表示->setChecked(true);
    });
}

void Form表示::ChooseFont(std::int16_t fontChoice)
{
    Handle([this, fontChoice] {
        FontChoice = fontChoice;
        ApplyReportFont();
        RunAndLayout();
    });
}

bool Form表示::RunReport()
{
    // The shear check follows the screen option in every preview and the print option on paper.
    options_.ViewMode = state_.Page.PrintMode != 0 ? 2 : 1;
    if (state_.OutputKind == 1)
        return procedures_.ReportRotationalStiffnessList();
    if (state_.OutputKind == 2)
        return procedures_.MakeCalcReport();  // the NG list enables itself as it is filled
    return true;
}

void Form表示::RunAndLayout()
{
    if (ReadyFlag == 0)
        return;
    // The run deletes the page images: the old run's pages must not be written after that. Its own pages
    // are written once it has laid them all out and shown the first.
    const PageImageQueue::RunHold hold(pageImages_);
    failureShown_ = false;
    try {
        RunReport();
    } catch (...) {
        // The pages finished before the error stay navigable; the half-drawn page is not shown.
        try {
            LoadPageImage(writer_.PageImagePath(1));
        } catch (...) {
            // Page 1 says in the page area that it cannot be shown; the run's error is the one reported.
        }
        LayoutNavigation();
        throw;
    }
    LayoutNavigation();
}

void Form表示::LayoutNavigation()
{
    const std::int16_t pages = writer_.PageCount;
    if (pages <= 1) {
        for (ControlTwips* hidden : {&controls_.Label1, &controls_.Slider1, &controls_.Label2, &controls_.Slider2})
            hidden->Visible = false;
        controls_.HScroll1.Width = HorizontalScrollBarWidth(controls_);
        return;
    }
    Slider1->setRange(1, pages);
    Slider1->setValue(1);
    Label1->setText(QStringLiteral("Page：") + CStr(std::int32_t{1}) + QStringLiteral("/") + CStr(std::int32_t{pages}));
    controls_.Slider1.Visible = controls_.Label1.Visible = true;

    if (state_.OutputKind == 2 && state_.CaseCount > 1) {
        Slider2->setRange(1, state_.CaseCount);
        Slider2->setValue(1);
        Label2->setText(QStringLiteral("Data：") + CStr(std::int32_t{1}) + QStringLiteral("/") +
                        CStr(std::int32_t{state_.CaseCount}));
        controls_.Label2.Visible = controls_.Slider2.Visible = true;
    } else {
        controls_.Label2.Visible = controls_.Slider2.Visible = false;
    }

    // The page slider grows with the page count between 4 and 38 pages.
    if (pages <= 3)
        controls_.Slider1.Width = 960.0f;
    else if (pages <= 38)
        controls_.Slider1.Width = 960.0f + static_cast<float>(pages - 3) * 3620.0f / 36.0f;
    else
        controls_.Slider1.Width = 4580.0f;

    PreviewControls& c = controls_;
    c.Slider1.Top = c.Picture0.Height + c.Picture0.Top + 105.0f;
    c.Slider1.Left = c.Picture0.Width - c.Slider1.Width - c.CmbNG.Width - 255.0f;
    c.Label1.Left = c.Slider1.Left - c.Label1.Width;
    c.Slider2.Width = c.Slider1.Width;
    c.Slider2.Left = c.Slider1.Left;
    c.Slider2.Top = c.Slider1.Top + 360.0f;
    c.Label2.Left = c.Label1.Left;
    c.CmbNG.Top = c.Slider1.Top;
    c.CmbNG.Left = c.Picture0.Width + c.Picture0.Left - c.CmbNG.Width;
    c.HScroll1.Width = HorizontalScrollBarWidth(c);
}

void Form表示::LoadPageImage(const QString& path)
{
    bool shown = false;
    try {
        shown = pageImages_.ShowOn(canvas_, path);
    } catch (...) {
        // Not the page before it: a blank page that says this one cannot be shown.
        canvas_.Cls();
        Pict->SetNotice(report_messages::kPageNotShown);
        throw;
    }
    Pict->SetNotice(shown ? QString() : report_messages::kPageNotShown);
}

void Form表示::ReportPageImageFailure(const QString& error)
{
    if (failureShown_)
        return;
    failureShown_ = true;
    services_.Boxes.MsgBox(report_messages::ErrorText(error),
                           platform::forms::vbOKOnly | platform::forms::vbExclamation, report_messages::kWarningTitle);
}

void Form表示::ShowPage(std::int16_t page, std::int16_t caseNo)
{
    controls_.Pict.Top = 0.0f;
    controls_.VScroll1.Value = 0;
    Label1->setText(QStringLiteral("Page：") + CStr(std::int32_t{page}) + QStringLiteral("/") +
                    CStr(std::int32_t{writer_.PageCount}));
    Label2->setText(QStringLiteral("Data：") + CStr(std::int32_t{caseNo}) + QStringLiteral("/") +
                    CStr(std::int32_t{state_.CaseCount}));
    // Last: a page whose image could not be written is still the page chosen, and its error is reported.
    LoadPageImage(writer_.PageImagePath(page));
}

void Form表示::ShowSlider1Page()
{
    const auto page = static_cast<std::int16_t>(Slider1->value());
    const std::int16_t caseNo = TableEntry(writer_.PageCaseIndex, page);
    // The case slider keeps its own range; a case outside it does not stop the navigation.
    Slider2->setValue(caseNo);
    ShowPage(page, caseNo);
}

void Form表示::Slider1_MouseUp()
{
    Handle([this] { ShowSlider1Page(); });
}

void Form表示::Slider2_MouseUp()
{
    Handle([this] {
        const auto caseNo = static_cast<std::int16_t>(Slider2->value());
        const std::int16_t page = TableEntry(writer_.CasePageIndex, caseNo);
        Slider1->setValue(page);
        ShowPage(page, caseNo);
    });
}

void Form表示::CmbNG_Click(int index)
{
    Handle([this, index] {
        if (index > 0) {
            if (const auto page = platform::text::CInt(platform::text::Val(CmbNG->itemText(index))))
                Slider1->setValue(*page);
            ShowSlider1Page();
        }
        Pict->setFocus();
    });
}

void Form表示::VScroll1_Change(int value)
{
    Handle([this, value] {
        controls_.VScroll1.Value = value;
        preview_.ScrollPageVertical();
        Pict->setFocus();
    });
}

void Form表示::HScroll1_Change(int value)
{
    Handle([this, value] {
        controls_.HScroll1.Value = value;
        preview_.ScrollPageHorizontal();
        Pict->setFocus();
    });
}

}  // namespace quorvel
