/*
 * Checks that QWidgets added to a band with AddPlatformControl print as image objects holding a
 * picture of the widget. The pictures helper decodes every image on the first page back into a
 * QImage so that bounds and pixels can be compared. Only a visible widget that still exists
 * prints, once per record, offset by the band's position.
 */
#include "ReportTestSupport.h"

#include "pages/RLImageObject.h"
#include "platform/RLPicture.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

using test::ReportLayout;

struct RecordedPicture {
    TRect bounds;
    QImage image;
};

std::vector<RecordedPicture> pictures(TRLGraphicStorage& store)
{
    std::vector<RecordedPicture> out;
    // Reads only page 0, where both records of the test fit.
    TRLPageLock page = store.GetPage(0);
    for (int i = 0; i < page->objectCount(); ++i) {
        if (page->object(i).typeCode() != otImage)
            continue;
        const auto& image = static_cast<const TRLImageObject&>(page->object(i));
        // A picture that fails to decode is kept as a null QImage, so its bounds still count.
        const std::optional<platform::Picture> picture = platform::decodePicture(image.data());
        out.push_back({image.bounds(), picture ? picture->image : QImage()});
    }
    return out;
}

QWidget* filledWidget(const QRect& geometry, const QColor& colour)
{
    // With autoFillBackground set, the label paints the palette's Window colour behind its text,
    // and the test reads that colour at pixel (1, 1).
    auto* widget = new QLabel(u"x"_s);
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setGeometry(geometry);
    return widget;
}

TEST(PlatformControl, AWidgetOnABandPrintsAsAPictureOfItselfAtItsPosition)
{
    ReportLayout layout;
    TRLBand& band = layout.addBand(btDetail, 40);
    // The QRect is x, y, width and height: 10, 5, 30 x 20.
    std::unique_ptr<QWidget> shown(filledWidget({10, 5, 30, 20}, Qt::red));
    std::unique_ptr<QWidget> hidden(filledWidget({50, 5, 30, 20}, Qt::blue));
    hidden->hide();
    auto gone = std::make_unique<QLabel>();
    band.AddPlatformControl(shown.get());
    band.AddPlatformControl(hidden.get());
    band.AddPlatformControl(gone.get());
    // The label is deleted after being added, and it must not print.
    gone.reset();
    layout.needRecords(2);
    ASSERT_TRUE(layout.report.Prepare());

    const std::vector<RecordedPicture> found = pictures(*layout.report.Pages());
    // Two pictures come from the shown widget, one per record. The hidden and deleted widgets give
    // none.
    ASSERT_EQ(found.size(), 2u);
    // Band left 38 plus x 10 gives 48, and the right edge is 48 + 30 = 78. The second record's
    // band starts at 38 + 40 = 78, so its picture top is 83.
    EXPECT_EQ(found[0].bounds, (TRect{38 + 10, 38 + 5, 38 + 40, 38 + 25}));
    EXPECT_EQ(found[1].bounds, (TRect{38 + 10, 78 + 5, 38 + 40, 78 + 25}));
    ASSERT_EQ(found[0].image.size(), QSize(30, 20));
    EXPECT_EQ(found[0].image.pixelColor(1, 1).rgb(), QColor(Qt::red).rgb());
}

}  // namespace
}  // namespace rl
