/*
 * Checks the paper table's stored sizes and printer codes, the lookup from millimetre sides back
 * to a paper size, and the conversion from millimetres to page pixels.
 */
#include "engine/RLPaperTable.h"
#include "engine/RLUnits.h"

#include <gtest/gtest.h>

namespace rl {
namespace {

TEST(PaperTable, EntriesKeepTheirSizesAndCodes)
{
    EXPECT_EQ(kPaperSizeCount, 142);
    const TRLPaperInfo& a4 = paperInfo(fpA4);
    EXPECT_DOUBLE_EQ(a4.width, 210);
    EXPECT_DOUBLE_EQ(a4.height, 297);
    EXPECT_EQ(a4.printerCode, 9);
    EXPECT_EQ(paperInfo(fpLetter).printerCode, 1);
    EXPECT_DOUBLE_EQ(paperInfo(fpLetter_Plus).height, 322.33);
    EXPECT_EQ(paperInfo(fpA0).printerCode, 0);
    EXPECT_EQ(paperInfo(fpEng_Imperial).printerCode, 0);
    EXPECT_DOUBLE_EQ(paperInfo(fpEng_Imperial).width, 761);
    // fpCustom has zero sides and fpDefault has -1 entries, so neither describes a real sheet.
    EXPECT_DOUBLE_EQ(paperInfo(fpCustom).width, 0);
    EXPECT_EQ(paperInfo(fpCustom).printerCode, 256);
    EXPECT_DOUBLE_EQ(paperInfo(fpDefault).height, -1);
    EXPECT_EQ(paperInfo(fpDefault).printerCode, -1);
}

struct LookupCase {
    double width;
    double height;
    TRLPaperSize expected;
};

TEST(PaperTable, LookupBySize)
{
    // The cases show the lookup taking the first entry with a nonzero printer code whose summed
    // error is small enough. An error of 0.004 + 0.004 = 0.008 matches, while 0.006 + 0.005 =
    // 0.011 does not. Any negative side gives fpDefault, and no match gives fpCustom.
    const LookupCase cases[] = {
        {210.004, 297.004, fpA4},       // within the tolerance; first of the A4 twins
        {210, 296, fpCustom},           // a millimetre off is no match
        {-1, 297, fpDefault},
        {210, -0.5, fpDefault},
        {215.9, 279.4, fpLetter},       // before fpLetter_Transverse
        {297, 420, fpA3},               // before fpA3_Transverse
        {841, 1189, fpCustom},          // A0 has no printer code
        {0, 0, fpCustom},               // fpCustom itself is never chosen
        {128, 182, fpB6_JIS},
        {296.93, 457.2, fpTabloid_Extra},
        {210.006, 297.005, fpCustom},   // 0.011 in all
    };
    for (const LookupCase& c : cases)
        EXPECT_EQ(paperSizeBySize(c.width, c.height), c.expected) << c.width << " x " << c.height;
}

TEST(Units, MillimetresToPagePixels)
{
    // The expected values agree with mm / 25.4 x 96 rounded to the nearest pixel. For example, 210
    // gives 793.7, so 794, and 10 gives 37.8, so 38. Likewise -1 gives -3.78, so -4: negatives
    // round the same way rather than toward zero.
    EXPECT_EQ(millimetersToPixels(10), 38);
    EXPECT_EQ(millimetersToPixels(210), 794);
    EXPECT_EQ(millimetersToPixels(297), 1123);
    EXPECT_EQ(millimetersToPixels(0), 0);
    EXPECT_EQ(millimetersToPixels(-1), -4);
    EXPECT_EQ(millimetersToPixels(215.9), 816);
    EXPECT_EQ(millimetersToPixels(279.4), 1056);
}

}  // namespace
}  // namespace rl
