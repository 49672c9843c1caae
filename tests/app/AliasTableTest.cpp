#include "ErrorOf.h"

#include "app/AliasTable.h"
#include "common/RLError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using rl::app::aliasFolder;
using rl::test::errorOf;

namespace {

// Three places to look, as the user's, the machine's and the program's
// alias files, each with a data folder of its own.
class AliasFiles : public ::testing::Test {
protected:
    QString place(int n) const { return m_dir.filePath(u"place%1"_s.arg(n)); }
    QString file(int n) const { return place(n) + u"/aliases.ini"_s; }
    QString dataFolder(int n) const { return place(n) + u"/data"_s; }
    QStringList files() const { return {file(1), file(2), file(3)}; }

    void writeFile(int n, const QString& text) const
    {
        QFile out(file(n));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
    }

    void SetUp() override
    {
        for (int n = 1; n <= 3; ++n)
            ASSERT_TRUE(QDir().mkpath(dataFolder(n)));
    }

    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(AliasFiles, FirstFileThatNamesTheAliasWins)
{
    writeFile(1, u"OTHER=/elsewhere\n"_s);
    writeFile(2, u"VELTRIS="_s + dataFolder(2) + u'\n');
    writeFile(3, u"VELTRIS="_s + dataFolder(3) + u'\n');
    EXPECT_EQ(aliasFolder(u"VELTRIS"_s, files()), dataFolder(2));

    writeFile(1, u"; the shop's tables\n\n  veltris  =  "_s + dataFolder(1) + u"  \n"_s);
    EXPECT_EQ(aliasFolder(u"VELTRIS"_s, files()), dataFolder(1)) << "names compare without case, blanks trimmed";

    QFile::remove(file(1));
    QFile::remove(file(2));
    EXPECT_EQ(aliasFolder(u"VELTRIS"_s, files()), dataFolder(3)) << "absent files are skipped";
}

TEST_F(AliasFiles, RelativeFolderIsTakenFromTheFilesFolder)
{
    writeFile(2, u"VELTRIS=data\n"_s);
    EXPECT_EQ(aliasFolder(u"VELTRIS"_s, files()), dataFolder(2));
}

TEST_F(AliasFiles, UnnamedAliasErrorSaysWhereItLooked)
{
    writeFile(1, u"OTHER=/elsewhere\n"_s);
    const QString message = errorOf([&] { aliasFolder(u"VELTRIS"_s, files()); });
    EXPECT_TRUE(message.contains(u"VELTRIS"_s)) << message.toStdString();
    for (const QString& looked : files())
        EXPECT_TRUE(message.contains(looked)) << message.toStdString();
}

TEST_F(AliasFiles, MissingOrEmptyFolderIsAnErrorNamingFolderAndFile)
{
    writeFile(1, u"VELTRIS="_s + place(1) + u"/gone\n"_s);
    writeFile(2, u"VELTRIS="_s + dataFolder(2) + u'\n');
    const QString missing = errorOf([&] { aliasFolder(u"VELTRIS"_s, files()); });
    EXPECT_TRUE(missing.contains(place(1) + u"/gone"_s)) << missing.toStdString();
    EXPECT_TRUE(missing.contains(file(1))) << "a later file does not stand in for a wrong first one";

    writeFile(1, u"VELTRIS=\n"_s);
    const QString empty = errorOf([&] { aliasFolder(u"VELTRIS"_s, files()); });
    EXPECT_TRUE(empty.contains(file(1))) << empty.toStdString();
}

TEST(AliasFileCandidates, UserConfigurationThenMachineThenProgramFolder)
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/custom/config");
    const QStringList configured = rl::app::aliasFileCandidates();
    qputenv("XDG_CONFIG_HOME", "relative/config");
    const QStringList relative = rl::app::aliasFileCandidates();
    qunsetenv("XDG_CONFIG_HOME");
    const QStringList unset = rl::app::aliasFileCandidates();
    if (!saved.isEmpty())
        qputenv("XDG_CONFIG_HOME", saved);

    const QStringList expected = {u"/custom/config/impressao-pedido/aliases.ini"_s,
                                  u"/etc/impressao-pedido/aliases.ini"_s,
                                  QCoreApplication::applicationDirPath() + u"/aliases.ini"_s};
    EXPECT_EQ(configured, expected);
    const QString home = QDir::homePath() + u"/.config/impressao-pedido/aliases.ini"_s;
    EXPECT_EQ(relative.value(0), home) << "a relative XDG_CONFIG_HOME is ignored";
    EXPECT_EQ(unset.value(0), home);
}

// A wrong configuration is mended from the message alone: it names each file
// read with what that file says about the alias, and shows the line to write.
TEST_F(AliasFiles, WrongConfigurationNamesEachFileReadAndTheLineToWrite)
{
    struct Case {
        const char* what;
        QStringList contents;  // per file; an empty entry leaves the file out
        QStringList lines;     // each a line of the message; %1 to %3 are the files
        const char* notNamed;  // a file after the one that named the alias
    };
    const std::vector<Case> cases = {
        {"not configured",
         {{}, u"OTHER=/elsewhere\n"_s, {}},
         {u"  %1: not there"_s, u"  %2: does not name VELTRIS"_s, u"  %3: not there"_s,
          u"  VELTRIS=/path/to/the/tables"_s},
         nullptr},
        {"missing folder",
         {{}, u"veltris = gone\n"_s, u"VELTRIS=data\n"_s},
         {u"  %1: not there"_s, u"  %2: VELTRIS=gone"_s,
          u"Correct the line in %2 to name the folder of the shop's tables:"_s,
          u"  VELTRIS=/path/to/the/tables"_s},
         "%3"},
        {"empty folder",
         {u"VELTRIS=\n"_s, {}, u"VELTRIS=data\n"_s},
         {u"  %1: VELTRIS="_s, u"Correct the line in %1 to name the folder of the shop's tables:"_s},
         "%2"},
    };
    for (const Case& c : cases) {
        for (int n = 1; n <= 3; ++n) {
            QFile::remove(file(n));
            if (!c.contents[n - 1].isEmpty())
                writeFile(n, c.contents[n - 1]);
        }
        const QString message = errorOf([&] { aliasFolder(u"VELTRIS"_s, files()); });
        const QStringList lines = message.split(u'\n');
        for (const QString& line : c.lines) {
            const QString expected = QString(line).replace(u"%1"_s, file(1)).replace(u"%2"_s, file(2)).replace(
                u"%3"_s, file(3));
            EXPECT_TRUE(lines.contains(expected)) << c.what << ": no line \"" << expected.toStdString()
                                                  << "\" in\n" << message.toStdString();
        }
        if (c.notNamed) {
            const QString unread = QString::fromLatin1(c.notNamed).replace(u"%2"_s, file(2)).replace(u"%3"_s, file(3));
            EXPECT_FALSE(message.contains(unread)) << c.what << ": a file after the one that named the alias";
        }
    }
}
