#include "prg/main/stand_in_windows.h"

#include "platform/forms/message_boxes_service.h"
#include "platform/surface/page_canvas.h"
#include "prg/calc/calc_report.h"
#include "prg/calc/stiffness_list.h"
#include "prg/main/project_header_dialog.h"
#include "prg/main/support_page_window.h"
#include "prg/main/version_dialog.h"
#include "prg/state/program_state.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// Shows the dialog modally as the current window, so that the boxes it shows stay in front of it and the
// focus comes back to it when they close.
void ExecAsCurrentForm(QDialog& dialog, ProgramState& state)
{
    QObject* const previous = state.CurrentForm;
    state.CurrentForm = &dialog;
    dialog.exec();
    state.CurrentForm = previous;
}

// The page at 100 %: the calibrated page size in pixels of a 96 dpi screen (15 twips a pixel).
QSize PreviewCanvasSize(const ProgramState& state)
{
    const float twipsPerMm = state.Page.TwipsPerMm * state.ScreenScale;
    return {qRound(state.Page.PageWidthMm * twipsPerMm / 15.0f), qRound(state.Page.PageHeightMm * twipsPerMm / 15.0f)};
}

}  // namespace

void StandInWindows::ShowReport(QWidget* owner, ProgramState& state)
{
    // The report runs as the report window will run it, and page 1 is shown.
    ReportOptions options;
    NgItems ng;
    ReportWriter writer(state, options);
    writer.CmbNG = &ng;
    CalcReport report(state, options, writer, m_boxes);
    platform::surface::PageCanvas canvas(PreviewCanvasSize(state), 96.0);
    state.Page.PrintMode = 0;
    writer.objOutput = &canvas;
    if (state.OutputKind == 1)
        ReportRotationalStiffnessList(writer, state, options);
    else
        report.MakeCalcReport();
    writer.objOutput = nullptr;

    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("Form表示"));
    dialog.setWindowTitle(state.OutputKind == 1 ? QStringLiteral("柱脚の回転剛性（簡易出力）") : QStringLiteral("計算結果出力"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* pages = new QLabel(QStringLiteral("全 %1 ページ　　NG: %2").arg(writer.PageCount).arg(
        ng.Items.size() > 1 ? ng.Items.mid(1).join(QStringLiteral(", ")) : QStringLiteral("なし")));
    layout->addWidget(pages);
    auto* page = new QLabel;
    page->setPixmap(QPixmap::fromImage(canvas.Image()));
    auto* scroll = new QScrollArea;
    scroll->setWidget(page);
    scroll->setAlignment(Qt::AlignHCenter);
    layout->addWidget(scroll, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(canvas.Image().width() + 60, 900);
    dialog.exec();
}

void StandInWindows::ShowShearCheckOptions(QWidget* owner, ProgramState& state)
{
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("formせん断検討"));
    dialog.setWindowTitle(QStringLiteral("せん断力の検討"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("計算を実行します。")));
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("実行"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    state.ShearOutputConfirmed = dialog.exec() == QDialog::Accepted ? -1 : 0;
}

void StandInWindows::ShowProjectHeader(QWidget* owner, ProgramState& state)
{
    ProjectHeaderDialog dialog(state, {m_boxes}, owner);
    ExecAsCurrentForm(dialog, state);
}

void StandInWindows::ShowVersion(QWidget* owner, ProgramState& state)
{
    VersionDialog dialog(m_boxes, owner);
    ExecAsCurrentForm(dialog, state);
}

void StandInWindows::ShowSupportPage(QWidget* owner, ProgramState&)
{
    SupportPageWindow window({}, owner);
    window.ShowModal();
}

}  // namespace quorvel
