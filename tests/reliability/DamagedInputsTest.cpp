#include "ProgramRun.h"
#include "ShopFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

void overwrite(const QString& path, qint64 at, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(at));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void cutTo(const QString& path, qint64 size)
{
    ASSERT_TRUE(QFile::resize(path, size));
}

// The shop's logo, a bitmap file inside the blob file of Parametr.DB.
qint64 logoBitmapAt(const QString& blobFile)
{
    QFile file(blobFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // The blob file's header block comes first.
    return file.readAll().indexOf("BM", 4096);
}

struct DamageCase {
    const char* what;
    std::function<void(const ShopCopy&)> damage;
    int status;
    // The file the message names (relative to the shop's folder, or the alias
    // file); empty when the note is written.
    QString named;
    // With an alias file of this content the tables are found through it.
    QByteArray aliasFile;
};

const DamageCase kCases[] = {
    {"a table cut inside its header", [](const ShopCopy& s) { cutTo(s.filePath(u"Pedditem.DB"_s), 100); }, 1,
     u"Pedditem.DB"_s, {}},
    {"an empty table file", [](const ShopCopy& s) { cutTo(s.filePath(u"Acadpedd.DB"_s), 0); }, 1,
     u"Acadpedd.DB"_s, {}},
    {"a table cut inside its records (found while preparing)",
     [](const ShopCopy& s) { cutTo(s.filePath(u"Pedditem.DB"_s), 5000); }, 1, u"Pedditem.DB"_s, {}},
    {"a table header overwritten",
     [](const ShopCopy& s) { overwrite(s.filePath(u"Acadclie.DB"_s), 0, QByteArray(120, '\xFF')); }, 1,
     u"Acadclie.DB"_s, {}},
    {"a record size of 0", [](const ShopCopy& s) { overwrite(s.filePath(u"Pedditem.DB"_s), 0, QByteArray(2, 0)); },
     1, u"Pedditem.DB"_s, {}},
    {"a field of an unknown type",
     [](const ShopCopy& s) { overwrite(s.filePath(u"Acadpedd.DB"_s), 0x78, QByteArray(8, '\xFF')); }, 1,
     u"Acadpedd.DB"_s, {}},
    {"a block chain pointing past the end",
     [](const ShopCopy& s) { overwrite(s.filePath(u"Pedditem.DB"_s), 0x0E, "\xFF\x7F"); }, 1, u"Pedditem.DB"_s, {}},
    {"a block claiming more records than it holds",
     [](const ShopCopy& s) { overwrite(s.filePath(u"Pedditem.DB"_s), 2048 + 4, "\xFF\x7F"); }, 1,
     u"Pedditem.DB"_s, {}},
    {"a table file missing", [](const ShopCopy& s) { QFile::remove(s.filePath(u"Acadvend.DB"_s)); }, 1,
     u"Acadvend.DB"_s, {}},
    {"a blob file cut short", [](const ShopCopy& s) { cutTo(s.filePath(u"Parametr.MB"_s), 10); }, 1,
     u"Parametr.MB"_s, {}},
    {"a blob file's blocks overwritten",
     [](const ShopCopy& s) { overwrite(s.filePath(u"Parametr.MB"_s), 4096, QByteArray(64, '\xFF')); }, 1,
     u"Parametr.MB"_s, {}},
    {"a blob file missing", [](const ShopCopy& s) { QFile::remove(s.filePath(u"Parametr.MB"_s)); }, 1,
     u"Parametr.DB"_s, {}},
    // The index is only a hint for finding records: a damaged one is passed over.
    {"an index overwritten",
     [](const ShopCopy& s) { overwrite(s.filePath(u"Acadpedd.PX"_s), 0, QByteArray(200, '\xFF')); }, 0, {}, {}},
    // A picture that cannot be decoded draws nothing: the note goes without the logo.
    {"the logo's bitmap signature overwritten",
     [](const ShopCopy& s) {
         overwrite(s.filePath(u"Parametr.MB"_s), logoBitmapAt(s.filePath(u"Parametr.MB"_s)), "XX");
     },
     0, {}, {}},
    {"the logo's pixels said to lie past its end",
     [](const ShopCopy& s) {
         overwrite(s.filePath(u"Parametr.MB"_s), logoBitmapAt(s.filePath(u"Parametr.MB"_s)) + 10, "\xFF\xFF\x00\x00");
     },
     0, {}, {}},
    {"the logo's size absurd",
     [](const ShopCopy& s) {
         overwrite(s.filePath(u"Parametr.MB"_s), logoBitmapAt(s.filePath(u"Parametr.MB"_s)) + 18,
                   "\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F");
     },
     0, {}, {}},
    {"an alias naming a folder that does not exist", [](const ShopCopy&) {}, 1, u"aliases.ini"_s,
     "VELTRIS=%1/missing\n"},
    {"an alias naming a table file, not a folder", [](const ShopCopy&) {}, 1, u"aliases.ini"_s,
     "VELTRIS=%1/Acadpedd.DB\n"},
    {"an alias naming nothing", [](const ShopCopy&) {}, 1, u"aliases.ini"_s, "VELTRIS=\n"},
    {"an alias file of binary garbage", [](const ShopCopy&) {}, 1, u"aliases.ini"_s,
     QByteArray("\xFF\xFE\x00\nVELTRIS=\x01\x02\x80\x81\n\x00", 18)},
};

}  // namespace

// Every kind of file the program reads, damaged: the export ends with one
// clear message naming the file (or writes the note where the damage costs
// nothing), never a crash, and leaves neither output nor temporary files.
TEST(DamagedInputs, EndInAMessageNamingTheFile)
{
    for (const DamageCase& damage : kCases) {
        SCOPED_TRACE(damage.what);
        const ShopCopy shop;
        damage.damage(shop);
        ProgramSandbox sandbox;
        QTemporaryDir out;
        const QString output = out.filePath(u"123.pdf"_s);
        QStringList arguments{u"123"_s, output};
        if (damage.aliasFile.isEmpty())
            arguments = QStringList{u"--data"_s, shop.path()} + arguments;
        else
            sandbox.writeAliasFile(QByteArray(damage.aliasFile).replace("%1", QFile::encodeName(shop.path())));

        const ProgramOutcome outcome = sandbox.run(exportProgram(), arguments);
        EXPECT_EQ(outcome.status, damage.status) << outcome.err.toStdString();
        if (damage.status == 0) {
            EXPECT_EQ(outcome.err, QString());
            EXPECT_GT(QFileInfo(output).size(), 0);
        } else {
            EXPECT_TRUE(outcome.err.contains(damage.named)) << outcome.err.toStdString();
            EXPECT_TRUE(outcome.err.endsWith(u'\n'));
            EXPECT_FALSE(outcome.err.contains(u'\r')) << "a terminal would write over the message";
            EXPECT_EQ(entriesOf(out.path()), QStringList());
        }
        EXPECT_EQ(sandbox.leftInTemp(), QStringList());
    }
}

}  // namespace rl::test
