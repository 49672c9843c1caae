// Continuous pages, thumbnails and a batch's notes in the preview window as
// the clerk meets them: maximised by a window manager on an X server
// (with-xvfb.sh --wm), over the demonstration notes of order 10000 (201
// pages) and of load 13 (orders 150, 151 and 206), driven by keys, wheel and
// clicks given through the X server (DesktopInput.h).

#include "DemoFolder.h"
#include "DesktopInput.h"
#include "LocaleScope.h"
#include "PdfOutline.h"
#include "ToolRun.h"

#include "app/TelaPrincipal.h"
#include "engine/RLReport.h"
#include "engine/RLReportHooks.h"
#include "output/RLPDFFilter.h"
#include "pages/RLGraphicStorage.h"
#include "pages/RLTextObject.h"
#include "preview/RLFindDialog.h"
#include "preview/RLPreview.h"
#include "preview/RLPreviewBox.h"
#include "preview/RLPreviewForm.h"
#include "preview/RLPreviewSetup.h"
#include "preview/RLPreviewWindow.h"
#include "preview/RLThumbnailPanel.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

constexpr int kWaitMs = 10000;

bool until(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, kWaitMs);
}

// The texts of a page's text objects, top to bottom as recorded.
QList<std::pair<QString, TRect>> pageTexts(TRLGraphicStorage& store, int index)
{
    QList<std::pair<QString, TRect>> texts;
    const TRLPageLock page = store.GetPage(index);
    for (int i = 0; i < page->objectCount(); ++i)
        if (const auto* text = dynamic_cast<const TRLTextObject*>(&page->object(i)))
            texts.append({text->text(), page->object(i).bounds()});
    return texts;
}

// A text of the page at index that the page before does not hold (as find
// compares: without case), typable as plain ASCII; the lowest such one, so
// that reaching it scrolls within the page as well. Empty when there is none.
std::pair<QString, TRect> firstFoundAfter(TRLGraphicStorage& store, int index)
{
    QStringList earlier;
    for (int page = index - 1; page < index; ++page)
        for (const auto& text : pageTexts(store, page))
            earlier.append(text.first.toUpper());
    std::pair<QString, TRect> found;
    for (const auto& candidate : pageTexts(store, index)) {
        const QString sought = candidate.first.trimmed();
        const bool ascii = !sought.isEmpty() && std::all_of(sought.begin(), sought.end(), [](QChar c) {
            return c.unicode() > 32 && c.unicode() < 127;
        });
        if (!ascii || sought.size() < 4 || candidate.second.top <= found.second.top)
            continue;
        if (std::none_of(earlier.begin(), earlier.end(),
                         [&](const QString& text) { return text.contains(sought.toUpper()); }))
            found = {sought, candidate.second};
    }
    return found;
}

