#include "DemoFolder.h"
#include "EnvironmentScope.h"
#include "ErrorOf.h"
#include "FakeStartUp.h"

#include "app/AliasTable.h"
#include "app/MainRoutine.h"
#include "common/RLError.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using rl::app::aliasLocation;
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
    EXPECT_EQ(aliasLocation(u"VELTRIS"_s, files()), dataFolder(2));

    writeFile(1, u"; the shop's tables\n\n  veltris  =  "_s + dataFolder(1) + u"  \n"_s);
    EXPECT_EQ(aliasLocation(u"VELTRIS"_s, files()), dataFolder(1)) << "names compare without case, blanks trimmed";

    QFile::remove(file(1));
    QFile::remove(file(2));
    EXPECT_EQ(aliasLocation(u"VELTRIS"_s, files()), dataFolder(3)) << "absent files are skipped";
}

TEST_F(AliasFiles, RelativeFolderIsTakenFromTheFilesFolder)
{
    writeFile(2, u"VELTRIS=data\n"_s);
    EXPECT_EQ(aliasLocation(u"VELTRIS"_s, files()), dataFolder(2));
}

TEST_F(AliasFiles, UnnamedAliasErrorSaysWhereItLooked)
{
    writeFile(1, u"OTHER=/elsewhere\n"_s);
    const QString message = errorOf([&] { aliasLocation(u"VELTRIS"_s, files()); });
    EXPECT_TRUE(message.contains(u"VELTRIS"_s)) << message.toStdString();
    for (const QString& looked : files())
        EXPECT_TRUE(message.contains(looked)) << message.toStdString();
}

TEST_F(AliasFiles, MissingOrEmptyFolderIsAnErrorNamingFolderAndFile)
{
    writeFile(1, u"VELTRIS="_s + place(1) + u"/gone\n"_s);
    writeFile(2, u"VELTRIS="_s + dataFolder(2) + u'\n');
    const QString missing = errorOf([&] { aliasLocation(u"VELTRIS"_s, files()); });
    EXPECT_TRUE(missing.contains(place(1) + u"/gone"_s)) << missing.toStdString();
    EXPECT_TRUE(missing.contains(file(1))) << "a later file does not stand in for a wrong first one";

    writeFile(1, u"VELTRIS=\n"_s);
    const QString empty = errorOf([&] { aliasLocation(u"VELTRIS"_s, files()); });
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
        const QString message = errorOf([&] { aliasLocation(u"VELTRIS"_s, files()); });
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

// A database address stands where a folder does; a relative database file is
// taken from the alias file's folder, as a relative folder is.
TEST_F(AliasFiles, DatabaseAddressesInEachForm)
{
    const struct {
        QString value;
        QString location;  // %1: the alias file's folder
    } cases[] = {
        {u"sqlite:shop.db"_s, u"sqlite:%1/shop.db"_s},
        {u"sqlite:/var/lib/shop/shop.db"_s, u"sqlite:/var/lib/shop/shop.db"_s},
        {u"postgresql://clerk@db.shop:5433/shop?sslmode=require"_s,
         u"postgresql://clerk@db.shop:5433/shop?sslmode=require"_s},
        {u"postgres:///shop?service=shop"_s, u"postgres:///shop?service=shop"_s},
        {u"firebird:server:/srv/shop.fdb"_s, u"firebird:server:/srv/shop.fdb"_s},
        {u"firebird:shop.fdb"_s, u"firebird:%1/shop.fdb"_s},
    };
    for (const auto& c : cases) {
        writeFile(2, u"VELTRIS="_s + c.value + u'\n');
        EXPECT_EQ(aliasLocation(u"VELTRIS"_s, files()), QString(c.location).arg(place(2))) << c.value.toStdString();
    }
}

// A wrong address is told as a wrong folder is, with every form the line may
// take; a password written against the rules is never shown again.
TEST_F(AliasFiles, WrongDatabaseAddressesAreToldWithTheFormsToWrite)
{
    const struct {
        QString value;
        QString says;
    } cases[] = {
        {u"sqlite:"_s, u"no database file after \"sqlite:\""_s},
        {u"firebird:"_s, u"no database file after \"firebird:\""_s},
        {u"postgresql://clerk:s3cret@db.shop/shop"_s, u"keep it in ~/.pgpass"_s},
        {u"postgresql://clerk@db.shop/shop?password=s3cret"_s, u"keep it in ~/.pgpass"_s},
        {u"postgresql://db.shop/shop?options=a;b"_s, u"';'"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        writeFile(1, u"VELTRIS="_s + c.value + u'\n');
        const QString message = errorOf([&] { aliasLocation(u"VELTRIS"_s, files()); });
        const QStringList lines = message.split(u'\n');
        EXPECT_TRUE(message.contains(c.says)) << message.toStdString();
        EXPECT_TRUE(message.contains(file(1))) << message.toStdString();
        EXPECT_FALSE(message.contains(u"s3cret"_s)) << message.toStdString();
        for (const QString& form : {u"  VELTRIS=/path/to/the/tables"_s, u"  VELTRIS=sqlite:/path/to/shop.db"_s,
                                    u"  VELTRIS=postgresql://user@host:5432/shop"_s,
                                    u"  VELTRIS=firebird:host:/path/to/shop.fdb"_s})
            EXPECT_TRUE(lines.contains(form)) << "no line " << form.toStdString() << " in\n" << message.toStdString();
    }
}

// On a first start the user chooses the tables; the choice goes into the
// user's own alias file, whose other lines stay, and the run goes on.
TEST_F(AliasFiles, FirstStartWritesTheChosenLocationAndGoesOn)
{
    const rl::test::EnvironmentScope config("XDG_CONFIG_HOME", place(1).toUtf8());
    const QString userFile = place(1) + u"/impressao-pedido/aliases.ini"_s;
    const auto notConfigured = [] () -> QString { return aliasLocation(u"VELTRIS"_s, {}); };
    const rl::test::DemoFolder demo;
    struct Case {
        const char* what;
        QString chosen;
        int status;
        QString written;  // the user's file afterwards; empty: none
    };
    const Case cases[] = {
        {"declined", QString(), rl::app::tablesNotOpenedStatus, QString()},
        {"not a folder", place(1) + u"/nowhere"_s, rl::app::tablesNotOpenedStatus, QString()},
        {"malformed address", u"postgresql://clerk:s3cret@host/shop"_s, rl::app::tablesNotOpenedStatus, QString()},
        {"the demo folder", demo.path(), 0, u"OTHER=/elsewhere\nVELTRIS="_s + demo.path() + u'\n'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir().mkpath(QFileInfo(userFile).path());
        {
            QFile out(userFile);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("OTHER=/elsewhere\n");
        }
        rl::test::FakeStartUp fake;
        fake.argument = u"123"_s;
        QStringList asked;
        auto actions = fake.actions();
        actions.requestEnd = [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); };
        actions.chooseTables = [&](const QString& text) {
            asked << text;
            return c.chosen;
        };
        EXPECT_EQ(rl::app::runMainRoutine(actions, notConfigured), c.status);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].contains(u"The database alias VELTRIS is not configured"_s)) << asked[0].toStdString();
        QFile in(userFile);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(in.readAll()), c.written.isEmpty() ? u"OTHER=/elsewhere\n"_s : c.written);
        if (c.chosen.isEmpty()) {
            EXPECT_TRUE(fake.errors.isEmpty()) << "declining is not an error";
        } else if (c.status != 0) {
            EXPECT_EQ(fake.errors.size(), 1);
        }
        EXPECT_FALSE(fake.errors.join(u'\n').contains(u"s3cret"_s));
    }
}
