/*
 * Holds the suite-wide demonstration folder and Brazilian locale, which live from the suite's
 * setup to its teardown. A helper prepares the note of one order on a fresh main form. Other
 * helpers pick recorded texts off the prepared pages by exact position. Every position helper
 * filters the same flat list from placedTexts, so results come in recording order.
 */
#include "NoteFixture.h"

#include "engine/RLReport.h"

namespace rl::test {

std::unique_ptr<DemoFolder> NoteTest::s_demo;
std::optional<LocaleScope> NoteTest::s_brazil;

void NoteTest::SetUpTestSuite()
{
    s_demo = std::make_unique<DemoFolder>();
    // emplace starts the locale scope here; reset at teardown ends it.
    s_brazil.emplace(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void NoteTest::TearDownTestSuite()
{
    // Released in the reverse order of their creation.
    s_brazil.reset();
    s_demo.reset();
}

std::unique_ptr<app::TForm1> NoteTest::prepared(const QString& order)
{
    // The form gets no startup actions; only LocateOrder and Prepare are called on it.
    auto form = std::make_unique<app::TForm1>(s_demo->path(), app::StartUpActions{});
    // A failed lookup only records a failure; preparation still runs, so the test can report what
    // follows.
    EXPECT_TRUE(form->LocateOrder(order)) << order.toStdString();
    // Collects the messages raised during Prepare so that a failed preparation prints them.
    CapturedMessages messages;
    form->RLReport1->SetShowProgress(false);
    EXPECT_TRUE(form->RLReport1->Prepare()) << messages.messages.join(u'\n').toStdString();
    return form;
}

namespace {

// keep sees only a text's bounds; texts of other pages are dropped first.
template <class Keep>
std::vector<PlacedText> pageTexts(TRLGraphicStorage& pages, int page, Keep keep)
{
    std::vector<PlacedText> found;
    for (const PlacedText& text : placedTexts(pages)) {
        if (text.page == page && keep(text.bounds))
            found.push_back(text);
    }
    return found;
}

}  // namespace

QStringList textsAt(TRLGraphicStorage& pages, int page, int left, int top)
{
    QStringList texts;
    // Exact equality: a text one pixel off is not found.
    for (const PlacedText& t : pageTexts(pages, page, [&](const TRect& b) { return b.left == left && b.top == top; }))
        texts << t.text;
    return texts;
}

QString textOf(TRLGraphicStorage& pages, int page, int bandTop, int controlLeft, int controlTop)
{
    // Band-relative to page: a control at 99, 174 in the band at row 38 is looked up at 137, 212.
    const QStringList texts = textsAt(pages, page, kBandLeft + controlLeft, bandTop + controlTop);
    EXPECT_EQ(texts.size(), 1) << "at " << controlLeft << ", " << controlTop << " on page " << page;
    // When nothing was found, the size check has already failed and an empty string is returned.
    return texts.value(0);
}

std::vector<int> topsAt(TRLGraphicStorage& pages, int page, int left)
{
    std::vector<int> tops;
    for (const PlacedText& t : pageTexts(pages, page, [&](const TRect& b) { return b.left == left; }))
        tops.push_back(t.bounds.top);
    return tops;
}

QStringList columnAt(TRLGraphicStorage& pages, int page, int left)
{
    QStringList texts;
    for (const PlacedText& t : pageTexts(pages, page, [&](const TRect& b) { return b.left == left; }))
        texts << t.text;
    return texts;
}

QStringList fieldValues(platform::TDataSet& dataSet, const QString& field)
{
    QStringList values;
    // Walks the data set from its first record and leaves the cursor at its end.
    for (dataSet.first(); !dataSet.eof(); dataSet.next())
        values << dataSet.findField(field)->displayText();
    return values;
}

}  // namespace rl::test
