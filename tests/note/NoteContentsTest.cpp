/*
 * Checks what the prepared note prints: which document number appears, the shop's telephone, the
 * regional number formats of the item cells and the order total, that long observations stay in
 * their memo box, and that every page shows the same date and time. Each test prepares one
 * demonstration order and compares the texts found at page positions with the values stored in the
 * form's fields. Positions are computed from the fixture's band constants.
 */
#include "NoteFixture.h"

#include "engine/RLReport.h"
#include "pages/RLGraphicStorage.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

class NoteContents : public NoteTest {};

// A missing field records a failure and yields an empty string, so the caller can go on.
QString fieldText(const app::TForm1& form, const QString& component)
{
    platform::TField* field = form.persistentField(component);
    EXPECT_NE(field, nullptr) << component.toStdString();
    return field ? field->asString() : QString();
}

// The columns of the item cells, by the left edge of their controls.
constexpr int kQuantityLeft = kBandLeft + 501;
constexpr int kUnitPriceLeft = kBandLeft + 568;
constexpr int kItemTotalLeft = kBandLeft + 636;

}  // namespace

// RLLabel12 shows the whole company number, unless it is empty or begins
// with a blank: then the personal one.
TEST_F(NoteContents, DocumentNumberIsTheCompanyNumberElseThePersonalOne)
{
    enum class Shown { Cgc, Cpf };
    const struct {
        QString order;
        Shown shown;
    } cases[] = {{u"123"_s, Shown::Cgc}, {u"201"_s, Shown::Cpf}, {u"202"_s, Shown::Cpf}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order.toStdString());
        const auto form = prepared(c.order);
        const QString cgc = fieldText(*form, u"ClientesCGC"_s);
        const QString cpf = fieldText(*form, u"ClientesCPF"_s);
        if (c.shown == Shown::Cgc) {
            // These assertions check the data, not the note, so a changed database fails with a
            // "fixture:" message instead of a misleading mismatch.
            ASSERT_TRUE(!cgc.isEmpty() && cgc.front().isDigit()) << "fixture: a CGC beginning with a digit";
        } else {
            ASSERT_TRUE(cgc.isEmpty() || cgc.front() == u' ') << "fixture: an empty CGC or one with a blank";
            ASSERT_FALSE(cpf.isEmpty());
        }
        // RLLabel12 sits at 99, 174 in the column header band of the first page.
        EXPECT_EQ(textOf(*form->RLReport1->Pages(), 0, kHeaderTop, 99, 174), c.shown == Shown::Cgc ? cgc : cpf);
    }
}

TEST_F(NoteContents, ShopTelephoneFollowsItsCaption)
{
    const auto form = prepared(u"123"_s);
    const QString phone = fieldText(*form, u"ParametrosFONE"_s);
    ASSERT_FALSE(phone.isEmpty());
    // Caption and number are one recorded text, "Telefone: " joined directly to the stored value.
    EXPECT_EQ(textOf(*form->RLReport1->Pages(), 0, kHeaderTop, 156, 85), u"Telefone: "_s + phone);
}

// Quantities with three decimals, values with two, grouped in Brazilian
// separators; the free gift's missing unit price prints as 0,00.
TEST_F(NoteContents, ItemNumbersInRegionalFormatAndAMissingPriceAsZero)
{
    const auto form = prepared(u"204"_s);
    TRLGraphicStorage& pages = *form->RLReport1->Pages();
    const QStringList prices = columnAt(pages, 0, kUnitPriceLeft);
    const QStringList storedPrices = fieldValues(*form->Itens, u"VL_UNITARIO"_s);
    // Both lists follow the items' order, so entry i of the printed column belongs to record i.
    ASSERT_EQ(prices.size(), storedPrices.size());
    ASSERT_TRUE(storedPrices.contains(QString())) << "fixture: an item without a unit price";
    for (int i = 0; i < prices.size(); ++i) {
        // An empty display text marks the item stored without a unit price.
        if (storedPrices[i].isEmpty()) {
            EXPECT_EQ(prices[i], u"0,00"_s);
        }
    }
    // "1.234,56" matches money, but "1234,56" does not, since each group of three needs its dot; a
    // quantity needs three decimals, as in "2,000".
    const QRegularExpression money(u"^\\d{1,3}(\\.\\d{3})*,\\d\\d$"_s);
    const QRegularExpression quantity(u"^\\d{1,3}(\\.\\d{3})*,\\d\\d\\d$"_s);
    for (const QString& text : prices + columnAt(pages, 0, kItemTotalLeft))
        EXPECT_TRUE(money.match(text).hasMatch()) << text.toStdString();
    for (const QString& text : columnAt(pages, 0, kQuantityLeft))
        EXPECT_TRUE(quantity.match(text).hasMatch()) << text.toStdString();
}

