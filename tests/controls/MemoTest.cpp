/*
 * Tests for line breaking and for the data-bound memo. breakAll drives a line breaker over a whole
 * string and collects each line's text and whether it ended by wrapping; widthOf sums the widths
 * of single characters, matching how the breaker measures words. The memo fixture binds the OBS
 * field with an 8-point Verdana font. Its tests cover justification, alignment, cutting lines at
 * the box, auto-size growing an expanding report, the text that prints and the no-wrap mode.
 */
#include "ControlsFixture.h"
#include "MemoryDataSet.h"

#include "engine/RLBorders.h"
#include "engine/controls/RLDBMemo.h"
#include "engine/controls/RLLineBreaker.h"
#include "platform/RLFontService.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::objectsOf;

const QFont& verdana()
{
    // The font is static, so it is built once and shared by every helper.
    static const QFont font = platform::platformFont({u"Verdana"_s, 8, 0, 96});
    return font;
}

int widthOf(const QString& text)
{
    // Words are measured a character at a time.
    int width = 0;
    for (const QChar c : text)
        width += platform::textWidth(verdana(), QString(c));
    return width;
}

struct Lines {
    QStringList texts;
    QList<bool> wrapped;
};

Lines breakAll(const QString& text, int maxWidth)
{
    TRLLineBreaker breaker(verdana());
    Lines lines;
    qsizetype position = 0;
    // NextLine advances position itself, so the loop ends once the whole string is consumed.
    while (position < text.size()) {
        const TRLTextLine line = breaker.NextLine(text, position, maxWidth);
        lines.texts << line.text;
        lines.wrapped << line.wrapped;
    }
    return lines;
}

TEST(LineBreaking, WordsThatDoNotFitStartTheNextLine)
{
    const int twoWords = widthOf(u"one two"_s);
    // The limit fits "one two" plus 2 pixels. The first line keeps its trailing blank and is
    // marked wrapped; the last line is not.
    const Lines lines = breakAll(u"one two three"_s, twoWords + 2);
    EXPECT_EQ(lines.texts, (QStringList{u"one two "_s, u"three"_s}));
    EXPECT_EQ(lines.wrapped, (QList<bool>{true, false}));
}

TEST(LineBreaking, AWordWiderThanTheLineStaysWhole)
{
    // A word wider than the limit gets a line to itself. Both blanks before the next word are
    // dropped at the break.
    EXPECT_EQ(breakAll(u"extraordinarily"_s, 10).texts, QStringList{u"extraordinarily"_s});
    const Lines lines = breakAll(u"extraordinarily  long"_s, 10);
    EXPECT_EQ(lines.texts, (QStringList{u"extraordinarily"_s, u"long"_s}));
    EXPECT_EQ(lines.wrapped, (QList<bool>{true, false}));
}

TEST(LineBreaking, OnlyACarriageReturnEndsALine)
{
    // \r ends a line and a \n right after it is absorbed, a lone \n stays in the text, and two
    // \r\n pairs give an empty line.
    EXPECT_EQ(breakAll(u"a\r\nb\rc\r\n"_s, 1000).texts, (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(breakAll(u"a\nb"_s, 1000).texts, QStringList{u"a\nb"_s});
    EXPECT_EQ(breakAll(u"a\r\n\r\nb"_s, 1000).texts, (QStringList{u"a"_s, u""_s, u"b"_s}));
}

TEST(LineBreaking, TabsCountEightBlanks)
{
    const int blank = platform::textWidth(verdana(), u" "_s);
    // One pixel short of "ab", a tab counted as 8 blanks, and "c", so "c" moves to the next line
    // while the tab stays on the first.
    const int maxWidth = widthOf(u"ab"_s) + 8 * blank + widthOf(u"c"_s) - 1;
    EXPECT_EQ(breakAll(u"ab\tc"_s, maxWidth).texts, (QStringList{u"ab\t"_s, u"c"_s}));
    EXPECT_EQ(breakAll(u"ab\tc"_s, maxWidth + 1).texts, QStringList{u"ab\tc"_s});
}

class MemoTest : public test::ControlsTest {
protected:
    MemoTest() : table({u"OBS"_s})
    {
        source.setDataSet(&table);
        TRLSurfaceFont font;
        font.name = u"Verdana"_s;
        font.meta.size = 8;
        memo.SetParentControl(&report);
        memo.SetFont(font);
        memo.SetDataSource(&source);
        memo.SetDataField(u"OBS"_s);
    }
    // The first value of the triple is the text the memo prints (see
    // PrintsThePlainTextOfTheField).
    void setText(const QString& text) { table.rows = {{{text, u"display"_s, {}}}}; }
    int lineHeight() const { return platform::textHeight(verdana(), u"A"_s); }

    test::MemoryDataSet table;
    platform::TDataSource source;
    TRLDBMemo memo{&report};
};

TEST_F(MemoTest, CreatedAsAnAutoSizedSiteExpander)
{
    TRLDBMemo fresh;
    EXPECT_EQ(fresh.Width(), 185);
    EXPECT_EQ(fresh.Height(), 89);
    EXPECT_TRUE(fresh.AutoSize());
    EXPECT_TRUE(fresh.WordWrap());
    // A new memo is a site expander with auto-size and word wrap on.
    EXPECT_EQ(fresh.Behavior(), TRLControlBehavior(beSiteExpander));
}

TEST_F(MemoTest, JustifiedMemoSpreadsOnlyTheLinesThatWrapped)
{
    setText(u"one two three"_s);
    memo.SetAlignment(taJustify);
    memo.SetAutoSize(false);
    // The width fits "one two" plus 2, so "three" wraps.
    memo.SetBounds(4, 6, widthOf(u"one two"_s) + 2, 100);
    print(memo);
    const auto texts = objectsOf<TRLTextObject>(report.surface);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text(), u"one two "_s);
    EXPECT_EQ(texts[0]->alignment(), mtaJustify);
    EXPECT_EQ(texts[1]->text(), u"three"_s);
    // Only the wrapped line is justified; the last line falls back to left alignment.
    EXPECT_EQ(texts[1]->alignment(), mtaLeft);
    const int h = lineHeight();
    // Each line is recorded as a strip one line tall across the memo's full width.
    EXPECT_EQ(texts[0]->bounds(), (TRect{4, 6, memo.BoundsRect().right, 6 + h}));
    EXPECT_EQ(texts[1]->bounds(), (TRect{4, 6 + h, memo.BoundsRect().right, 6 + 2 * h}));
    EXPECT_EQ(texts[1]->origin(), QPoint(4, 6 + h));
    EXPECT_EQ(texts[0]->flags(), tfAutoSize | tfKeepWhole);
    EXPECT_EQ(texts[0]->layout(), mtlTop);
}

TEST_F(MemoTest, RightAndCentredLinesArePlacedByTheirWidth)
{
    setText(u"abc"_s);
    memo.SetAutoSize(false);
    memo.SetBounds(10, 0, 100, 40);
    const int w = platform::textWidth(verdana(), u"abc"_s);
    memo.SetAlignment(taRightJustify);
    print(memo);
    memo.SetAlignment(taCenter);
    print(memo);
    const auto texts = objectsOf<TRLTextObject>(report.surface);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->origin().x(), 110 - w);
    EXPECT_EQ(texts[1]->origin().x(), (10 + 110 - w) / 2);
}

