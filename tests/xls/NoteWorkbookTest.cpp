// The consignment note saved as a workbook and read back by outside
// readers: python3-xlrd, and LibreOffice converting it to CSV.

#include "DemoFolder.h"
#include "LocaleScope.h"
#include "XlsReadBack.h"

#include "app/TelaPrincipal.h"
#include "common/RLConsts.h"
#include "engine/RLReport.h"
#include "output/xls/RLXLSFile.h"
#include "output/xls/RLXLSSheetBuilder.h"
#include "output/xls/RLXLSWorkbook.h"
#include "pages/RLGraphicStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

QSet<QString> toSet(const QStringList& texts);

// Where the description column of the items lies on a page.
constexpr int kDescriptionLeft = 38 + 128;

class NoteWorkbook : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_demo = std::make_unique<DemoFolder>(demo::DemoVariant{});
        s_brazil.emplace(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    static void TearDownTestSuite()
    {
        s_brazil.reset();
        s_demo.reset();
    }

    // The note of the order prepared, saved as a workbook.
    QString save(const QString& order)
    {
        form = std::make_unique<app::TForm1>(s_demo->path(), app::StartUpActions{});
        EXPECT_TRUE(form->LocateOrder(order));
        form->RLReport1->SetShowProgress(false);
        EXPECT_TRUE(form->RLReport1->Prepare());
        TRLXLSWorkbook workbook;
        TRLGraphicStorage& pages = *form->RLReport1->Pages();
        for (int i = 0; i < pages.PageCount(); ++i)
            AddPageSheet(workbook, *pages.GetPage(i), TRLXLSSheetSettings{msg().MsgPage, false, u','});
        const QString name = out.filePath(order + u".xls"_s);
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        WriteWorkbook(workbook, file);
        return name;
    }

    int pageCount() const { return form->RLReport1->Pages()->PageCount(); }

    // What xlrd reads is what the pages show: every cell text is a text of
    // its page, and every item description is there.
    void expectSheetsShowPages(const ReadBook& book) const
    {
        ASSERT_EQ(int(book.sheets.size()), pageCount());
        for (int page = 0; page < pageCount(); ++page) {
            const ReadSheet& sheet = book.sheets[std::size_t(page)];
            EXPECT_EQ(sheet.name, msg().MsgPage + QString::number(page + 1));
            EXPECT_TRUE(toSet(sheet.texts()).subtract(pageTexts(page)).isEmpty()) << page;
            EXPECT_TRUE(pageTexts(page, kDescriptionLeft).subtract(toSet(sheet.texts())).isEmpty()) << page;
        }
    }

    // The texts a page shows, and those of one column of it.
    QSet<QString> pageTexts(int page, std::optional<int> left = std::nullopt) const
    {
        QSet<QString> texts;
        TRLPageLock surface = form->RLReport1->Pages()->GetPage(page);
        for (int i = 0; i < surface->objectCount(); ++i) {
            const TRLGraphicObject& object = surface->object(i);
            if (object.typeCode() != otText || (left && object.bounds().left != *left))
                continue;
            const QString text = static_cast<const TRLTextObject&>(object).DisplayText();
            if (!text.isEmpty())
                texts.insert(QString(text).replace(u"\r\n"_s, u"\n"_s));
        }
        return texts;
    }

    // Every sheet's CSV text as LibreOffice writes it.
    QStringList convertToCsv(const QString& workbook)
    {
        const QString csvDir = out.filePath(u"csv"_s);
        QProcess office;
        office.start(u"soffice"_s,
                     {u"-env:UserInstallation=file://"_s + out.filePath(u"profile"_s), u"--headless"_s,
                      u"--convert-to"_s,
                      // UTF-8, every sheet to a file of its own.
                      u"csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1"_s,
                      u"--outdir"_s, csvDir, workbook});
        EXPECT_TRUE(office.waitForFinished(300000));
        EXPECT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();
        // One file per sheet, named after it: in page order by length, then
        // by name.
        QFileInfoList files = QDir(csvDir).entryInfoList({u"*.csv"_s}, QDir::Files);
        std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
            return std::pair(a.fileName().size(), a.fileName()) < std::pair(b.fileName().size(), b.fileName());
        });
        QStringList sheets;
        for (const QFileInfo& info : files) {
            QFile csv(info.filePath());
            EXPECT_TRUE(csv.open(QIODevice::ReadOnly));
            sheets << QString::fromUtf8(csv.readAll());
        }
        return sheets;
    }

    // The number of pages LibreOffice prints the workbook on, converting it
    // to PDF.
    int printedPages(const QString& workbook)
    {
        QProcess office;
        office.start(u"soffice"_s, {u"-env:UserInstallation=file://"_s + out.filePath(u"profile"_s),
                                    u"--headless"_s, u"--convert-to"_s, u"pdf"_s, u"--outdir"_s,
                                    out.filePath(u"pdf"_s), workbook});
        EXPECT_TRUE(office.waitForFinished(300000));
        EXPECT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();
        QProcess pages;
        pages.start(u"qpdf"_s, {u"--show-npages"_s,
                                out.filePath(u"pdf/"_s + QFileInfo(workbook).completeBaseName() + u".pdf"_s)});
        EXPECT_TRUE(pages.waitForFinished(60000));
        return QString::fromLatin1(pages.readAllStandardOutput()).trimmed().toInt();
    }

    std::unique_ptr<app::TForm1> form;
    QTemporaryDir out;

private:
    static std::unique_ptr<DemoFolder> s_demo;
    static std::optional<LocaleScope> s_brazil;
};

std::unique_ptr<DemoFolder> NoteWorkbook::s_demo;
std::optional<LocaleScope> NoteWorkbook::s_brazil;

QSet<QString> toSet(const QStringList& texts)
{
    return QSet<QString>(texts.begin(), texts.end());
}

}  // namespace

TEST_F(NoteWorkbook, Order123ReadsBack)
{
    const QString file = save(u"123"_s);
    const ReadBook book = readWithXlrd(file);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    expectSheetsShowPages(book);
    const QStringList texts = book.sheets.at(0).texts();
    for (const QString& expected : {u"Consignação Nro:"_s, u"123"_s, u"TOTAL R$:"_s, u"Assinatura Cliente"_s})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
    EXPECT_FALSE(book.sheets.at(0).merged.empty());

    const QStringList csv = convertToCsv(file);
    ASSERT_EQ(csv.size(), 1);
    for (const QString& expected : {u"Consignação Nro:"_s, u"TOTAL R$:"_s, u"Vlr.Unit."_s})
        EXPECT_TRUE(csv[0].contains(expected)) << expected.toStdString();
}

// The sheet asks to be fitted to one page wide and tall, and readers do fit
// it: the note's columns print on one page, not over two.
TEST_F(NoteWorkbook, Order123PrintsOnOnePage)
{
    EXPECT_EQ(printedPages(save(u"123"_s)), 1);
}

TEST_F(NoteWorkbook, Order10000ReadsBack)
{
    const QString file = save(u"10000"_s);
    const ReadBook book = readWithXlrd(file);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    expectSheetsShowPages(book);
    EXPECT_TRUE(book.sheets.back().texts().contains(u"TOTAL R$:"_s));

    const QStringList csv = convertToCsv(file);
    ASSERT_EQ(csv.size(), pageCount());
    EXPECT_TRUE(csv.back().contains(u"TOTAL R$:"_s));
    EXPECT_TRUE(csv.front().contains(u"Consignação Nro:"_s));
}

}  // namespace rl::test