TEST_F(NoteContents, OrderTotalInRegionalFormat)
{
    const auto form = prepared(u"123"_s);
    const double total = form->Pedidos->findField(u"VLR_TOTAL"_s)->asFloat();
    // Order 123 has 20 items, so the summary band opens at 272 + 20 × 16 = 592.
    const int summaryTop = kItemsTop + 20 * kCellHeight;
    // Right-justified in its box of 90 from 619.
    QStringList totals;
    for (const PlacedText& t : placedTexts(*form->RLReport1->Pages())) {
        // Matched by its right edge, 38 + 619 + 90 = 747, because right justification moves the
        // left edge with the text's width.
        if (t.bounds.top == summaryTop + 5 && t.bounds.right == kBandLeft + 619 + 90)
            totals << t.text;
    }
    // The expected text comes from the default locale, which the suite sets to Brazilian
    // Portuguese.
    EXPECT_EQ(totals, QStringList{QLocale().toString(total, 'f', 2)});
}

// Long observations stay in the memo's 433 x 54 box; the summary keeps its height.
TEST_F(NoteContents, ObservationsKeepTheirBox)
{
    const auto form = prepared(u"206"_s);
    const QString observations = fieldText(*form, u"PedidosOBS"_s);
    ASSERT_GT(observations.count(u'\n'), 4) << "fixture: observations longer than their box";
    // The summary of order 206 opens 8 cells below the items' top: 272 + 128 = 400.
    const int summaryTop = kItemsTop + 8 * kCellHeight;
    // Left, top, right, bottom: the memo starts 5 in from the band's edge and 46 below the
    // summary's top.
    const TRect box{kBandLeft + 5, summaryTop + 46, kBandLeft + 5 + 433, summaryTop + 46 + 54};
    int memoLines = 0;
    for (const PlacedText& t : placedTexts(*form->RLReport1->Pages())) {
        // Every recorded text must end within the 108 pixels of the summary band.
        EXPECT_LE(t.bounds.bottom, summaryTop + kSummaryHeight) << t.text.toStdString();
        // Texts above the box, or outside its left and right edges, belong to other controls.
        if (t.bounds.top < box.top || t.bounds.left < box.left || t.bounds.left >= box.right)
            continue;
        if (t.bounds.top >= summaryTop + 70)
            continue;  // the signature caption
        ++memoLines;
        EXPECT_LE(t.bounds.bottom, box.bottom) << t.text.toStdString();
        EXPECT_LE(t.bounds.right, box.right) << t.text.toStdString();
    }
    // Guards against a pass in which no memo line was found.
    EXPECT_GT(memoLines, 0);
}

// The report's moment of preparation, the same on every page.
TEST_F(NoteContents, DateAndTimeAreTheSameOnEveryPage)
{
    const auto form = prepared(u"151"_s);
    TRLGraphicStorage& pages = *form->RLReport1->Pages();
    ASSERT_EQ(pages.PageCount(), 2);
    const QDateTime moment = form->RLReport1->ReportDateTime();
    for (int page = 0; page < 2; ++page) {
        EXPECT_EQ(textOf(pages, page, kHeaderTop, 584, 16), moment.date().toString(u"dd/MM/yyyy"_s));
        // Compared with page 0 instead of the clock, since the seconds of the test's own moment
        // may differ.
        EXPECT_EQ(textOf(pages, page, kHeaderTop, 656, 16), textOf(pages, 0, kHeaderTop, 656, 16));
    }
    // Keeps the comparison above from passing on two empty texts.
    EXPECT_FALSE(textOf(pages, 0, kHeaderTop, 656, 16).isEmpty());
}

}  // namespace rl::test
