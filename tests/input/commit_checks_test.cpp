// Whichever execute button commits, the case it stores is one the report can check: every box a number its
// field holds, typed text never stored as something else, and a base that can be built.
#include "input_panel_fixture.h"

#include <utility>
#include <vector>

namespace {

using namespace testsupport;
namespace forms = platform::forms;

QString NotEntered(const QString& caption)
{
    return caption + S("が入力されていません\r\n\r\n") + caption + S("は必ず入力してください");
}
QString Invalid(const QString& caption) { return caption + S("の値が不正です"); }
QString NotANumber(const QString& caption) { return caption + S("が数値ではありません"); }
QString OutOfRange(const QString& caption) { return caption + S("の値が扱える範囲を超えています"); }
QString NotWhole(const QString& caption) { return Invalid(caption) + S("\r\n\r\n") + caption + S("は整数で入力してください"); }
QString Unbuildable(const char* caption, const char* other, const char* fault)
{
    return S(caption) + S(" と ") + S(other) + S(": ") + S(fault);
}

const char* const kPastEdge = "アンカーボルトの孔がベースプレートの縁にかかっています";
const char* const kInColumn = "アンカーボルトの孔が柱にかかっています";
const char* const kPlateSmall = "ベースプレートが柱より大きくありません";
const char* const kTooThick = "板厚が柱の断面に対して厚すぎます";
const char* const kNoWeldLength = "すみ肉溶接の有効長さ（h - 2S）がありません";
const char* const kCornerTooLarge = "角の半径が柱の断面に対して大きすぎます";

struct Typed {
    const char* box;
    QString text;
};

struct CommitRow {
    const char* what;
    int ptn;
    std::vector<Typed> typed;
    int button;       // 1, 2 or 3: the execute button of page 0, 1 or 2
    QString message;  // empty: the case is stored
    const char* focus;  // refused: where the focus is after the message
    int column;         // stored: the column that holds...
    const char* stored; // ...this cell
};

class CommitChecksTest : public InputPanelTest {
protected:
    int PageOf(const QWidget* box)
    {
        for (int page = 0; page < P().SSTab1->count(); ++page)
            if (P().SSTab1->widget(page)->isAncestorOf(box))
                return page;
        return -1;
    }

    QPushButton& Button(int button)
    {
        return button == 1 ? *P().Btn実行1 : button == 2 ? *P().Btn実行2 : *P().Btn実行3;
    }

    // A complete case of the pattern, its loads and ribs typed, committed from page 0 as case n.
    int CommitValidCase(int ptn)
    {
        auto& p = P();
        p.ResetInputFields();
        for (auto [box, text] : {std::pair{p.TextNL, "100"}, {p.TextMpx, "50"}, {p.TextQdx, "30"}, {p.TextRibt, "9"},
                                 {p.TextRibb, "80"}, {p.TextRibh, "150"}, {p.TextRibS, "6"}})
            box->setText(S(text));
        CommitPage0(ptn, S("A"));
        EXPECT_TRUE(boxes.Shown.isEmpty());
        return state.CaseCount;
    }

