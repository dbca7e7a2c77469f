// The checks behind the execute buttons, on box texts alone: order, exact messages, the boxes they fill.
#include "prg/main/case_validation.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// A complete case as page 0 holds it; the pattern decides which boxes count.
PanelTextMap Page0Case()
{
    return {{S("TextNo"), S("1")},     {S("Text適用"), S("C1柱脚")}, {S("TextDx"), S("400")},  {S("TextDy"), S("200")},
            {S("TextTw"), S("8")},     {S("TextTf"), S("13")},       {S("Textr"), S("13")},    {S("TextBx"), S("500")},
            {S("TextBy"), S("450")},   {S("Textt"), S("25")},        {S("Textdtx"), S("180")}, {S("Textdty"), S("150")},
            {S("Textφ"), S("24")},     {S("TextABLb"), S("500")},    {S("Textntx"), S("2")},   {S("Textnty"), S("2")},
            {S("TextABYe0"), S("210")}};
}

PanelTextMap Pages12Case()
{
    return {{S("TextNL"), S("100")},   {S("TextNEx"), S("20")},    {S("TextMpx"), S("50")},   {S("TextQdx"), S("30")},
            {S("TextRibt"), S("9")},   {S("TextRibb"), S("80")},   {S("TextRibh"), S("150")}, {S("TextRibS"), S("6")},
            {S("TextABF"), S(" 240")}, {S("TextABYe"), S(" 210")}, {S("TextBPF"), S(" 240")}, {S("TextcF"), S(" 21")}};
}

QString NotEntered(const char* caption)
{
    const QString c = S(caption);
    return c + S("が入力されていません\r\n\r\n") + c + S("は必ず入力してください");
}

QString Invalid(const char* caption) { return S(caption) + S("の値が不正です"); }

struct Page0Case_ {
    int ptn;
    const char* box;
    const char* typed;  // nullptr: the box is emptied
    QString message;    // empty: the case passes
};

TEST(Page0Validation, MessagesInOrderWithCaptionsByPattern)
{
    const Page0Case_ cases[] = {
        {1, "TextNo", nullptr, NotEntered("[データNo]")},
        {1, "TextNo", "0", Invalid("[データNo]")},
        {1, "TextNo", "-3", Invalid("[データNo]")},
        {1, "Text適用", nullptr, NotEntered("[適用]")},
        {1, "Text適用", "　 ", NotEntered("[適用]")},
        {1, "TextDx", nullptr, NotEntered("柱サイズ[H(=Dx)]")},
        {7, "TextDx", "0", NotEntered("柱サイズ[Dx]")},
        {11, "TextDx", nullptr, NotEntered("柱サイズ[Dx]")},
        {10, "TextDx", "-5", Invalid("柱直径[φ]")},
        {1, "TextDy", "-1", Invalid("柱サイズ[B(=Dy)]")},
        {7, "TextDy", "0", NotEntered("柱サイズ[Dy]")},
        {10, "TextDy", "0", NotEntered("厚[t]")},
        {1, "TextTw", "0", NotEntered("ウエブ厚[tw]")},
        {5, "TextTw", "-2", Invalid("厚[t]")},
        {2, "TextTf", nullptr, NotEntered("フランジ厚[tf]")},
        {7, "TextTf", nullptr, QString()},
        {1, "Textr", "-1", Invalid("[r]")},
        {1, "Textr", nullptr, QString()},
        {1, "TextBx", nullptr, NotEntered("ベースプレートサイズ[Bx]")},
        {10, "TextBx", "0", NotEntered("ベースプレート直径[BPLφ]")},
        {9, "TextBy", "-1", Invalid("ベースプレートサイズ[By]")},
        {10, "TextBy", "0", NotEntered("柱面からアンカーボルトの中心までの距離[BPLa]")},
        {1, "Textt", nullptr, NotEntered("ベースプレート厚[t]")},
        {10, "Textt", nullptr, NotEntered("ベースプレート厚[BPLt]")},
        {1, "Textdtx", nullptr, NotEntered("アンカーボルト位置[dt]")},
        {11, "Textdtx", "-1", Invalid("アンカーボルト位置[dtx]")},
        {11, "Textdty", nullptr, NotEntered("アンカーボルト位置[dty]")},
        {1, "Textdty", nullptr, QString()},
        {1, "Textφ", "0", NotEntered("アンカーボルト径[φ]")},
        {1, "TextABLb", nullptr, NotEntered("アンカーボルト長さ[lb]")},
        {1, "TextABYe0", nullptr, NotEntered("アンカーボルトのヤング係数[E]")},
        {1, "TextABYe0", "-210", Invalid("アンカーボルトのヤング係数[E]")},
    };
    for (const Page0Case_& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.ptn << " " << c.box << " = "
                                        << (c.typed ? c.typed : "(empty)"));
        PanelTextMap boxes = Page0Case();
        if (c.ptn == 10)
            boxes.SetText(S("Textntx"), S("8"));
        boxes.SetText(S(c.box), c.typed ? S(c.typed) : QString());
        const auto failure = ValidatePage0(boxes, c.ptn, 0);
        if (c.message.isEmpty()) {
            EXPECT_FALSE(failure) << (failure ? failure->Text.toStdString() : "");
        } else {
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->Text, c.message);
            EXPECT_EQ(failure->Box, S(c.box));
        }
    }
}

