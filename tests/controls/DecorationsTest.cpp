/*
 * Tests for the decorations a site draws: gradient strips, the order in which a site records
 * gradient, fill, picture and borders, and the placement and tiling of a background picture. The
 * gradient and background objects are rendered straight onto bare surfaces, with no report
 * involved. The fills helper pairs each recorded fill with its colour in recording order, so whole
 * gradients can be compared at once. recordedBitmap decodes the single recorded image, so tiling
 * can be checked pixel by pixel.
 */
#include "ControlsFixture.h"

#include "engine/RLBorders.h"
#include "engine/RLDecorations.h"
#include "engine/controls/RLBackground.h"
#include "engine/controls/RLDegradeEffect.h"
#include "pages/RLImageObject.h"
#include "pages/RLShapeObjects.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::objectsOf;

// Collects each fill's bounds together with its brush colour, keeping the order in which they were
// recorded.
std::vector<std::pair<TRect, TRLMetaColor>> fills(const TRLGraphicSurface& surface)
{
    std::vector<std::pair<TRect, TRLMetaColor>> result;
    for (const TRLFillRectObject* fill : objectsOf<TRLFillRectObject>(surface))
        result.emplace_back(fill->bounds(), fill->brush().color);
    return result;
}

TEST(Gradient, StripsOfGranularityTheLastCutAtTheEdge)
{
    TRLGraphicSurface surface;
    TRLDegradeEffect gradient;
    gradient.SetDirection(ddVertical);
    gradient.SetGranularity(4);
    // The box is 10 high and the granularity is 4, so the strips are 4, 4 and a last one cut to 2.
    // There are three strips, so the colour falls by 255 / 3 = 85 per strip, starting at white.
    gradient.Render(surface, {5, 20, 50, 30}, Qt::white);
    const std::vector<std::pair<TRect, TRLMetaColor>> expected{
        {{5, 20, 50, 24}, {255, 255, 255}},
        {{5, 24, 50, 28}, {170, 170, 170}},
        {{5, 28, 50, 30}, {85, 85, 85}},  // never quite the opposite colour
    };
    EXPECT_EQ(fills(surface), expected);

    TRLGraphicSurface across;
    gradient.SetDirection(ddHorizontal);
    gradient.SetOppositeColor(QColor(0, 0, 255));
    gradient.SetGranularity(5);
    // The box is 10 wide and the granularity is 5, so there are two strips, and the per-channel
    // step is 255 / 2 = 127.5, rounded.
    gradient.Render(across, {0, 0, 10, 3}, QColor(255, 0, 0));
    const std::vector<std::pair<TRect, TRLMetaColor>> twoStrips{
        {{0, 0, 5, 3}, {255, 0, 0}},
        {{5, 0, 10, 3}, {127, 0, 128}},  // 255 + 0 - round(127.5) and round(127.5)
    };
    EXPECT_EQ(fills(across), twoStrips);
}

TEST(Gradient, GranularityBelowOneIsRefused)
{
    TRLDegradeEffect gradient;
    gradient.SetGranularity(3);
    // A granularity of 0 is ignored, so the 3 set before it stays.
    gradient.SetGranularity(0);
    EXPECT_EQ(gradient.Granularity(), 3);
}

TEST(SiteDecorations, GradientOnlyWhenItsColourDiffersThenFillThenPictureThenBorders)
{
    TRLDegradeEffect gradient;
    gradient.SetDirection(ddVertical);
    gradient.SetOppositeColor(Qt::white);
    TRLBorders borders;
    borders.SetSides(sdAll);
    // The site is white and transparent, with the gradient, a null in the slot between the
    // gradient and the borders, and the borders.
    TRLSiteDecorations site{Qt::white, true, &gradient, nullptr, &borders};
    const TRect rect{0, 0, 100, 20};

    TRLGraphicSurface transparent;
    // The gradient's opposite colour equals the site's white, so no gradient is drawn, and
    // transparency removes the fill. Only the four border sides are left.
    RenderSiteDecorations(transparent, rect, site, pqFullFeature);
    EXPECT_TRUE(fills(transparent).empty());
    EXPECT_EQ(objectsOf<TRLRectangleObject>(transparent).size(), 4u);

    TRLGraphicSurface opaque;
    site.transparent = false;
    // When opaque, a single fill covers the whole rectangle.
    RenderSiteDecorations(opaque, rect, site, pqFullFeature);
    ASSERT_EQ(fills(opaque).size(), 1u);
    EXPECT_EQ(fills(opaque)[0].first, rect);

    TRLGraphicSurface graded;
    site.transparent = true;
    gradient.SetOppositeColor(Qt::black);
    // With black as the opposite colour the gradient is drawn, giving one strip per row of the
    // 20-high box. pqFixedOnly leaves the borders out.
    RenderSiteDecorations(graded, rect, site, pqFixedOnly);
    EXPECT_EQ(fills(graded).size(), 20u);
    EXPECT_EQ(objectsOf<TRLRectangleObject>(graded).size(), 0u);  // no fixed sides
}

platform::Picture solidPicture(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return {platform::Picture::Kind::Bitmap, image};
}

