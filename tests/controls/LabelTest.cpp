/*
 * Tests for the label control's sizing and placement. The fixture keeps the report idle and gives
 * the label an 8-point Arial font, and widthOf and heightOf measure with the same name and size,
 * so expected sizes come from the same metrics the control uses. The tests cover the default size,
 * auto-size measuring the caption plus one trailing blank, placing fixed-size text by alignment
 * and layout with the codes recorded, edges kept when auto-size changes the width, borders adding
 * to the size, and constraints.
 */
#include "ControlsFixture.h"

#include "engine/RLBorders.h"
#include "engine/controls/RLLabel.h"
#include "pages/RLShapeObjects.h"
#include "platform/RLFontService.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::objectsOf;

TRLSurfaceFont arial8()
{
    TRLSurfaceFont font;
    font.name = u"Arial"_s;
    font.meta.size = 8;
    return font;
}

int widthOf(const QString& text)
{
    return platform::textWidth(platform::platformFont({u"Arial"_s, 8, 0, 96}), text);
}

int heightOf(const QString& text)
{
    return platform::textHeight(platform::platformFont({u"Arial"_s, 8, 0, 96}), text);
}

class LabelTest : public test::ControlsTest {
protected:
    LabelTest()
    {
        // The report is idle, so the captions set in these tests are the stored ones.
        report.state = rsIdle;
        label.setObjectName(u"RLLabel1"_s);
        label.SetParentControl(&report);
        label.SetFont(arial8());
        label.SetBounds(10, 5, 65, 17);
    }
    const TRLTextObject& onlyText() const
    {
        const auto texts = objectsOf<TRLTextObject>(report.surface);
        EXPECT_EQ(texts.size(), 1u);
        return *texts.at(0);
    }
    TRLLabel label{&report};
};

TEST_F(LabelTest, CreatedAutoSizedAt65By17)
{
    TRLLabel fresh;
    EXPECT_EQ(fresh.Width(), 65);
    EXPECT_EQ(fresh.Height(), 17);
    EXPECT_TRUE(fresh.AutoSize());
}

TEST_F(LabelTest, AutoSizeMeasuresTheCaptionWithATrailingBlankAndRecordsItHalfABlankIn)
{
    label.SetCaption(u"Total"_s);
    print(label);
    // Auto-size measures the caption with one blank appended.
    EXPECT_EQ(label.BoundsRect(), (TRect{10, 5, 10 + widthOf(u"Total "_s), 5 + heightOf(u"Total "_s)}));
    const TRLTextObject& text = onlyText();
    EXPECT_EQ(text.text(), u"Total"_s);
    EXPECT_EQ(text.bounds(), label.BoundsRect());
    // The text starts half a blank's width to the right of the left edge.
    EXPECT_EQ(text.origin(), QPoint(10 + widthOf(u" "_s) / 2, 5));
    EXPECT_EQ(text.alignment(), mtaLeft);
    EXPECT_EQ(text.layout(), mtlTop);
    EXPECT_EQ(text.flags(), tfAutoSize | tfKeepWhole);
    EXPECT_EQ(text.brush().style, mbsClear);
    EXPECT_EQ(text.fontName(), u"Arial"_s);
}