TEST_F(MemoTest, LinesStopBelowTheBoxAndTheLastIsCutToIt)
{
    setText(u"1\r2\r3\r4\r5"_s);
    memo.SetAutoSize(false);
    const int h = lineHeight();
    // The box is 2h + 1 high, so the third line starts at 2h, still inside it. That line is
    // recorded but cut to the box, and the lines after it are dropped.
    memo.SetBounds(0, 0, 100, 2 * h + 1);
    print(memo);
    const auto texts = objectsOf<TRLTextObject>(report.surface);
    ASSERT_EQ(texts.size(), 3u);  // the row that passes the box is the last
    EXPECT_EQ(texts[2]->bounds().bottom, 2 * h + 1);
}

TEST_F(MemoTest, AutoSizeFollowsTheLinesAndGrowsAnExpandingSite)
{
    // autoExpand lets the memo's growth make the report taller.
    report.autoExpand = true;
    const int h = lineHeight();
    setText(u"a\rb\rc"_s);
    print(memo);
    // Auto-size keeps the width at 185 and sets the height from the number of lines.
    EXPECT_EQ(memo.Width(), 185);
    EXPECT_EQ(memo.Height(), 3 * h);
    const int reportHeight = report.Height();

    setText(u"a\rb\rc\rd\re"_s);
    print(memo);
    EXPECT_EQ(memo.Height(), 5 * h);
    // Two more lines grow the memo by 2h, and the report grows by the same amount.
    EXPECT_EQ(report.Height(), reportHeight + 2 * h);

    setText({});  // no lines: the height of one blank
    print(memo);
    EXPECT_EQ(memo.Height(), platform::textHeight(verdana(), u" "_s));

    memo.Borders()->SetSides(sdAll);
    memo.Borders()->SetWidth(2);
    setText(u"a"_s);
    print(memo);
    // The borders add 3 pixels on each side to the height, and the width stays 185.
    EXPECT_EQ(memo.Height(), h + 2 * 3);
    EXPECT_EQ(memo.Width(), 185);
}

TEST_F(MemoTest, PrintsThePlainTextOfTheField)
{
    table.rows = {{{u"plain"_s, u"shown"_s, {}}}};
    print(memo);
    EXPECT_EQ(memo.Caption(), u"plain"_s);
    // Past the last row the caption is empty.
    table.setPosition(1);
    print(memo);
    EXPECT_EQ(memo.Caption(), u""_s);
}

TEST_F(MemoTest, WithoutWordWrapLinesBreakOnlyAtCarriageReturns)
{
    setText(u"one two three\rfour"_s);
    memo.SetAutoSize(false);
    memo.SetWordWrap(false);
    memo.SetBounds(0, 0, 20, 100);
    memo.SetAlignment(taRightJustify);
    print(memo);
    const auto texts = objectsOf<TRLTextObject>(report.surface);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text(), u"one two three"_s);
    // The line keeps to the memo's box.
    EXPECT_EQ(texts[0]->bounds().right, 20);
    // The line is wider than the 20-pixel box, so a right-aligned origin of 20 minus the text
    // width lies left of the box.
    EXPECT_EQ(texts[0]->origin().x(), 20 - platform::textWidth(verdana(), u"one two three"_s));
}

}  // namespace
}  // namespace rl