TEST(Background, AlignedBoxesTakeThePictureSizeUnlessStretched)
{
    TRLBackground background;
    background.SetPicture(solidPicture(10, 8, Qt::red));
    // Setting a picture while AutoSize is on gives the control the picture's width.
    EXPECT_EQ(background.Width(), 10);  // AutoSize
    background.SetWidth(30);
    background.SetHeight(20);
    const TRect rect{0, 0, 100, 60};
    // Expected boxes for a 30 x 20 background inside a 100 x 60 area, one for each alignment.
    const std::pair<TRLControlAlign, TRect> stretched[] = {
        {faClient, rect},
        {faNone, {0, 0, 30, 20}},
        {faLeft, {0, 0, 30, 60}},
        {faTop, {0, 0, 100, 20}},
        {faRightMost, {70, 0, 100, 60}},
        {faBottom, {0, 40, 100, 60}},
        {faRightTop, {70, 0, 100, 20}},
        {faLeftBottom, {0, 40, 30, 60}},
        {faRightBottom, {70, 40, 100, 60}},
        {faCenter, {35, 20, 65, 40}},
        {faClientLeft, {0, 20, 30, 40}},
        {faTopOnly, {35, 0, 65, 20}},
        {faCenterRight, {70, 20, 100, 40}},
        {faBottomOnly, {35, 40, 65, 60}},
        {faHeight, {35, 0, 65, 60}},
        {faWidth, {0, 20, 100, 40}},
    };
    background.SetStretch(true);
    // With Stretch on, the picture fills the whole aligned box.
    for (const auto& [align, box] : stretched) {
        TRLGraphicSurface surface;
        background.SetAlign(align);
        background.Render(surface, rect);
        const auto images = objectsOf<TRLImageObject>(surface);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0]->bounds(), box) << align;
    }
    background.SetStretch(false);
    background.SetAlign(faRightBottom);
    TRLGraphicSurface ownSize;
    background.Render(ownSize, rect);
    // Without Stretch, the picture keeps its own 10 x 8 size, starting at the top-left of the
    // bottom-right box at (70, 40).
    EXPECT_EQ(objectsOf<TRLImageObject>(ownSize)[0]->bounds(), (TRect{70, 40, 80, 48}));

    background.SetArrange(baCenter);  // placed by Width and Height, at its own size
    TRLGraphicSurface centred;
    background.Render(centred, rect);
    // The box is centred at ((100 - 30) / 2, (60 - 20) / 2) = (35, 20), and the picture is drawn
    // there at 10 x 8.
    EXPECT_EQ(objectsOf<TRLImageObject>(centred)[0]->bounds(), (TRect{35, 20, 45, 28}));

    TRLGraphicSurface empty;
    background.SetPicture(std::nullopt);
    background.Render(empty, rect);
    // With no picture, nothing at all is recorded.
    EXPECT_EQ(empty.objectCount(), 0);
}

// Decodes the data of the single recorded image back into an image, and returns a null image if
// decoding fails.
QImage recordedBitmap(const TRLGraphicSurface& surface)
{
    const auto images = objectsOf<TRLImageObject>(surface);
    EXPECT_EQ(images.size(), 1u);
    const auto picture = platform::decodePicture(images.at(0)->data());
    return picture ? picture->image : QImage();
}

TEST(Background, TilesSideBySideOrAsBricks)
{
    TRLBackground background;
    background.SetPicture(solidPicture(2, 2, Qt::red));
    background.SetAutoSize(false);
    background.SetWidth(4);
    background.SetHeight(4);
    // A 2 x 2 picture is tiled in cells of 4 x 4 over a 10 x 8 area.
    const TRect rect{10, 10, 20, 18};
    const QRgb red = qRgb(255, 0, 0);

    background.SetArrange(baSidebySide);
    TRLGraphicSurface side;
    background.Render(side, rect);
    // The tiling is recorded as one image covering the whole area, with a bitmap of the area's
    // size.
    EXPECT_EQ(objectsOf<TRLImageObject>(side)[0]->bounds(), rect);
    QImage bitmap = recordedBitmap(side);
    ASSERT_EQ(bitmap.size(), QSize(10, 8));
    EXPECT_EQ(bitmap.pixel(0, 0), red);
    // Each cell holds the picture at its own 2 x 2 size, so pixel (2, 0) lies in the uncovered
    // part of the first cell.
    EXPECT_NE(bitmap.pixel(2, 0), red);
    EXPECT_EQ(bitmap.pixel(4, 4), red);
    EXPECT_EQ(bitmap.pixel(8, 4), red);

    background.SetArrange(baDistributed);  // odd rows start half a tile left
    TRLGraphicSurface bricks;
    background.Render(bricks, rect);
    bitmap = recordedBitmap(bricks);
    EXPECT_EQ(bitmap.pixel(0, 0), red);
    // On the second row the tiles shift by half a cell, so pixel (0, 4) falls in a gap and pixel
    // (2, 4) is covered.
    EXPECT_NE(bitmap.pixel(0, 4), red);
    EXPECT_EQ(bitmap.pixel(2, 4), red);

    background.SetStretch(true);  // each tile stretched to 4 x 4
    TRLGraphicSurface stretched;
    background.Render(stretched, rect);
    bitmap = recordedBitmap(stretched);
    EXPECT_EQ(bitmap.pixel(3, 0), red);
    EXPECT_EQ(bitmap.pixel(0, 4), red);
}

}  // namespace
}  // namespace rl