    void TypeRow(const CommitRow& row)
    {
        for (const Typed& t : row.typed) {
            auto* box = P().findChild<QLineEdit*>(S(t.box));
            ASSERT_TRUE(box) << t.box;
            ShowPage(PageOf(box));
            TypeInto(*box, t.text);
        }
        ShowPage(row.button - 1);
    }
};

TEST_F(CommitChecksTest, EveryButtonStoresOnlyWhatTheReportCanCheck)
{
    const QString hundredsOfChars = QString(256, QChar(u'柱'));
    const CommitRow rows[] = {
        // A value typed on one page and committed with another page's button.
        {"Dx -1 from page 1", 7, {{"TextDx", S("-1")}}, 2, Invalid(S("柱サイズ[Dx]")), "TextDx", 0, nullptr},
        {"lb 0 from page 1", 7, {{"TextABLb", S("0")}}, 2, NotEntered(S("アンカーボルト長さ[lb]")), "TextABLb", 0,
         nullptr},
        {"Fc 0 from page 0", 7, {{"TextcF", S("0")}}, 1, NotEntered(S("基礎のコンクリート[cF]")), "TextcF", 0, nullptr},
        {"rib width -1 from page 2", 7, {{"TextRibb", S("-1")}}, 3, Invalid(S("リブプレート幅[b]")), "TextRibb", 0,
         nullptr},
        {"round column, 8 bolts, -1 from page 1", 10, {{"Textntx", S("-1")}}, 2,
         Invalid(S("アンカーボルト本数[n]")) + S("\r\n\r\nアンカーボルト本数[n]は3本以上を入力してください"), "Textntx", 0,
         nullptr},
        {"round column, 8.5 bolts", 10, {{"Textntx", S("8.5")}}, 1, NotWhole(S("アンカーボルト本数[n]")), "Textntx", 0,
         nullptr},
        {"round column, 40000 bolts", 10, {{"Textntx", S("40000")}}, 1, OutOfRange(S("アンカーボルト本数[n]")),
         "Textntx", 0, nullptr},
        // Strengths and E below zero.
        {"bolt F -235 from page 1", 7, {{"TextABF", S("-235")}}, 2, Invalid(S("アンカーボルトの[Ft]")), "TextABF", 0,
         nullptr},
        {"plate F -235 from page 2", 7, {{"TextBPF", S("-235")}}, 3, Invalid(S("ベースプレートの[Ft]")), "TextBPF", 0,
         nullptr},
        {"plate F whose short-term allowable no Single holds", 7, {{"TextBPF", S("3e38")}}, 3,
         OutOfRange(S("ベースプレートの[Ft]")), "TextBPF", 0, nullptr},
        {"E -205 from page 1", 7, {{"TextABYe", S("-205")}}, 2, Invalid(S("アンカーボルトのヤング係数[E]")), "TextABYe",
         0, nullptr},
        // Typed text: a number whole, or refused.
        {"1,200", 7, {{"TextBx", S("1,200")}}, 1, QString(), nullptr, 10, "1200"},
        {"full-width 12", 7, {{"TextTw", S("１２")}}, 1, QString(), nullptr, 5, "12"},
        {"12,5", 7, {{"Textt", S("12,5")}}, 1, NotANumber(S("ベースプレート厚[t]")), "Btn実行1", 0, nullptr},
        {"&H10", 7, {{"Textφ", S("&H10")}}, 1, NotANumber(S("アンカーボルト径[φ]")), "Btn実行1", 0, nullptr},
        {"12.5kN from page 0", 7, {{"TextQdx", S("12.5kN")}}, 1, NotANumber(S("短期せん断力[Qd]")), "TextQdx", 0,
         nullptr},
        {"abc", 7, {{"TextDx", S("abc")}}, 1, NotANumber(S("柱サイズ[Dx]")), "Btn実行1", 0, nullptr},
        {"1e999", 7, {{"TextBy", S("1e999")}}, 1, NotANumber(S("ベースプレートサイズ[By]")), "Btn実行1", 0, nullptr},
        {"10² is no 102", 7, {{"TextDx", S("10²")}}, 1, NotANumber(S("柱サイズ[Dx]")), "Btn実行1", 0, nullptr},
        {"circled digits from page 1", 7, {{"TextNL", S("①②")}}, 2, NotANumber(S("長期軸力[NL]")), "TextNL", 0,
         nullptr},
        // What the case table cannot hold.
        {"3.5e38 load from page 0", 7, {{"TextNL", S("3.5e38")}}, 1, OutOfRange(S("長期軸力[NL]")), "TextNL", 0,
         nullptr},
        {"3.5e38 plate from page 2", 7, {{"TextBx", S("3.5e38")}}, 3, OutOfRange(S("ベースプレートサイズ[Bx]")),
         "TextBx", 0, nullptr},
        // The diagonal box shows its y loads: they are checked as every box in use is.
        {"NEy of the diagonal box", 11, {{"TextNEy", S("abc")}}, 2, NotANumber(S("短期軸力[NEy]")), "TextNEy", 0,
         nullptr},
        // Checked as the case table stores it: a Single, within its range and not kept as zero.
        {"3.4e38 load", 7, {{"TextNEx", S("3.4e38")}}, 1, QString(), nullptr, 23, "3.4e38"},
        {"-3.4e38 load", 7, {{"TextNEx", S("-3.4e38")}}, 2, QString(), nullptr, 23, "-3.4e38"},
        {"1e-30 radius", 7, {{"Textr", S("1e-30")}}, 1, QString(), nullptr, 7, "1e-30"},
        {"1e39 load", 7, {{"TextNEx", S("1e39")}}, 1, OutOfRange(S("短期軸力[NE]")), "TextNEx", 0, nullptr},
        {"Dx 1e-50, kept as 0", 7, {{"TextDx", S("1e-50")}}, 1, OutOfRange(S("柱サイズ[Dx]")), "TextDx", 0, nullptr},
        {"1e-50 radius, kept as 0", 7, {{"Textr", S("1e-50")}}, 1, OutOfRange(S("[r]")), "Textr", 0, nullptr},
        {"-1e-50 load, kept as 0", 7, {{"TextNEx", S("-1e-50")}}, 2, OutOfRange(S("短期軸力[NE]")), "TextNEx", 0,
         nullptr},
        {"Bx 400.00001 stored as 400", 7, {{"TextBx", S("400.00001")}}, 1,
         Unbuildable("ベースプレートサイズ[Bx]", "柱サイズ[Dx]", kPlateSmall), "TextBx", 0, nullptr},
        {"dt 287.99999999 stored as 288 reaches the edge", 7, {{"Textdtx", S("287.99999999")}}, 1,
         Unbuildable("アンカーボルト位置[dt]", "ベースプレートサイズ[Bx]", kPastEdge), "Textdtx", 0, nullptr},
        {"256-character remark", 7, {{"Text適用", hundredsOfChars}}, 1,
         S("[適用]が長すぎます\r\n\r\n[適用]は255文字以内で入力してください"), "Text適用", 0, nullptr},
        {"case number 1.5", 7, {{"TextNo", S("1.5")}}, 1, NotWhole(S("[データNo]")), "Btn実行1", 0, nullptr},
        // Bases that cannot be built.
        {"bolts past the plate's edge", 7, {{"TextBx", S("650")}, {"TextBy", S("650")}, {"Textdtx", S("325")}}, 1,
         Unbuildable("アンカーボルト位置[dt]", "ベースプレートサイズ[Bx]", kPastEdge), "Textdtx", 0, nullptr},
        {"bolts inside the box column", 7, {{"Textdtx", S("100")}}, 1,
         Unbuildable("アンカーボルト位置[dt]", "柱サイズ[Dy]", kInColumn), "Textdtx", 0, nullptr},
        {"By = Dy", 7, {{"TextBy", S("200")}}, 1, Unbuildable("ベースプレートサイズ[By]", "柱サイズ[Dy]", kPlateSmall),
         "TextBy", 0, nullptr},
        {"flange half the section", 1, {{"TextTf", S("200")}}, 1,
         Unbuildable("フランジ厚[tf]", "柱サイズ[H(=Dx)]", kTooThick), "TextTf", 0, nullptr},
        // A box's corners rounded at most to half its narrower side.
        {"corner radius past half the box", 7, {{"Textr", S("100.01")}}, 1,
         Unbuildable("[r]", "柱サイズ[Dy]", kCornerTooLarge), "Textr", 0, nullptr},
        {"corner radius past half the diagonal box from page 1", 11, {{"Textr", S("201")}}, 2,
         Unbuildable("[r]", "柱サイズ[Dx]", kCornerTooLarge), "Textr", 0, nullptr},
        {"corner radius of half the box from page 2", 7, {{"Textr", S("100")}}, 3, QString(), nullptr, 7, "100"},
        // Fillet welds that leave the 150 mm rib no effective length, and the least length they may leave.
        {"weld half the rib's height from page 1", 7, {{"TextRibS", S("75")}}, 2,
         Unbuildable("すみ肉サイズ[S]", "リブプレート高さ[h]", kNoWeldLength), "TextRibS", 0, nullptr},
        {"weld over half the rib's height from page 0", 7, {{"TextRibS", S("80")}}, 1,
         Unbuildable("すみ肉サイズ[S]", "リブプレート高さ[h]", kNoWeldLength), "TextRibS", 0, nullptr},
        {"weld leaving 0.1 mm", 7, {{"TextRibS", S("74.95")}}, 2, QString(), nullptr, 33, "74.95"},
        {"weld over half a rib height still to come, page 0", 7, {{"TextRibh", S("0")}, {"TextRibS", S("80")}}, 1,
         QString(), nullptr, 33, "80"},
    };
    StartPanel();
    for (const CommitRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row adds a case or two to the grid's 50 rows: a new window starts again without any.
        if (state.CaseCount + 2 >= Grid().Rows() - 1) {
            state.CaseCount = 0;
            StartPanel();
        }
        boxes.Shown.clear();
        const int n = CommitValidCase(row.ptn);
        if (row.button == 2)
            ClickRow(n);
        else
            P().Text適用->setText(S("B"));
        const int target = row.button == 2 ? n : n + 1;
        const QStringList before = Row(target);
        const QStringList first = Row(1);
        TypeRow(row);
        state.DataChanged = 0;
        if (!row.message.isEmpty())
            boxes.Plan(forms::vbOK);
        Click(Button(row.button));
        if (row.message.isEmpty()) {
            EXPECT_TRUE(boxes.Shown.isEmpty()) << (boxes.Shown.isEmpty() ? "" : boxes.Shown[0].Text.toStdString());
            EXPECT_EQ(Cell(target, row.column), S(row.stored));
            continue;
        }
        EXPECT_EQ(boxes.Shown.size(), 1);
        if (boxes.Shown.size() != 1)
            continue;  // the other rows still tell their story
        EXPECT_EQ(boxes.Shown[0].Title, S("警告"));
        EXPECT_EQ(boxes.Shown[0].Text, row.message);
        EXPECT_EQ(boxes.Shown[0].Buttons, forms::vbOKOnly | forms::vbExclamation);
        EXPECT_EQ(FocusName(), S(row.focus));
        EXPECT_EQ(state.CaseCount, n);
        EXPECT_EQ(state.DataChanged, 0);
        EXPECT_EQ(Row(target), before);
        EXPECT_EQ(Row(1), first) << "no other case written over";
    }
}

// A loaded row whose boxes the user cannot type into (those the pattern switches off, the allowables derived
// from their strengths) hold what a file written elsewhere put there: the commit writes them as the panel
// does and never refuses the case for them.
TEST_F(CommitChecksTest, ABoxTheUserCannotTypeIntoIsWrittenAsThePanelWritesIt)
{
    struct Loaded {
        const char* what;
        int ptn;
        std::vector<std::pair<int, const char*>> cells;  // column, text of the loaded row
        int button;
        std::vector<std::pair<int, const char*>> stored;  // column, cell after the commit
    };
    const Loaded rows[] = {
        {"tf of a box column", 7, {{6, "abc"}}, 1, {{6, "0"}}},
        {"tf of a box column from page 1", 7, {{6, "1e39"}}, 2, {{6, "0"}}},
        {"dty of an H column", 1, {{16, "-5"}}, 3, {{16, "0"}}},
        {"tw, r and dtx of a round column", 10, {{5, "abc"}, {7, "-1"}, {15, "1e-50"}}, 1,
         {{5, "0"}, {7, "0"}, {15, "0"}}},
        {"Dy of the diagonal box", 11, {{4, "abc"}}, 2, {{4, "400"}}},
        {"ribs of a column without ribs", 5, {{29, "1"}, {30, "abc"}, {33, "-1"}}, 1,
         {{29, "0"}, {30, "0"}, {33, "0"}}},
        {"ribs of a column without ribs from page 1", 2, {{29, "1"}, {31, "abc"}}, 2, {{29, "0"}, {31, "0"}}},
        {"ribs of a round column from page 2", 10, {{29, "1"}, {32, "abc"}}, 3, {{29, "0"}, {32, "0"}}},
        {"y loads of a column without them", 7, {{24, "abc"}, {26, "1e39"}, {28, "-7"}}, 2,
         {{24, "0"}, {26, "0"}, {28, "-7"}}},
        // The bolt counts are locked but on the round column: one the case cannot take is the pattern's own.
        {"bolt counts of a box column", 7, {{18, "abc"}, {19, "abc"}}, 1, {{18, "2"}, {19, "2"}}},
        {"too few bolts on an H column", 1, {{18, "0"}}, 2, {{18, "2"}, {19, "2"}}},
        {"a count beyond 16 bits on the eight-bolt box", 9, {{18, "40000"}}, 3, {{18, "3"}, {19, "3"}}},
        {"a fraction of a bolt on the eight-bolt box", 9, {{18, "2.5"}}, 1, {{18, "3"}, {19, "3"}}},
        {"bolts on the faces", 5, {{18, "abc"}}, 1, {{18, "1"}, {19, "1"}}},
        {"a count the case can take stays", 7, {{18, "4"}}, 1, {{18, "4"}, {19, "4"}}},
        // The allowables follow the strengths F 240 and Fc 21, whatever the row held.
        {"damaged allowables from page 0", 7,
         {{35, "abc"}, {36, "1e39"}, {38, "-5"}, {39, ""}, {40, "1e-50"}, {41, "12kN"}, {43, "nan"}, {44, "1,4"}}, 1,
         {{35, "120"}, {36, "180"}, {38, "184"}, {39, "276"}, {40, "92"}, {41, "138"}, {43, "7"}, {44, "14"}}},
        {"damaged allowables from page 2", 1, {{36, "abc"}, {41, "-1"}, {44, "inf"}}, 3,
         {{36, "180"}, {41, "138"}, {44, "14"}}},
        {"allowables apart from their strengths from page 1", 7, {{35, "156.6"}, {43, "8"}}, 2, {{35, "120"}, {43, "7"}}},
    };
    StartPanel();
    for (const Loaded& row : rows) {
        SCOPED_TRACE(row.what);
        boxes.Shown.clear();
        const int n = CommitValidCase(row.ptn);
        for (const auto& [col, text] : row.cells)
            Grid().SetTextMatrix(n, col, S(text));
        ClickRow(n);
        ShowPage(row.button - 1);
        Click(Button(row.button));
        EXPECT_TRUE(boxes.Shown.isEmpty()) << (boxes.Shown.isEmpty() ? "" : boxes.Shown[0].Text.toStdString());
        for (const auto& [col, text] : row.stored)
            EXPECT_EQ(Cell(n, col), S(text)) << "column " << col;
    }
}

// A case may be added from page 0 before its ribs are typed: a fresh panel has ribs and rib sizes of 0.
TEST_F(CommitChecksTest, ACaseIsAddedBeforeItsRibSizesAreTyped)
{
    auto& p = StartPanel();
    ASSERT_TRUE(p.OptRib[1]->isChecked());
    for (QPushButton* button : {p.Btn実行1, p.Btn実行3}) {
        FillPage0(7, S("リブ未入力"));
        ShowPage(PageOf(button));
        Click(*button);
        EXPECT_TRUE(boxes.Shown.isEmpty());
        EXPECT_EQ(Cell(state.CaseCount, 29), S("1"));
        EXPECT_EQ(Cell(state.CaseCount, 30), S("0"));
    }
    EXPECT_EQ(state.CaseCount, 2);
}

}  // namespace