class PreviewOnDesktop : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_brazil.emplace(QLocale(QLocale::Portuguese, QLocale::Brazil));
        s_demo = std::make_unique<DemoFolder>(demo::DemoVariant{});
    }
    static void TearDownTestSuite()
    {
        s_demo.reset();
        s_brazil.reset();
    }

    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s) << "run through with-xvfb.sh --wm";
        ASSERT_TRUE(windowManagerReady()) << "no window manager manages windows";
        sharedPreviewSettings().ContinuousPages = false;
        sharedPreviewSettings().SidePanel = false;
    }
    void TearDown() override
    {
        form.reset();
        sharedPreviewSettings().ContinuousPages = false;
        sharedPreviewSettings().SidePanel = false;
    }

    // The program run with these arguments, up to the moment its preview
    // would open; the pages it prepared stay with it.
    TRLGraphicStorage& prepare(const QStringList& arguments)
    {
        app::StartUpActions actions;
        actions.orderArgument = [arguments] { return arguments.value(0); };
        actions.arguments = [arguments] { return arguments; };
        actions.showMessage = [](const QString& text) { ADD_FAILURE() << text.toStdString(); };
        actions.showError = actions.showMessage;
        actions.requestEnd = [] {};
        TRLGraphicStorage* prepared = nullptr;
        reportHooks().openPreview = [&](TRLCustomReport& report) { prepared = report.Pages(); };
        program = std::make_unique<app::TForm1>(s_demo->path(), actions);
        program->FormCreate();
        reportHooks().openPreview = nullptr;
        EXPECT_NE(prepared, nullptr);
        return prepared ? *prepared : *program->RLReport1->Pages();
    }
    // The preview window over the store, opened as the program opens it
    // (maximised), and active.
    void open(TRLGraphicStorage& store)
    {
        form = std::make_unique<TRLPreviewForm>();
        preparePreviewWindow(*form, &store, TRLPreviewWindowSettings{});
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ASSERT_TRUE(until([&] { return form->width() > 815; })) << "maximised by the window manager";
    }
    TRLPreview& view() const { return form->ActiveView(); }
    int pageBox() const { return form->EditPageNo->text().toInt(); }
    int scrolled() const { return view().verticalScrollBar()->value(); }
    // The visible strip box showing the page at index, or null.
    TRLPreviewBox* stripBox(int index) const
    {
        for (TRLPreviewBox* box : view().StripBoxes())
            if (box->isVisible() && box->pageIndex() == index)
                return box;
        return nullptr;
    }

    static inline std::unique_ptr<DemoFolder> s_demo;
    static inline std::optional<LocaleScope> s_brazil;
    std::unique_ptr<app::TForm1> program;
    std::unique_ptr<TRLPreviewForm> form;
};

