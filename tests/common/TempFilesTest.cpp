/*
 * Tests the temporary-file utilities: the temp folder and its fallback, the names drawn in it, and
 * the registry of files deleted at exit, with its limits. End-of-process behaviour is checked by
 * running the start-up helper in a given mode. The test reads the file name the helper prints
 * first, then lets it exit, unregister the file or be killed by a signal. Afterwards it checks
 * whether the file remains. TempDirOverride puts TMPDIR back afterwards, so one case's folder does
 * not reach the next.
 */
#include "common/RLError.h"
#include "common/RLUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs the helper program in the given mode and returns the temporary file
// name it printed, leaving the process running or finished.
QString startHelper(QProcess& helper, const QString& mode)
{
    helper.start(QString::fromLocal8Bit(RL_STARTUP_HELPER), {mode});
    // An empty name comes back if the helper fails to start or prints nothing within ten seconds;
    // callers assert on that.
    if (!helper.waitForStarted() || !helper.waitForReadyRead(10000))
        return {};
    return QString::fromLocal8Bit(helper.readLine()).trimmed();
}

}  // namespace

TEST(TempFiles, TempDirEndsWithOneSlash)
{
    const QString dir = rl::tempDir();
    EXPECT_TRUE(dir.endsWith(u'/'));
    EXPECT_FALSE(dir.endsWith(u"//"_s));
    // Canonical paths are compared, so symbolic links and the trailing slash make no difference.
    EXPECT_EQ(QDir(dir).canonicalPath(), QDir(QDir::tempPath()).canonicalPath());
}

TEST(TempFiles, NamesDrawnInARowDifferAndBothExistEmpty)
{
    const QString first = rl::newTempFileName();
    const QString second = rl::newTempFileName();
    EXPECT_NE(first, second);
    for (const QString& name : {first, second}) {
        const QFileInfo info(name);
        EXPECT_TRUE(info.exists()) << qPrintable(name);
        EXPECT_EQ(info.size(), 0);
        EXPECT_EQ(info.absolutePath() + u'/', rl::tempDir());
        EXPECT_TRUE(info.fileName().startsWith(u"~fr"_s));
        EXPECT_TRUE(info.fileName().endsWith(u".tmp"_s));
        bool isNumber = false;
        // The three-character prefix and four-character suffix are cut off; what remains must be a
        // number from 0 to 2147483646.
        const qint64 number = info.fileName().mid(3).chopped(4).toLongLong(&isNumber);
        EXPECT_TRUE(isNumber);
        EXPECT_GE(number, 0);
        EXPECT_LE(number, 2147483646);
        // Drawing a name creates the file, so each one is removed here.
        QFile::remove(name);
    }
}

// Sets TMPDIR for the life of the object.
class TempDirOverride {
public:
    // The old value is saved, along with whether it was set at all, so an unset TMPDIR is unset
    // again rather than left empty.
    explicit TempDirOverride(const QByteArray& value)
        : m_saved(qgetenv("TMPDIR")), m_wasSet(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", value);
    }
    ~TempDirOverride()
    {
        if (m_wasSet)
            qputenv("TMPDIR", m_saved);
        else
            qunsetenv("TMPDIR");
    }

private:
    QByteArray m_saved;
    bool m_wasSet;
};

TEST(TempFiles, MissingTempFolderFallsBackToTmp)
{
    const TempDirOverride missing("/nonexistent-folder-for-temp-files");
    // A TMPDIR that does not exist gives /tmp/, still with its single trailing slash.
    EXPECT_EQ(rl::tempDir(), u"/tmp/"_s);
}

TEST(TempFiles, FolderThatTakesNoFilesIsAClearError)
{
    // A plain file where the folder should be: no name can be created in it.
    const QString notAFolder = rl::newTempFileName();
    {
        const TempDirOverride blocked(QFile::encodeName(notAFolder));
        // TMPDIR names a regular file, so creating a name in it throws RLError instead of
        // returning a name.
        EXPECT_THROW(rl::newTempFileName(), rl::RLError);
    }
    // The file is removed only after the override has restored TMPDIR.
    QFile::remove(notAFolder);
}

