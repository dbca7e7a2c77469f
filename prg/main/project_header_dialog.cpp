#include "prg/main/project_header_dialog.h"

#include "platform/dao/dao_error.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/table_def.h"
#include "platform/files/paths.h"
#include "platform/forms/message_boxes_service.h"
#include "platform/forms/vb_colors.h"
#include "platform/forms/widget_colors.h"
#include "prg/main/main_messages.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorvel {

namespace {

namespace forms = platform::forms;

const QString kUndecidedDesigner = QStringLiteral("(未定)");
const QString kNoMemo = QStringLiteral("(なし)");

// Blanks at either end, half-width and full-width, as the boxes' texts are trimmed.
QString TrimBlanks(const QString& text)
{
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000); };
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

// The memo is kept with CR LF line breaks, as the program's texts are; the box breaks lines with LF.
QString MemoForBox(const QString& memo) { return QString(memo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
QString MemoFromBox(const QString& text) { return QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }

QLineEdit* ShownOnlyBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    forms::SetBackColor(*box, forms::vbButtonFace);
    return box;
}

QLabel* Caption(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

QString HeaderNotWritten(const QString& reason)
{
    return QStringLiteral("工事名等をデータファイルに書き込めませんでした。\r\n\r\n") + reason;
}

}  // namespace

QString YearMonthDayText(const QDate& date)
{
    if (!date.isValid())
        return {};
    return QString::number(date.year()) + QLatin1Char('/') + QString::number(date.month()) + QLatin1Char('/') +
           QString::number(date.day());
}

ProjectHeaderDialog::ProjectHeaderDialog(ProgramState& state, ProjectHeaderDialogServices services, QWidget* parent)
    : QDialog(parent), m_state(state), m_services(std::move(services))
{
    setObjectName(QStringLiteral("form工事名入力"));
    setWindowTitle(QStringLiteral("工事名入力"));
    BuildControls();
    Form_Load();
}

void ProjectHeaderDialog::BuildControls()
{
    Text工事名 = new QLineEdit(this);
    Text工事名->setObjectName(QStringLiteral("Text工事名"));
    Text設計者 = new QLineEdit(this);
    Text設計者->setObjectName(QStringLiteral("Text設計者"));
    // The record's text fields hold at most this many characters.
    Text工事名->setMaxLength(platform::dao::MaxTextSize);
    Text設計者->setMaxLength(platform::dao::MaxTextSize);
    Textメモ = new QPlainTextEdit(this);
    Textメモ->setObjectName(QStringLiteral("Textメモ"));
    Textメモ->setTabChangesFocus(true);
    Textメモ->setFixedHeight(Textメモ->fontMetrics().lineSpacing() * 4 + 12);
    Textファイル名 = ShownOnlyBox(this, QStringLiteral("Textファイル名"));
    Text作成日 = ShownOnlyBox(this, QStringLiteral("Text作成日"));
    Text更新日 = ShownOnlyBox(this, QStringLiteral("Text更新日"));

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->addWidget(Caption(QStringLiteral("工事名"), Text工事名), 0, 0);
    fields->addWidget(Text工事名, 0, 1);
    fields->addWidget(Caption(QStringLiteral("設計者名"), Text設計者), 1, 0);
    fields->addWidget(Text設計者, 1, 1);
    fields->addWidget(Caption(QStringLiteral("ファイル名"), Textファイル名), 2, 0);
    fields->addWidget(Textファイル名, 2, 1);
    fields->addWidget(Caption(QStringLiteral("作成日"), Text作成日), 3, 0);
    auto* dates = new QHBoxLayout;
    // The row sits in the grid, but its own caption needs the grid's gap before its box as well.
    dates->setSpacing(fields->horizontalSpacing());
    for (QLineEdit* date : {Text作成日, Text更新日})
        date->setFixedWidth(date->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00")) + 24);
    dates->addWidget(Text作成日);
    dates->addSpacing(24);
    dates->addWidget(Caption(QStringLiteral("更新日"), Text更新日));
    dates->addWidget(Text更新日);
    dates->addStretch(1);
    fields->addLayout(dates, 3, 1);
    fields->addWidget(Caption(QStringLiteral("メモ"), Textメモ), 4, 0, Qt::AlignTop);
    fields->addWidget(Textメモ, 4, 1);
    fields->setColumnStretch(1, 1);

    auto* frame = new QGroupBox(QStringLiteral("崩壊ﾒｶﾆｽﾞﾑ時の計算結果出力"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    Opt出力する = new QRadioButton(QStringLiteral("出力する"), frame);
    Opt出力する->setObjectName(QStringLiteral("Opt出力する"));
    Opt出力しない = new QRadioButton(QStringLiteral("出力しない"), frame);
    Opt出力しない->setObjectName(QStringLiteral("Opt出力しない"));
    auto* options = new QHBoxLayout(frame);
    options->addWidget(Opt出力する);
    options->addSpacing(30);
    options->addWidget(Opt出力しない);
    options->addStretch(1);
    QObject::connect(Opt出力する, &QRadioButton::clicked, this, [this] { Opt出力する_Click(); });
    QObject::connect(Opt出力しない, &QRadioButton::clicked, this, [this] { Opt出力しない_Click(); });

    btn実行 = new QPushButton(QStringLiteral("実行"), this);
    btn実行->setObjectName(QStringLiteral("btn実行"));
    btn実行->setDefault(true);
    btnキャンセルl = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    btnキャンセルl->setObjectName(QStringLiteral("btnキャンセルl"));
    btnキャンセルl->setAutoDefault(false);
    QObject::connect(btn実行, &QPushButton::clicked, this, [this] { btn実行_Click(); });
    QObject::connect(btnキャンセルl, &QPushButton::clicked, this, [this] { btnキャンセルl_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btn実行);
    buttons->addWidget(btnキャンセルl);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(12);
    layout->addLayout(fields);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    setMinimumWidth(520);
}

void ProjectHeaderDialog::Form_Load()
{
    m_loading = true;
    Text工事名->setText(m_state.ProjectName);
    Text設計者->setText(m_state.DesignerName);
    Textメモ->setPlainText(MemoForBox(m_state.MemoText));
    Textファイル名->setText(m_state.DataName);
    Text作成日->setText(YearMonthDayText(m_state.CreatedDate));
    Text更新日->setText(YearMonthDayText(m_state.UpdatedDate));
    m_collapseAtLoad = m_state.CollapseOutput;
    (m_state.CollapseOutput == 1 ? Opt出力する : Opt出力しない)->setChecked(true);
    m_loading = false;
    Text工事名->setFocus();
    Text工事名->selectAll();
}

void ProjectHeaderDialog::Opt出力する_Click()
{
    if (!m_loading)
        m_state.CollapseOutput = 1;
}

void ProjectHeaderDialog::Opt出力しない_Click()
{
    if (!m_loading)
        m_state.CollapseOutput = 0;
}

ProjectHeader ProjectHeaderDialog::HeaderFromBoxes()
{
    // Empty boxes get the defaults a new project has, and they are shown so.
    if (TrimBlanks(Text工事名->text()).isEmpty())
        Text工事名->setText(m_state.DataNameNoExt);
    if (TrimBlanks(Text設計者->text()).isEmpty())
        Text設計者->setText(kUndecidedDesigner);
    const QDate today = m_services.Today();
    Text更新日->setText(NormalizeDateYear(today, m_services.ShortDateForm));
    if (TrimBlanks(Textメモ->toPlainText()).isEmpty())
        Textメモ->setPlainText(kNoMemo);

    ProjectHeader header;
    header.工事名 = TrimBlanks(Text工事名->text());
    header.設計者 = TrimBlanks(Text設計者->text());
    header.作成日 = m_state.CreatedDate;  // shown only, so the box always reads back as this date
    header.更新日 = today;
    header.メモ = TrimBlanks(MemoFromBox(Textメモ->toPlainText()));
    header.崩壊時印刷 = m_state.CollapseOutput;
    return header;
}

void ProjectHeaderDialog::WriteHeaderRecord(ProjectHeader& header)
{
    const QString path =
        platform::files::InProgramFolder(m_state.AppPath, platform::files::kWorkFolder + m_state.DataFileName);
    platform::dao::Database db = platform::dao::Database::Open(path);
    platform::dao::Recordset rs = db.OpenRecordset(kHeaderTable);
    if (rs.Bof() && rs.Eof()) {
        // A table without its record gets one that prints the collapse-mechanism results.
        header.崩壊時印刷 = 1;
        rs.AddNew();
    } else {
        rs.MoveFirst();
        rs.Edit();
    }
    SetHeaderFields(rs, header);
    rs.Update();
}

void ProjectHeaderDialog::btn実行_Click()
{
    ProjectHeader header = HeaderFromBoxes();
    try {
        WriteHeaderRecord(header);
    } catch (const platform::dao::DaoError& error) {
        // The variables follow the record only once it is written, so the program never shows a header
        // that the project does not hold.
        m_services.Boxes.MsgBox(HeaderNotWritten(error.Description()), forms::vbOKOnly | forms::vbExclamation,
                                main_messages::kWarningTitle);
        return;
    }
    CopyHeaderToState(header, m_state);
    m_state.DataChanged = -1;
    accept();
}

void ProjectHeaderDialog::btnキャンセルl_Click() { reject(); }

void ProjectHeaderDialog::reject()
{
    // An option clicked and then cancelled would be in force for this run but never written, and lost at
    // the next open: cancel leaves the option as it was.
    m_state.CollapseOutput = m_collapseAtLoad;
    QDialog::reject();
}

}  // namespace quorvel