TEST_F(PreviewOnDesktop, ContinuousPagesOfALongNoteFollowKeysWheelClicksAndFind)
{
    TRLGraphicStorage& store = prepare({u"10000"_s});
    ASSERT_EQ(store.PageCount(), 201);
    const auto [sought, soughtBounds] = firstFoundAfter(store, 149);
    ASSERT_FALSE(sought.isEmpty()) << "page 150 holds a text page 149 does not";
    open(store);
    ASSERT_EQ(view().Zoom(), 100);

    // The toggle: its key, then its button, twice.
    ASSERT_TRUE(pressKeys(u"ctrl+m"_s));
    ASSERT_TRUE(until([&] { return view().Continuous(); }));
    EXPECT_TRUE(form->SpeedButtonContinuous->isChecked());
    ASSERT_TRUE(clickAtCentre(*form->SpeedButtonContinuous));
    ASSERT_TRUE(until([&] { return !view().Continuous(); }));
    EXPECT_TRUE(view().Box(0).isVisible());
    ASSERT_TRUE(clickAtCentre(*form->SpeedButtonContinuous));
    ASSERT_TRUE(until([&] { return view().Continuous(); }));
    EXPECT_TRUE(sharedPreviewSettings().ContinuousPages) << "remembered for the next window";
    const int stride = view().ContinuousTop(1) - view().ContinuousTop(0);

    // The wheel scrolls smoothly: a few notches move within the first page.
    ASSERT_TRUE(turnWheel(*view().viewport(), -2));
    ASSERT_TRUE(until([&] { return scrolled() > 0; }));
    QTest::qWait(100);
    EXPECT_LT(scrolled(), stride / 4);
    EXPECT_EQ(pageBox(), 1);
    const int wheeled = scrolled();
    ASSERT_TRUE(turnWheel(*view().viewport(), 1));
    ASSERT_TRUE(until([&] { return scrolled() < wheeled; })) << "and back up";

    // Keys: a line, screens until page 2 is the one most visible, a page,
    // the last page and back to the first.
    const int before = scrolled();
    ASSERT_TRUE(pressKeys(u"Down"_s));
    ASSERT_TRUE(until([&] { return scrolled() > before; }));
    EXPECT_LT(scrolled() - before, stride / 20) << "a line is a small step";
    for (int i = 0; i < 5 && pageBox() < 2; ++i) {
        ASSERT_TRUE(pressKeys(u"ctrl+Down"_s));
        until([&] { return pageBox() >= 2; });
    }
    EXPECT_EQ(pageBox(), 2) << "the page box follows the page most visible";
    ASSERT_TRUE(pressKeys(u"Next"_s));
    ASSERT_TRUE(until([&] { return pageBox() == 3; }));
    EXPECT_EQ(scrolled(), view().ContinuousTop(2) - view().ContinuousTop(0)) << "page 3 at the top";
    ASSERT_TRUE(pressKeys(u"ctrl+End"_s));
    ASSERT_TRUE(until([&] { return pageBox() == 201; }));
    EXPECT_EQ(form->PanelPageCount->text(), u"201"_s);
    EXPECT_NE(stripBox(200), nullptr);
    ASSERT_TRUE(pressKeys(u"ctrl+Home"_s));
    ASSERT_TRUE(until([&] { return pageBox() == 1 && scrolled() == 0; }));

    // A page number typed into the page box scrolls to it.
    ASSERT_TRUE(clickAtCentre(*form->EditPageNo));
    ASSERT_TRUE(until([&] { return form->EditPageNo->hasFocus(); }));
    ASSERT_TRUE(pressKeys(u"ctrl+a"_s) && typeText(u"120"_s));
    ASSERT_TRUE(until([&] { return view().CurrentIndex() == 119; }));
    EXPECT_EQ(scrolled(), view().ContinuousTop(119) - view().ContinuousTop(0));

    // Find, from page 149: the match on page 150 is scrolled into view.
    ASSERT_TRUE(pressKeys(u"ctrl+a"_s) && typeText(u"149"_s));
    ASSERT_TRUE(until([&] { return view().CurrentIndex() == 148; }));
    ASSERT_TRUE(pressKeys(u"ctrl+f"_s));
    ASSERT_TRUE(until([&] { return form->FindDialog() && form->FindDialog()->isActiveWindow(); }));
    ASSERT_TRUE(typeText(sought) && pressKeys(u"Return"_s));
    ASSERT_TRUE(until([&] { return view().LastMatch().found; })) << sought.toStdString();
    EXPECT_EQ(view().LastMatch().storeIndex, 149) << sought.toStdString();
    ASSERT_TRUE(until([&] { return pageBox() == 150; }));
    const TRLPreviewBox* matchBox = stripBox(149);
    ASSERT_NE(matchBox, nullptr);
    const QRect match(matchBox->mapTo(view().viewport(), QPoint(soughtBounds.left, soughtBounds.top)),
                      QSize(soughtBounds.right - soughtBounds.left, soughtBounds.bottom - soughtBounds.top));
    EXPECT_TRUE(view().viewport()->rect().contains(match))
        << "match at " << match.y() << " in a view " << view().viewport()->height() << " high";
    ASSERT_TRUE(pressKeys(u"Escape"_s));
    ASSERT_TRUE(until([&] { return !form->FindDialog()->isVisible() && form->isActiveWindow(); }));

    // A double click on the page fits its width, another the whole page.
    ASSERT_TRUE(clickAt(*view().viewport(), view().viewport()->rect().center(), 2));
    ASSERT_TRUE(until([&] { return view().ZoomFit() == TRLZoomFit::PageWidth; }));
    EXPECT_EQ(pageBox(), 150);
    QTest::qWait(400);  // not a third click of the same double click
    ASSERT_TRUE(clickAt(*view().viewport(), view().viewport()->rect().center(), 2));
    ASSERT_TRUE(until([&] { return view().ZoomFit() == TRLZoomFit::WholePage; }));
    const TRLPreviewBox& whole = *stripBox(view().CurrentIndex());
    EXPECT_GE(whole.y(), 0) << "the whole sheet shows";
    EXPECT_LE(whole.geometry().bottom(), view().viewport()->height());
}