TEST(TempFiles, UnregisteringAnUnknownNameIsHarmless)
{
    EXPECT_NO_THROW(rl::unregisterTempFile(u"/no/such/registered/file"_s));
}

TEST(TempFiles, OverlongNameIsRefused)
{
    // Both a 5000-character name and an empty name are refused with RLError.
    EXPECT_THROW(rl::registerTempFile(QString(5000, u'x')), rl::RLError);
    EXPECT_THROW(rl::registerTempFile(QString()), rl::RLError);
}

TEST(TempFiles, FullRegistryIsAClearErrorAndFreedPlacesAreReused)
{
    QStringList names;
    bool refused = false;
    // Registers names that are never created until the registry refuses one. The cap of 10000 ends
    // the loop if no limit is reached, and the expectation below then fails.
    while (!refused && names.size() < 10000) {
        const QString name = rl::tempDir() + u"~fr-never-created-"_s + QString::number(names.size());
        try {
            rl::registerTempFile(name);
            names.append(name);
        } catch (const rl::RLError&) {
            refused = true;
        }
    }
    EXPECT_TRUE(refused);
    ASSERT_FALSE(names.isEmpty());
    // Freeing one place must let the next registration succeed.
    rl::unregisterTempFile(names.takeLast());
    const QString again = rl::tempDir() + u"~fr-never-created-again"_s;
    EXPECT_NO_THROW(rl::registerTempFile(again));
    names.append(again);
    // Every registered name is taken off again, so the registry's places are free for the tests
    // that follow.
    for (const QString& name : names)
        rl::unregisterTempFile(name);
}

TEST(TempFiles, RegisteredFileIsDeletedAtNormalExit)
{
    QProcess helper;
    const QString name = startHelper(helper, u"exit"_s);
    ASSERT_FALSE(name.isEmpty());
    ASSERT_TRUE(helper.waitForFinished());
    EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(helper.exitCode(), 0);
    // The file existed when its name was printed; the helper's normal exit removed it.
    EXPECT_FALSE(QFile::exists(name));
}

TEST(TempFiles, UnregisteredFileIsKeptAtExit)
{
    QProcess helper;
    const QString name = startHelper(helper, u"unregister"_s);
    ASSERT_FALSE(name.isEmpty());
    ASSERT_TRUE(helper.waitForFinished());
    EXPECT_TRUE(QFile::exists(name));
    QFile::remove(name);
}

TEST(TempFiles, RegisteredFileIsDeletedWhenASignalEndsTheProcess)
{
    // Each signal gets a fresh helper.
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        QProcess helper;
        const QString name = startHelper(helper, u"wait"_s);
        ASSERT_FALSE(name.isEmpty());
        ASSERT_TRUE(QFile::exists(name));
        ASSERT_EQ(::kill(static_cast<pid_t>(helper.processId()), signalNumber), 0);
        ASSERT_TRUE(helper.waitForFinished());
        // Still ended by the signal, not by a normal exit.
        EXPECT_EQ(helper.exitStatus(), QProcess::CrashExit) << signalNumber;
        EXPECT_EQ(helper.exitCode(), signalNumber);
        EXPECT_FALSE(QFile::exists(name)) << signalNumber;
    }
}

TEST(TempFiles, StartUpDeletesStaleLogInProgramFolder)
{
    const QString helperPath = QString::fromLocal8Bit(RL_STARTUP_HELPER);
    // A log file placed next to the helper executable before start-up must be gone once init has
    // run.
    const QString log = QFileInfo(helperPath).absolutePath() + u"/RAro.log"_s;
    QFile stale(log);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("old");
    stale.close();
    QProcess helper;
    helper.start(helperPath, {u"init"_s});
    ASSERT_TRUE(helper.waitForFinished());
    EXPECT_EQ(helper.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(log));
}