TEST(Page0Validation, FillsBoxesOnTheWay)
{
    {
        SCOPED_TRACE("pattern 10: unused boxes become 0, no message");
        PanelTextMap boxes = Page0Case();
        boxes.SetText(S("Textntx"), S("8"));
        for (const char* box : {"TextTw", "TextTf", "Textr", "Textdtx", "Textdty"})
            boxes.SetText(S(box), QString());
        ASSERT_FALSE(ValidatePage0(boxes, 10, 0));
        for (const char* box : {"TextTw", "TextTf", "Textr", "Textdtx", "Textdty"})
            EXPECT_EQ(boxes.Text(S(box)), S("0")) << box;
        EXPECT_EQ(boxes.Text(S("Textnty")), S("8"));
    }
    {
        SCOPED_TRACE("pattern 11: Dy follows Dx, dcy = dcx");
        PanelTextMap boxes = Page0Case();
        boxes.SetText(S("TextDx"), S("605"));
        ASSERT_FALSE(ValidatePage0(boxes, 11, 0));
        EXPECT_EQ(boxes.Text(S("TextDy")), S("605"));
        EXPECT_EQ(boxes.Text(S("Textdcx")), S("302.5"));
        EXPECT_EQ(boxes.Text(S("Textdcy")), S("302.5"));
    }
    {
        SCOPED_TRACE("empty Dy and By take Dx and Bx; mirrors filled");
        PanelTextMap boxes = Page0Case();
        boxes.SetText(S("TextDy"), QString());
        boxes.SetText(S("TextBy"), QString());
        boxes.SetText(S("TextDx"), S("600"));
        ASSERT_FALSE(ValidatePage0(boxes, 7, 0));
        EXPECT_EQ(boxes.Text(S("TextDy")), S("600"));
        EXPECT_EQ(boxes.Text(S("TextBy")), S("500"));
        EXPECT_EQ(boxes.Text(S("Textdcx")), S("300"));
        EXPECT_EQ(boxes.Text(S("TextNo2")), S("1"));
        EXPECT_EQ(boxes.Text(S("Text適用2")), S("C1柱脚"));
        EXPECT_EQ(boxes.Text(S("Textdty")), S("0"));
    }
    {
        SCOPED_TRACE("a failure keeps what was filled before it");
        PanelTextMap boxes = Page0Case();
        boxes.SetText(S("TextDy"), QString());
        boxes.SetText(S("Textt"), QString());
        ASSERT_TRUE(ValidatePage0(boxes, 1, 0));
        EXPECT_EQ(boxes.Text(S("TextDy")), S("400"));
        EXPECT_EQ(boxes.Text(S("Textdcx")), S("200"));
    }
}

TEST(Page0Validation, RoundColumnNeverTakesDiameterForThicknessOrBoltDistance)
{
    PanelTextMap boxes = Page0Case();
    boxes.SetText(S("Textntx"), S("8"));
    boxes.SetText(S("TextDy"), QString());
    auto failure = ValidatePage0(boxes, 10, 0);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Text, NotEntered("厚[t]"));
    EXPECT_EQ(boxes.Text(S("TextDy")), QString());

    boxes = Page0Case();
    boxes.SetText(S("Textntx"), S("8"));
    boxes.SetText(S("TextBy"), QString());
    failure = ValidatePage0(boxes, 10, 0);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Text, NotEntered("柱面からアンカーボルトの中心までの距離[BPLa]"));
}