TEST_F(PreviewOnDesktop, ThumbnailsPaintBehindTheWindowAndTakeItToTheirPage)
{
    TRLGraphicStorage& store = prepare({u"10000"_s});
    open(store);
    ASSERT_TRUE(pressKeys(u"F9"_s));
    TRLThumbnailPanel& thumbnails = *form->Thumbnails;
    ASSERT_TRUE(until([&] { return thumbnails.isVisible(); }));
    EXPECT_TRUE(form->SpeedButtonPanel->isChecked());
    EXPECT_TRUE(form->ButtonNotes->isHidden()) << "one note has no list of notes";
    ASSERT_TRUE(until([&] { return thumbnails.PaintedCount() >= 5; }));

    // A click on the picture of page 13.
    const QModelIndex page13 = thumbnails.model()->index(12, 0);
    thumbnails.scrollTo(page13);
    QTest::qWait(50);
    ASSERT_TRUE(clickAt(*thumbnails.viewport(), thumbnails.visualRect(page13).center()));
    ASSERT_TRUE(until([&] { return view().CurrentIndex() == 12; }));
    EXPECT_EQ(pageBox(), 13);
    EXPECT_EQ(thumbnails.MarkedPage(), 12);

    // From the keyboard: Tab reaches the list, its arrows move, Enter goes.
    QTest::qWait(400);  // the next click is not a double click
    ASSERT_TRUE(clickAtCentre(*view().viewport()));
    ASSERT_TRUE(until([&] { return !thumbnails.hasFocus(); }));
    for (int i = 0; i < 40 && !thumbnails.hasFocus(); ++i) {
        ASSERT_TRUE(pressKeys(u"Tab"_s));
        QTest::qWait(20);
    }
    ASSERT_TRUE(thumbnails.hasFocus()) << "Tab reaches the thumbnails";
    ASSERT_TRUE(pressKeys(u"Down Down Return"_s));
    ASSERT_TRUE(until([&] { return view().CurrentIndex() == 14; }));

    // Paging in the view marks the page's picture; the window's keys work
    // from the list too.
    ASSERT_TRUE(pressKeys(u"ctrl+End"_s));
    ASSERT_TRUE(until([&] { return thumbnails.MarkedPage() == 200; }));
    EXPECT_TRUE(thumbnails.viewport()->rect().intersects(thumbnails.visualRect(thumbnails.currentIndex())))
        << "the marked picture is scrolled into the panel";
    ASSERT_TRUE(until([&] { return !thumbnails.Painting(); }));
    EXPECT_EQ(thumbnails.PaintedCount(), 201);
    ASSERT_TRUE(pressKeys(u"F9"_s));
    ASSERT_TRUE(until([&] { return !form->SidePanel->isVisible(); }));
}

