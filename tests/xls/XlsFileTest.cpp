/*
 * Builds small workbooks in memory, writes them with WriteWorkbook into a temporary folder and
 * reads them back through readWithXlrd. The checks cover sheet names, texts, numbers, merged
 * ranges and format limits. PrivateTempDir points TMPDIR at a private folder so that the last test
 * can see whether writing leaves temporary files behind, both when it succeeds and when the output
 * device refuses writes.
 */
#include "XlsReadBack.h"

#include "common/RLError.h"
#include "output/xls/RLXLSFile.h"
#include "output/xls/RLXLSWorkbook.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

// The rectangle is given as column, row, column, row, so {0, 0, 2, 1} covers columns 0 to 2 of
// rows 0 and 1. The range is returned so that a caller can change its kind and number.
TRLXLSRange& put(TRLXLSWorksheet& sheet, TRLXLSCellRect rect, const QString& text)
{
    TRLXLSRange& range = sheet.rangeAt(rect);
    range.value = text;
    return range;
}

// The temporary folder pointed at a private one while it lives.
class PrivateTempDir {
public:
    // m_dir is declared before m_saved, so it is created in the real temporary folder before
    // TMPDIR is pointed at it.
    PrivateTempDir() : m_saved(qgetenv("TMPDIR")) { qputenv("TMPDIR", m_dir.path().toLocal8Bit()); }
    // TMPDIR is restored first, and then m_dir is destroyed along with its contents.
    ~PrivateTempDir() { qputenv("TMPDIR", m_saved); }
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
};

class XlsFile : public ::testing::Test {
protected:
    QString save(const TRLXLSWorkbook& workbook)
    {
        // Each test saves only once, so one fixed name inside the test's own folder is enough.
        const QString name = out.filePath(u"book.xls"_s);
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        WriteWorkbook(workbook, file);
        return name;
    }

    QTemporaryDir out;
};

}  // namespace

TEST_F(XlsFile, ReadsBackInXlrd)
{
    TRLXLSWorkbook workbook;
    TRLXLSWorksheet& first = workbook.addSheet(u"Página"_s);
    for (int i = 0; i < 4; ++i)
        first.addCol(3000);
    for (int i = 0; i < 40; ++i)
        first.addRow(16);
    put(first, {0, 0, 2, 1}, u"Consignação Nro:"_s);
    put(first, {3, 0, 3, 0}, u"two\nlines"_s);
    // The text is what a page would show. Setting the kind to Number makes the cell numeric, so it
    // reads back as 1234.5.
    TRLXLSRange& number = put(first, {3, 1, 3, 1}, u"1,23450000000000E+003"_s);
    number.kind = TRLXLSValueKind::Number;
    number.number = 1234.5;
    put(first, {0, 39, 0, 39}, u"€ and Ω"_s);
    put(first, {1, 39, 1, 39}, QString(5000, u'x'));
    workbook.addSheet(u"Página"_s);  // an empty one
    TRLXLSWorksheet& third = workbook.addSheet(u"Página"_s);
    for (int i = 0; i < 1500; ++i)  // more strings than 128 buckets of 8
        put(third, {i % 3, i / 3, i % 3, i / 3}, u"s%1"_s.arg(i));

    const ReadBook book = readWithXlrd(save(workbook));
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    ASSERT_EQ(book.sheets.size(), 3u);
    // Three sheets all named Página read back with numbers appended by position, so the names do
    // not clash.
    EXPECT_EQ(book.sheets[0].name, u"Página1"_s);
    EXPECT_EQ(book.sheets[1].name, u"Página2"_s);
    const ReadSheet& sheet = book.sheets[0];
    // at takes the row first and then the column, which is the reverse of the rectangle's order.
    ASSERT_TRUE(sheet.at(0, 0));
    EXPECT_EQ(sheet.at(0, 0)->text, u"Consignação Nro:"_s);
    EXPECT_EQ(sheet.at(0, 3)->text, u"two\nlines"_s);
    ASSERT_TRUE(sheet.at(1, 3) && sheet.at(1, 3)->isNumber);
    EXPECT_DOUBLE_EQ(sheet.at(1, 3)->number, 1234.5);
    // Characters Windows-1252 lacks become "?".
    EXPECT_EQ(sheet.at(39, 0)->text, u"€ and ?"_s);
    EXPECT_EQ(sheet.at(39, 1)->text, QString(5000, u'x'));
    // xlrd gives a merged range as first row, row after the last, first column, column after the
    // last. Here that is rows 0 to 1 and columns 0 to 2 from the first put.
    EXPECT_EQ(sheet.merged, (std::vector<std::array<int, 4>>{{0, 2, 0, 3}}));
    EXPECT_EQ(book.sheets[1].rows, 0);
    EXPECT_TRUE(book.sheets[1].cells.empty());
    ASSERT_EQ(book.sheets[2].cells.size(), 1500u);
    // Worked example: i = 1499 lands at row 1499 / 3 = 499 and column 1499 % 3 = 2.
    EXPECT_EQ(book.sheets[2].at(499, 2)->text, u"s1499"_s);
}

