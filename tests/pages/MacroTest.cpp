/*
 * Tests that a text object's DisplayText expands {Name} macros from its page first and then from
 * its store, once and without regard to case, leaving unknown or malformed braces as written. Also
 * checks that page and store setters keep paper sizes, orientation and page numbers as macro
 * lines, which typed getters read back, falling to defaults on text that is not a number.
 */
#include "pages/RLMetaFile.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

TEST(DisplayText, ExpandsPageThenStoreMacrosOnce)
{
    TRLGraphicStorage store;
    store.setLastPageNumber(3);
    // The title's value names a macro itself, so the {Title} case can show that an expanded value
    // is not expanded a second time.
    store.setTitle(u"{LastPageNumber}"_s);
    store.setMacro(u"Orientation"_s, u"store"_s);
    auto page = std::make_unique<TRLGraphicSurface>();
    // The page's Orientation of 2 shadows the store's "store" value, which is why {Orientation}
    // gives 2.
    page->setOrientation(2);
    page->macros().setValue(u"Self"_s, u"{Self}"_s);
    page->setStorage(&store);
    auto& text = page->createObject<TRLTextObject>();

    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {u"Página {LastPageNumber} de {Nenhum}"_s, u"Página 3 de {Nenhum}"_s},
        {u"{lastpagenumber}{LASTPAGENUMBER}"_s, u"33"_s},
        {u"{Title}"_s, u"{LastPageNumber}"_s},            // a value is not expanded again
        {u"{Self}{Self}"_s, u"{Self}{Self}"_s},           // nor one naming itself
        {u"{Orientation}"_s, u"2"_s},                     // the page's own list comes first
        {u"aberta { sem fim"_s, u"aberta { sem fim"_s},
        {u"{{LastPageNumber}}"_s, u"{{LastPageNumber}}"_s},  // name "{LastPageNumber" is unknown
        {u"{}"_s, u"{}"_s},
        {u"} {LastPageNumber"_s, u"} {LastPageNumber"_s},
    };
    for (const auto& c : cases) {
        text.setText(c.text);
        EXPECT_EQ(text.DisplayText(), c.expected) << c.text.toStdString();
        // Expansion happens only in DisplayText; the stored text keeps its braces.
        EXPECT_EQ(text.text(), c.text);
    }
}

TEST(DisplayText, WithoutAStoreOnlyPageMacrosApply)
{
    TRLGraphicSurface page;
    page.setPaperWidth(210);
    auto& text = page.createObject<TRLTextObject>();
    text.setText(u"{PaperWidth} {Title}"_s);
    // Sizes are written with four decimals, and with no store {Title} has nothing to match.
    EXPECT_EQ(text.DisplayText(), u"210.0000 {Title}"_s);
}

TEST(PageMacros, PaperSizesAndOrientationReadBackAsDefined)
{
    TRLGraphicSurface page;
    EXPECT_EQ(page.Orientation(), 1);
    EXPECT_EQ(page.PaperWidth(), 0);
    // A negative size is kept as -1, as the next checks read back.
    page.setPaperWidth(-5);
    page.setPaperHeight(297.5);
    page.setOrientation(2);
    EXPECT_EQ(page.macros().find(u"paperwidth"_s), u"-1"_s);
    EXPECT_EQ(page.macros().find(u"PaperHeight"_s), u"297.5000"_s);
    EXPECT_EQ(page.PaperWidth(), -1);
    EXPECT_EQ(page.PaperHeight(), 297.5);
    EXPECT_EQ(page.Orientation(), 2);
    page.macros().setValue(u"PaperHeight"_s, u"A4"_s);
    page.macros().setValue(u"Orientation"_s, u"paisagem"_s);
    // Text that is not a number reads as 0 for a size and as the default 1 for orientation.
    EXPECT_EQ(page.PaperHeight(), 0);
    EXPECT_EQ(page.Orientation(), 1);
    // The three lines are PaperWidth, PaperHeight and Orientation, since each setter replaces an
    // existing line rather than adding one.
    EXPECT_EQ(page.macros().lines().size(), 3);  // setting again replaces
}

TEST(StoreMacros, ReadersAndOrientedSizes)
{
    TRLGraphicStorage store;
    EXPECT_EQ(store.FirstPageNumber(), 0);
    EXPECT_EQ(store.Orientation(), 1);
    store.setFirstPageNumber(5);
    store.setPaperWidth(210);
    store.setPaperHeight(297);
    store.setWidth(794);
    EXPECT_EQ(store.FirstPageNumber(), 5);
    EXPECT_EQ(store.Width(), 794);
    EXPECT_EQ(store.OrientedWidth(), 210);
    // Pixel height 1123 matches 794 × 297 / 210 = 1122.94, rounded.
    EXPECT_EQ(store.OrientedWidthPixels(), 794);
    EXPECT_EQ(store.OrientedHeightPixels(), 1123);
    store.setOrientation(2);
    // Orientation 2 swaps the sides: the oriented width is now the paper height, and the pixel
    // height is the old pixel width.
    EXPECT_EQ(store.OrientedWidth(), 297);
    EXPECT_EQ(store.OrientedHeightPixels(), 794);
    store.setPaperHeight(-3);
    // In landscape the width follows the paper height, so a negative height reads as -1 here.
    EXPECT_EQ(store.OrientedWidthPixels(), -1);
    store.setMacro(u"LastPageNumber"_s, u"x"_s);
    // A number that cannot be parsed reads as 0.
    EXPECT_EQ(store.LastPageNumber(), 0);
}

}  // namespace
}  // namespace rl
