/*
 * Checks the prepared note's layout: the report walks the items data source on an A4 page, has
 * three bands in order with their bounds and control counts, records sample header texts in their
 * fonts, and registers each form's preview setup only while that form lives. Positions of header
 * texts are given relative to the column header band through the fixture's constants.
 */
#include "NoteFixture.h"

#include "engine/RLPageSetup.h"
#include "engine/RLReport.h"
#include "pages/RLGraphicStorage.h"
#include "preview/RLPreviewSetup.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

class NoteLayout : public NoteTest {};

// The recorded text at a band-relative position of the column header band
// on the first page.
const TRLTextObject* headerText(TRLGraphicSurface& page, int left, int top)
{
    for (int i = 0; i < page.objectCount(); ++i) {
        const auto* text = dynamic_cast<const TRLTextObject*>(&page.object(i));
        if (text && text->bounds().left == kBandLeft + left && text->bounds().top == kHeaderTop + top)
            return text;
    }
    return nullptr;
}

}  // namespace

TEST_F(NoteLayout, ReportWalksTheItemsOnA4WithItsThreeBands)
{
    const auto form = prepared(u"123"_s);
    TRLReport& report = *form->RLReport1;
    EXPECT_EQ(report.DataSource(), form->DSItens);
    // 794 × 1123 pixels is A4, 210 × 297 mm, at 96 dots per inch.
    EXPECT_EQ(report.PageSetup()->ReportSize(), QSize(794, 1123));
    EXPECT_TRUE(report.PrintEmpty());

    const struct {
        QString name;
        TRLBandType type;
        TRect bounds;
        int controls;
    } bands[] = {
        {u"RLBand1"_s, btColumnHeader, {38, 38, 756, 272}, 43},
        {u"RLDetailGrid1"_s, btDetail, {38, 272, 756, 288}, 5},
        {u"RLBand2"_s, btSummary, {38, 288, 756, 396}, 10},
    };
    ASSERT_EQ(report.Controls().size(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto* band = qobject_cast<TRLCustomBand*>(report.Controls()[i]);
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->Name(), bands[i].name);
        EXPECT_EQ(band->BandType(), bands[i].type);
        EXPECT_EQ(band->BoundsRect(), bands[i].bounds) << band->Name().toStdString();
        EXPECT_EQ(band->Controls().size(), bands[i].controls);
        // The bands' parent is the form itself, not the report.
        EXPECT_EQ(band->parent(), form.get()) << "the form owns the note";
    }
    EXPECT_NE(qobject_cast<TRLDetailGrid*>(report.Controls()[1]), nullptr);
}

// Fonts given in pixels are recorded in points at 96 dots per inch.
TEST_F(NoteLayout, TextsAreRecordedInTheirFonts)
{
    const auto form = prepared(u"123"_s);
    TRLPageLock page = form->RLReport1->Pages()->GetPage(0);
    ASSERT_TRUE(page);
    // Points are pixels × 72 / 96, rounded: 12 px gives 9, 9 px gives 6.75 and so 7, 11 px gives
    // 8.25 and so 8.
    const struct {
        int left, top;
        QString face;
        int points;
        unsigned style;
    } cases[] = {
        {8, 123, u"Verdana"_s, 9, mfsBold},                       // "Cliente:", 12 px
        {584, 16, u"Verdana"_s, 7, 0},                                     // the date, 9 px
        {149, 27, u"Arial"_s, 12, mfsBold | mfsItalic},  // the shop's name, 16 px
        {156, 49, u"Arial"_s, 9, mfsBold},                        // its address, 12 px
        {99, 123, u"Verdana"_s, 8, mfsBold},                      // the customer's code, 11 px
    };
    for (const auto& c : cases) {
        const TRLTextObject* text = headerText(*page, c.left, c.top);
        // Asserted, so the first missing text ends the test before it can be dereferenced.
        ASSERT_NE(text, nullptr) << c.left << ", " << c.top;
        EXPECT_EQ(text->fontName(), c.face) << text->text().toStdString();
        EXPECT_EQ(text->font().size, c.points) << text->text().toStdString();
        EXPECT_EQ(text->font().style, c.style) << text->text().toStdString();
    }
}

TEST_F(NoteLayout, PreviewWindowTakesTheFormsPreviewSetup)
{
    // form is scoped to each round, so the first form is destroyed before the second is made.
    for (int round = 0; round < 2; ++round) {
        // A second form can be made once the first is gone: the setup it
        // registered went with it.
        const auto form = prepared(u"123"_s);
        EXPECT_EQ(TRLPreviewSetup::Registered(), form->RLPreviewSetup1);
        EXPECT_EQ(form->RLReport1->PreviewOptions().Defaults, pdUseDefaults);
        const TRLPreviewSettings& settings = form->RLPreviewSetup1->Settings();
        EXPECT_EQ(settings.Position, poDesigned);
        EXPECT_EQ(settings.BorderIcons, TRLBorderIcons(biSystemMenu));
        EXPECT_EQ(settings.WindowState, wsMaximized) << "everything else initial";
    }
    // With both forms gone, no preview setup remains registered.
    EXPECT_EQ(TRLPreviewSetup::Registered(), nullptr);
}

}  // namespace rl::test