TEST(Page0Validation, CaseNumberBoundedByTheNextFreeRow)
{
    const struct {
        const char* no;
        int caseCount;
        QString message;
    } cases[] = {
        {"6", 5, QString()},
        {"3", 5, QString()},
        {"7", 5, Invalid("[データNo]") + S("\r\n\r\n[データNo]は1から6までの値を入力してください")},
        {"99999999", 0, Invalid("[データNo]") + S("\r\n\r\n[データNo]は1から1までの値を入力してください")},
        {"1.9", 1, Invalid("[データNo]") + S("\r\n\r\n[データNo]は整数で入力してください")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.no);
        PanelTextMap boxes = Page0Case();
        boxes.SetText(S("TextNo"), S(c.no));
        const auto failure = ValidatePage0(boxes, 1, c.caseCount);
        EXPECT_EQ(failure ? failure->Text : QString(), c.message);
    }
    EXPECT_EQ(CommitRowOf(S("1.9")), 1);
}

TEST(Page0Validation, BoltCountsNeverZero)
{
    const struct {
        int ptn;
        const char* count;
        QString message;
    } cases[] = {
        {1, "0", QString()},  // locked on an H column: the pattern's own count, 2, is taken
        {5, "1", QString()},
        {10, "0", NotEntered("アンカーボルト本数[n]")},
        {10, "", NotEntered("アンカーボルト本数[n]")},
        {10, "2", Invalid("アンカーボルト本数[n]") + S("\r\n\r\nアンカーボルト本数[n]は3本以上を入力してください")},
        {10, "-8", Invalid("アンカーボルト本数[n]") + S("\r\n\r\nアンカーボルト本数[n]は3本以上を入力してください")},
        {10, "3", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ptn << " " << c.count);
        PanelTextMap boxes = Page0Case();
        boxes.SetText(S("Textntx"), S(c.count));
        const auto failure = ValidatePage0(boxes, c.ptn, 0);
        EXPECT_EQ(failure ? failure->Text : QString(), c.message);
    }
}

TEST(Pages12Validation, MessagesFieldNumbersAndFilledBoxes)
{
    const struct {
        const char* box;
        const char* typed;
        bool ribs;
        QString message;
        int field;
    } cases[] = {
        {"TextNL", "0", true, NotEntered("長期軸力[NL]"), 1},
        {"TextMpx", nullptr, true, NotEntered("短期モーメント[Mp]"), 4},
        {"TextQdx", "0", true, NotEntered("短期せん断力[Qd]"), 6},
        {"TextRibt", "-1", true, NotEntered("リブプレート厚[t]"), 1},
        {"TextRibb", nullptr, true, NotEntered("リブプレート幅[b]"), 2},
        {"TextRibh", "0", true, NotEntered("リブプレート高さ[h]"), 3},
        {"TextRibS", nullptr, true, NotEntered("すみ肉サイズ[S]"), 4},
        {"TextRibS", nullptr, false, QString(), 0},
        {"TextABF", nullptr, true, NotEntered("アンカーボルトの[Ft]"), 1},
        {"TextABYe", "0", true, NotEntered("アンカーボルトのヤング係数[E]"), 2},
        {"TextBPF", nullptr, true, NotEntered("ベースプレートの[Ft]"), 3},
        {"TextcF", "-1", true, QString(), 0},
        {"TextcF", "0", true, NotEntered("基礎のコンクリート[cF]"), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " = " << (c.typed ? c.typed : "(empty)"));
        PanelTextMap boxes = Pages12Case();
        boxes.SetText(S(c.box), c.typed ? S(c.typed) : QString());
        const auto failure = ValidatePages12(boxes, 1, c.ribs);
        EXPECT_EQ(failure ? failure->Text : QString(), c.message);
        EXPECT_EQ(failure ? failure->FieldNumber : 0, c.field);
    }

    PanelTextMap boxes = Pages12Case();
    boxes.SetText(S("TextNEx"), QString());
    ASSERT_FALSE(ValidatePages12(boxes, 1, false));
    EXPECT_EQ(boxes.Text(S("TextNEx")), S("0"));
    EXPECT_EQ(boxes.Text(S("TextABYe")), S("210"));
    for (const char* box : {"TextRibt", "TextRibb", "TextRibh", "TextRibS"})
        EXPECT_EQ(boxes.Text(S(box)), QString()) << box;

    boxes = Pages12Case();
    boxes.SetText(S("TextRibt"), QString());
    EXPECT_FALSE(ValidatePages12(boxes, 10, true)) << "the round column has no ribs to check";
    EXPECT_EQ(boxes.Text(S("TextRibb")), S("80"));
}

}  // namespace
}  // namespace quorvel
