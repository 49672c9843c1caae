/*
 * Checks the conversions between recorded drawing attributes and canvas or device ones. Recorded
 * pens, brushes and fonts go through ToCanvasPen, ToCanvasBrush and ToDeviceFont, and
 * FromDeviceFont, FromCanvasPen and FromCanvasBrush turn device values back into recorded ones.
 * The cases are table-driven, with a trace of each input.
 */
#include "pages/RLMetaVCL.h"

#include <QFontInfo>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

using platform::BrushStyle;
using platform::PenMode;
using platform::PenStyle;

TEST(DeviceAttributes, PenWidthScalesOnlyFromTwoOnAndNeverVanishes)
{
    struct Case {
        int width;
        double fx;
        int expected;
    };
    // Widths 0 and 1 stay as they are; other widths are multiplied by fx, truncated, and kept at
    // least 1: 3 * 0.3 = 0.9 gives 1, 3 * 1.9 = 5.7 gives 5, 10 * 0.25 = 2.5 gives 2.
    const Case cases[] = {
        {0, 4.0, 0}, {1, 4.0, 1}, {1, 0.1, 1}, {3, 0.3, 1}, {2, 0.2, 1},
        {3, 2.0, 6}, {3, 1.9, 5},  // truncated, not rounded
        {10, 0.25, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.fx);
        EXPECT_EQ(ToCanvasPen(TRLMetaPen{{}, mpmCopy, mpsSolid, c.width}, c.fx).width, c.expected);
    }
}

TEST(DeviceAttributes, CodesOutOfRangeFallBack)
{
    // Raw integers are cast to the enums, so codes outside the named values reach the converter.
    const auto pen = [](int mode, int style) {
        return ToCanvasPen(TRLMetaPen{{1, 2, 3}, TRLMetaPenMode(mode), TRLMetaPenStyle(style), 1}, 1.0);
    };
    EXPECT_EQ(pen(15, 2).mode, PenMode::Xor);
    EXPECT_EQ(pen(15, 2).style, PenStyle::Dash);
    // Mode codes 0 and 17 end in Copy, style code 8 ends in Solid, and brush codes 9 and 0 end in
    // Solid.
    EXPECT_EQ(pen(0, 0).mode, PenMode::Copy);
    EXPECT_EQ(pen(17, 8).mode, PenMode::Copy);
    EXPECT_EQ(pen(17, 8).style, PenStyle::Solid);
    EXPECT_EQ(pen(1, 0).style, PenStyle::Solid);
    EXPECT_EQ(pen(1, 7).style, PenStyle::InsideFrame);
    EXPECT_EQ(pen(1, 1).color, QColor(1, 2, 3));
    EXPECT_EQ(ToCanvasBrush(TRLMetaBrush{{}, TRLMetaBrushStyle(9)}).style, BrushStyle::Solid);
    EXPECT_EQ(ToCanvasBrush(TRLMetaBrush{{}, TRLMetaBrushStyle(0)}).style, BrushStyle::Solid);
    EXPECT_EQ(ToCanvasBrush(TRLMetaBrush{{}, mbsDiagCross}).style, BrushStyle::DiagonalCross);
}

TEST(DeviceAttributes, FontSizeFollowsScaleAndBothResolutions)
{
    struct Case {
        int size;
        int recordedPpi;
        double fy;
        int devicePpi;
        int pixels;  // on the device
    };
    // Points are size * fy * recordedPpi / devicePpi, rounded half to even, and are then turned
    // into pixels at devicePpi: 8 * 3.125 * 96 / 300 = 8 points, and 8 * 300 / 72 = 33.3 gives 33.
    const Case cases[] = {
        {8, 96, 1.0, 96, 11},      // round(8 * 96 / 72) = 10.67
        {8, 0, 1.0, 0, 11},        // zeros stand for 96
        {8, 96, 0.5, 96, 5},       // 4 points
        {8, 96, 3.125, 300, 33},   // a 300-dpi printer: still 8 points
        {8, 72, 1.0, 96, 8},       // round(8 * 72 / 96) = 6 points = 8 pixels
        {7, 96, 1.5, 96, 13},      // round(10.5) = 10 points, halves to even
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " pt at " << c.fy);
        TRLMetaFont font;
        font.size = c.size;
        font.pixelsPerInch = c.recordedPpi;
        // Bold and underline are set and italic is not, so each style bit is checked on its own.
        font.style = mfsBold | mfsUnderline;
        const QFont device = ToDeviceFont(font, u"Arial"_s, c.fy, c.devicePpi);
        EXPECT_EQ(device.pixelSize(), c.pixels);
        EXPECT_TRUE(device.bold());
        EXPECT_TRUE(device.underline());
        EXPECT_FALSE(device.italic());
        // The face asked for as Arial must resolve to Liberation Sans on the device.
        EXPECT_EQ(QFontInfo(device).family(), u"Liberation Sans"_s);
    }
}

TEST(DeviceAttributes, DeviceAttributesBecomeRecordedOnes)
{
    TRLGraphicSurface surface;
    // Verdana is interned first, so the Arial name added by FromDeviceFont takes index 1.
    surface.internFontName(u"Verdana"_s);
    QFont font(u"arial"_s);
    font.setPixelSize(11);
    font.setItalic(true);
    const TRLMetaFont meta = FromDeviceFont(font, QColor(10, 20, 30), surface);
    // 11 pixels at 96 pixels per inch is 11 * 72 / 96 = 8.25, which gives 8 points; height records
    // the pixel size negated.
    EXPECT_EQ(meta.size, 8);
    EXPECT_EQ(meta.height, -11);
    EXPECT_EQ(meta.pixelsPerInch, 96);
    EXPECT_EQ(meta.style, mfsItalic);
    EXPECT_EQ(meta.color, (TRLMetaColor{10, 20, 30}));
    EXPECT_EQ(meta.nameIndex, 1);
    EXPECT_EQ(surface.fontNames().size(), 2);
    EXPECT_EQ(FromDeviceFont(font, Qt::black, surface).nameIndex, 1);  // interned once

    // Pen and brush fields carry over one for one into their recorded counterparts.
    const platform::CanvasPen pen{QColor(1, 2, 3), PenMode::NotXor, PenStyle::DashDot, 4};
    EXPECT_EQ(FromCanvasPen(pen), (TRLMetaPen{{1, 2, 3}, mpmNotXor, mpsDashDot, 4}));
    EXPECT_EQ(FromCanvasBrush({QColor(Qt::white), BrushStyle::Clear}), (TRLMetaBrush{{255, 255, 255}, mbsClear}));
}

}  // namespace
}  // namespace rl::test