// More merged ranges than one record holds, and a string longer than its
// count can say, read back whole (the string cut to 65,535 characters).
TEST_F(XlsFile, FormatLimitsReadBack)
{
    TRLXLSWorkbook workbook;
    TRLXLSWorksheet& sheet = workbook.addSheet(u"Page"_s);
    // This makes 1100 merges of two columns, one per row.
    for (int row = 0; row < 1100; ++row)
        put(sheet, {0, row, 1, row}, u"m%1"_s.arg(row));
    put(sheet, {2, 0, 2, 0}, QString(70000, u'y'));
    put(sheet, {2, 1, 2, 1}, u"after"_s);

    const ReadBook book = readWithXlrd(save(workbook));
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    const ReadSheet& read = book.sheets.at(0);
    ASSERT_EQ(read.merged.size(), 1100u);
    // The last merge covers row 1099 and columns 0 and 1.
    EXPECT_EQ(read.merged.back(), (std::array<int, 4>{1099, 1100, 0, 2}));
    ASSERT_TRUE(read.at(0, 2) && read.at(1, 2));
    EXPECT_EQ(read.at(0, 2)->text, QString(65535, u'y'));
    // The cell after the cut string still reads back, which shows that cutting it does not shift
    // what follows.
    EXPECT_EQ(read.at(1, 2)->text, u"after"_s);
    EXPECT_EQ(read.at(1099, 0)->text, u"m1099"_s);
}

TEST_F(XlsFile, EmptyWorkbookReadsBack)
{
    TRLXLSWorkbook workbook;
    workbook.addSheet(u"Page"_s);
    const ReadBook book = readWithXlrd(save(workbook));
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    ASSERT_EQ(book.sheets.size(), 1u);
    EXPECT_EQ(book.sheets[0].name, u"Page1"_s);
    EXPECT_EQ(book.sheets[0].rows, 0);
}

TEST_F(XlsFile, TemporaryStreamIsRemovedAlsoOnFailure)
{
    // Any temporary file that WriteWorkbook leaves under TMPDIR shows up in temp.entries().
    const PrivateTempDir temp;
    TRLXLSWorkbook workbook;
    put(workbook.addSheet(u"Page"_s), {0, 0, 0, 0}, u"text"_s);

    QByteArray bytes;
    QBuffer written(&bytes);
    written.open(QIODevice::WriteOnly);
    WriteWorkbook(workbook, written);
    // A short stream is padded to 4096 bytes, so a whole file is always larger than that.
    EXPECT_GT(bytes.size(), 4096);
    EXPECT_TRUE(temp.entries().isEmpty()) << temp.entries().join(u' ').toStdString();

    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    // Writing to a buffer opened read-only fails with RLError. The private folder must still be
    // empty afterwards.
    EXPECT_THROW(WriteWorkbook(workbook, readOnly), RLError);
    EXPECT_TRUE(temp.entries().isEmpty()) << temp.entries().join(u' ').toStdString();
}

}  // namespace rl::test