TEST_F(LabelTest, FixedSizeTextIsPlacedByAlignmentAndLayoutWithTheirCodes)
{
    struct Case {
        TRLTextAlignment alignment;
        TRLTextLayout layout;
        TRLMetaTextAlignment alignmentCode;
        TRLMetaTextLayout layoutCode;
    };
    const Case cases[] = {
        {taLeftJustify, tlTop, mtaLeft, mtlTop},
        {taRightJustify, tlBottom, mtaRight, mtlBottom},
        {taCenter, tlCenter, mtaCenter, mtlMiddle},
        {taJustify, tlJustify, mtaJustify, mtlTop},
    };
    label.SetAutoSize(false);
    label.SetBounds(10, 5, 100, 40);  // even: centring keeps even sizes
    label.SetCaption(u"Ab"_s);
    // s is the half-blank offset, and w and h measure the caption with its trailing blank.
    const int s = widthOf(u" "_s) / 2;
    const int w = widthOf(u"Ab "_s);
    const int h = heightOf(u"Ab "_s);
    for (const Case& c : cases) {
        report.surface.Clear();
        label.SetAlignment(c.alignment);
        label.SetLayout(c.layout);
        print(label);
        const TRLTextObject& text = onlyText();
        // The expected x: left is the box's left plus s, right is 110 - w plus s, and centre is
        // the midpoint of those two plus s.
        int x = s + 10;
        if (c.alignment == taRightJustify)
            x = s + 110 - w;
        else if (c.alignment == taCenter)
            x = s + (10 + 110 - w) / 2;
        int y = 5;
        // The expected y: top is 5, bottom is 45 - h, and centre is the midpoint. The justify
        // layout is recorded as top.
        if (c.layout == tlBottom)
            y = 45 - h;
        else if (c.layout == tlCenter)
            y = (5 + 45 - h) / 2;
        EXPECT_EQ(text.origin(), QPoint(x, y)) << c.alignment << " " << c.layout;
        EXPECT_EQ(text.alignment(), c.alignmentCode);
        EXPECT_EQ(text.layout(), c.layoutCode);
        // A fixed-size label records only tfKeepWhole, without tfAutoSize.
        EXPECT_EQ(text.flags(), tfKeepWhole);
        EXPECT_EQ(text.bounds(), (TRect{10, 5, 110, 45}));
    }
}

TEST_F(LabelTest, RightAlignedAutoSizeKeepsItsRightEdgeAndCentredItsCentre)
{
    label.SetAlignment(taRightJustify);
    label.SetCaption(u"abc"_s);
    // When right-aligned, a wider caption keeps the right edge where it was.
    const int right = label.BoundsRect().right;
    label.SetCaption(u"abcdefghij"_s);
    EXPECT_EQ(label.BoundsRect().right, right);
    EXPECT_EQ(label.Width(), widthOf(u"abcdefghij "_s));

    TRLLabel centred(&report);
    centred.SetParentControl(&report);
    centred.SetFont(arial8());
    centred.SetAlignment(taCenter);
    centred.SetAutoSize(false);
    centred.SetBounds(100, 0, 200, 17);
    centred.SetAutoSize(true);
    // Switching auto-size on with an empty caption measures a single blank. The width is rounded
    // up to even so that halving (200 - even) keeps the label's centre where it was.
    const int measured = widthOf(u" "_s);  // empty caption
    const int even = measured + measured % 2;
    EXPECT_EQ(centred.Width(), even);
    EXPECT_EQ(centred.Left(), 100 + (200 - even) / 2);
}

TEST_F(LabelTest, DrawnBordersGrowTheAutoSizeAndNarrowTheText)
{
    label.Borders()->SetSides(sdAll);
    label.Borders()->SetWidth(2);
    label.SetCaption(u"Total"_s);
    print(label);
    // Each side with a border of width 2 adds 3 pixels.
    EXPECT_EQ(label.Width(), widthOf(u"Total "_s) + 2 * 3);
    EXPECT_EQ(label.Height(), heightOf(u"Total "_s) + 2 * 3);
    EXPECT_EQ(objectsOf<TRLRectangleObject>(report.surface).size(), 4u);
    const TRLTextObject& text = onlyText();
    // The text rectangle is inset by the border width of 2 only.
    EXPECT_EQ(text.bounds(), (TRect{12, 7, label.BoundsRect().right - 2, label.BoundsRect().bottom - 2}));
    EXPECT_EQ(text.origin(), QPoint(12 + widthOf(u" "_s) / 2, 7));

    // Width 0: nothing drawn and nothing added.
    report.surface.Clear();
    label.Borders()->SetWidth(0);
    print(label);
    EXPECT_EQ(label.Width(), widthOf(u"Total "_s));
    EXPECT_EQ(objectsOf<TRLRectangleObject>(report.surface).size(), 0u);
}

TEST_F(LabelTest, ConstraintsLimitTheAutoSize)
{
    label.SetConstraints({0, 30, 0, 0});
    label.SetCaption(u"a caption much wider than thirty pixels"_s);
    // The second constraint value caps the auto-sized width at 30.
    EXPECT_EQ(label.Width(), 30);
}

}  // namespace
}  // namespace rl
