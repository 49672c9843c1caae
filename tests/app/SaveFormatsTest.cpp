// The main form registers the PDF filters (named and embedded fonts) and the
// Excel filter for the whole process: the preview's save dialog offers them
// after the native format, and
// choosing "Planilha Excel" writes the note as a workbook.

#include "DemoFolder.h"
#include "FakeStartUp.h"
#include "SaveDialogAnswer.h"
#include "XlsReadBack.h"

#include "app/TelaPrincipal.h"
#include "common/RLConsts.h"
#include "engine/RLReport.h"
#include "output/RLSaveCommand.h"
#include "output/RLSaveParams.h"
#include "pages/RLGraphicStorage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

TEST(MainFormSaveFormats, TheSaveDialogOffersTheWorkbookAndChoosingItWritesOne)
{
    const DemoFolder demo;
    FakeStartUp fake;
    fake.argument = u"123"_s;
    app::TForm1 form(demo.path(), fake.actions());
    form.FormCreate();  // prepares the note; the preview window is a stand-in here
    TRLGraphicStorage* pages = form.RLReport1->Pages();
    ASSERT_NE(pages, nullptr);
    ASSERT_GT(pages->PageCount(), 0);

    SharedSaveParams().setFilter(nullptr);
    SharedSaveParams().setSaveInBackground(false);
    const QTemporaryDir folder;
    QStringList formats;
    answerSaveDialog({folder.filePath(u"Nota"_s), u"Planilha Excel"_s}, &formats);
    ASSERT_TRUE(SaveFromPreview(*pages, {}));
    EXPECT_EQ(formats, QStringList({msg().MsgDefault, u"Documento PDF"_s, msg().MsgPdfEmbeddedFonts,
                                    u"Planilha Excel"_s}));

    const ReadBook book = readWithXlrd(folder.filePath(u"Nota.xls"_s));
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    ASSERT_FALSE(book.sheets.empty());
    EXPECT_TRUE(book.sheets.front().texts().join(u' ').contains(u"Consignação"_s));
}

}  // namespace
}  // namespace rl::test
