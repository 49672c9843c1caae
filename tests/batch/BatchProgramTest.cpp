/*
 * Drives the main form's start-up with given command-line arguments and records every dialog it
 * shows. A hook stands in for the preview window, so each test can count previews and look at the
 * prepared report. One test works through a table of argument sets and checks how many previews
 * open, with how many pages, and which single message appears. The other test finds a word that
 * only the last note holds and searches for it in the preview from the first page. The hook has to
 * be set before FormCreate and cleared after it.
 */
#include "BatchFixture.h"

#include "app/TelaPrincipal.h"
#include "engine/RLReport.h"
#include "engine/RLReportHooks.h"
#include "pages/RLGraphicStorage.h"
#include "pages/RLTextObject.h"
#include "preview/RLPreview.h"

#include <QRegularExpression>

#include <functional>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

// The program's run with its arguments given and its dialogs recorded; the
// preview window is replaced by a call that receives the prepared report.
struct ProgramRun {
    explicit ProgramRun(QStringList given) : arguments(std::move(given)) {}

    QStringList arguments;
    QStringList messages;
    int previews = 0;
    int previewedPages = 0;
    // When set, this is called from inside the preview hook with the prepared report.
    std::function<void(TRLCustomReport&)> inPreview;

    void run(const QString& demo)
    {
        app::StartUpActions actions;
        // The first argument serves as the order argument; with an empty list, value(0) gives an
        // empty string.
        actions.orderArgument = [this] { return arguments.value(0); };
        actions.arguments = [this] { return arguments; };
        // Each prompt is recorded as a message and answered with an empty string, so a run that
        // asks for input also counts toward the one expected message.
        actions.inputBox = [this](const QString&, const QString&, const QString&) {
            messages << u"(prompt)"_s;
            return QString();
        };
        actions.showMessage = [this](const QString& text) { messages << text; };
        actions.showError = [this](const QString& text) { messages << text; };
        actions.requestEnd = [] {};
        // The hook is global. It is reset to nullptr after FormCreate so that later code never
        // calls into this object once it is gone.
        reportHooks().openPreview = [this](TRLCustomReport& report) {
            ++previews;
            previewedPages = report.Pages()->PageCount();
            if (inPreview)
                inPreview(report);
        };
        app::TForm1 form(demo, actions);
        form.FormCreate();
        reportHooks().openPreview = nullptr;
    }
};

using BatchProgram = BatchTest;

TEST_F(BatchProgram, OpensOnePreviewOverTheChosenNotes)
{
    struct Case {
        QStringList arguments;
        int pages;           // 0: no preview, and one message
        QString message;     // a part of the one message, or empty
    };
    const Case cases[] = {
        {{u"--load"_s, u"12"_s}, 5, {}},
        {{u"--date"_s, u"2024-11-07..2024-11-08"_s}, 7, {}},
        {{u"151"_s, u"999"_s}, 2, u"999"_s},
        {{u"123"_s}, 1, {}},
        {{u"--load"_s, u"99"_s}, 0, u"99"_s},
        {{u"--date"_s, u"2024-11-31"_s}, 0, u"2024-11-31"_s},
        {{u"--load"_s}, 0, {}},
    };
    for (const Case& c : cases) {
        ProgramRun program(c.arguments);
        program.run(demoPath());
        const std::string what = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(program.previews, c.pages > 0 ? 1 : 0) << what;
        EXPECT_EQ(program.previewedPages, c.pages) << what;
        // A message is expected when no preview opens, or when the case names a message part. For
        // example, "151 999" previews 2 pages and also reports 999.
        const bool told = c.pages == 0 || !c.message.isEmpty();
        ASSERT_EQ(program.messages.size(), told ? 1 : 0) << what << ": " << program.messages.join(u'|').toStdString();
        if (told) {
            EXPECT_TRUE(program.messages.first().contains(c.message)) << program.messages.first().toStdString();
        }
    }
}

// The words recorded on a page of the store.
std::set<QString> wordsOf(TRLGraphicStorage& pages, int page)
{
    std::set<QString> words;
    const TRLPageLock surface = pages.GetPage(page);
    for (int i = 0; i < surface->objectCount(); ++i) {
        // Only text objects count. Their display text is split on runs of whitespace, and empty
        // pieces are dropped.
        if (const auto* text = dynamic_cast<const TRLTextObject*>(&surface->object(i))) {
            for (const QString& word : text->DisplayText().split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts))
                words.insert(word);
        }
    }
    return words;
}

// Find in the preview goes on from one note into the next: a word that only
// the last note has is found on its page, from the first page shown.
TEST_F(BatchProgram, FindInThePreviewReachesEveryNote)
{
    ProgramRun program({u"--load"_s, u"12"_s});
    int foundAt = -1;
    QString sought;
    program.inPreview = [&](TRLCustomReport& report) {
        TRLGraphicStorage& pages = *report.Pages();
        // This is the index of the last page; with the five pages expected for load 12 it is 4,
        // where the search must land.
        const int last = pages.PageCount() - 1;
        std::set<QString> earlier;
        for (int page = 0; page < last; ++page)
            earlier.merge(wordsOf(pages, page));
        for (const QString& word : wordsOf(pages, last)) {
            // The sought word is the first word longer than three characters that no earlier page
            // holds, so a match can only come from the last page.
            if (word.size() > 3 && !earlier.contains(word)) {
                sought = word;
                break;
            }
        }
        // The preview is shown at a fixed size and given the store before it is searched.
        TRLPreview view;
        view.resize(900, 700);
        view.show();
        view.ShowStore(&pages);
        if (!sought.isEmpty() && view.SearchText(sought, false, true))
            foundAt = view.LastMatch().storeIndex;
    };
    program.run(demoPath());
    ASSERT_EQ(program.previewedPages, 5);
    // If every word on the last page also appears earlier, no search can prove anything, so the
    // test stops here.
    ASSERT_FALSE(sought.isEmpty()) << "the last note has a word of its own";
    EXPECT_EQ(foundAt, 4) << sought.toStdString();
}

}  // namespace
}  // namespace rl::test