TEST_F(PreviewOnDesktop, TheNotesOfALoadListTheirOrdersAsTheBatchPdfsOutlineDoes)
{
    const QStringList orders{u"150"_s, u"151"_s, u"206"_s};  // load 13
    TRLGraphicStorage& store = prepare({u"--load"_s, u"13"_s});
    ASSERT_EQ(store.Marks.size(), 3);
    open(store);
    ASSERT_TRUE(clickAtCentre(*form->SpeedButtonPanel));
    QListWidget& notes = *form->NotesList;
    ASSERT_TRUE(until([&] { return notes.isVisible(); })) << "a batch opens its panel on its notes";
    EXPECT_TRUE(form->ButtonNotes->isChecked());
    ASSERT_EQ(notes.count(), 3);
    // Where an entry's text begins, where the clerk clicks it.
    const auto entryStart = [&](int entry) { return notes.visualItemRect(notes.item(entry)).topLeft() + QPoint(8, 6); };
    for (int i = 0; i < notes.count(); ++i)
        EXPECT_LE(notes.visualItemRect(notes.item(i)).right(), notes.viewport()->width())
            << "the panel shows the whole title: " << notes.item(i)->text().toStdString();
    QList<std::pair<QString, int>> listed;
    for (int i = 0; i < notes.count(); ++i) {
        SCOPED_TRACE(i);
        const QString title = notes.item(i)->text();
        EXPECT_TRUE(title.startsWith(u"Consignação %1 – "_s.arg(orders[i]))) << title.toStdString();
        EXPECT_GT(title.size(), u"Consignação 150 – "_s.size()) << "with the customer's name";
        listed.append({title, notes.item(i)->data(Qt::UserRole).toInt()});
    }
    EXPECT_EQ(listed[0].second, 0);
    EXPECT_LT(listed[1].second, listed[2].second);

    // A click on an entry goes to its note's first page, which the page box shows.
    for (const int entry : {2, 1, 0}) {
        SCOPED_TRACE(entry);
        ASSERT_TRUE(clickAt(*notes.viewport(), entryStart(entry)));
        ASSERT_TRUE(until([&] { return view().CurrentIndex() == listed[entry].second; }));
        EXPECT_EQ(pageBox(), listed[entry].second + 1);
        QTest::qWait(400);  // the next click is not a double click
    }
    // From the keyboard: Tab reaches the list, its arrows move, Enter goes.
    ASSERT_TRUE(clickAtCentre(*view().viewport()));
    ASSERT_TRUE(until([&] { return !notes.hasFocus(); }));
    for (int i = 0; i < 40 && !notes.hasFocus(); ++i) {
        ASSERT_TRUE(pressKeys(u"Tab"_s));
        QTest::qWait(20);
    }
    ASSERT_TRUE(notes.hasFocus()) << "Tab reaches the notes";
    ASSERT_TRUE(pressKeys(u"End Return"_s));
    ASSERT_TRUE(until([&] { return view().CurrentIndex() == listed[2].second; }));
    ASSERT_TRUE(pressKeys(u"Up Return"_s));
    ASSERT_TRUE(until([&] { return view().CurrentIndex() == listed[1].second; }));

    // In continuous pages too; and paging on marks the note of the page.
    ASSERT_TRUE(pressKeys(u"ctrl+m"_s));
    ASSERT_TRUE(until([&] { return view().Continuous(); }));
    ASSERT_TRUE(clickAt(*notes.viewport(), entryStart(2)));
    ASSERT_TRUE(until([&] { return view().CurrentIndex() == listed[2].second; }));
    EXPECT_EQ(view().verticalScrollBar()->value(),
              std::min(view().ContinuousTop(listed[2].second) - view().ContinuousTop(0),
                       view().verticalScrollBar()->maximum()));
    QTest::qWait(400);  // not a double click with the one before
    ASSERT_TRUE(clickAtCentre(*view().viewport()));
    ASSERT_TRUE(pressKeys(u"ctrl+Home"_s));
    ASSERT_TRUE(until([&] { return notes.currentRow() == 0; }));
    ASSERT_TRUE(pressKeys(u"Next"_s));
    ASSERT_TRUE(until([&] { return pageBox() == 2; }));
    int noteOfPage2 = 0;
    for (int i = 0; i < listed.size(); ++i)
        if (listed[i].second <= 1)
            noteOfPage2 = i;
    EXPECT_EQ(notes.currentRow(), noteOfPage2);

    // The PDF of the batch carries the same list as its outline.
    const QTemporaryDir out;
    const QString file = out.filePath(u"carga.pdf"_s);
    TRLPDFFilter pdf;
    pdf.setShowProgress(false);
    pdf.setFileName(file);
    pdf.RunOverPages(store, 1, -1, false);
    const ToolRun pages = runTool(u"qpdf"_s, {u"--show-npages"_s, file});
    EXPECT_EQ(pages.output.trimmed().toInt(), store.PageCount()) << pages.output.toStdString();
    QList<std::pair<QString, int>> expected;
    for (const auto& [title, index] : listed)
        expected.append({title, index + 1});
    EXPECT_EQ(pdfOutline(file), expected);
}

}  // namespace
}  // namespace rl::test
