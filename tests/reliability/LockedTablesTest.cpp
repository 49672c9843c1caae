/*
 * Checks that shop tables held open and locked by another process, with the database engine's lock
 * files present, still open for reading. The export writes its output and the form finds an order,
 * while every file in the folder stays unchanged. A python3 helper opens and locks each non-lock
 * file, prints "held", then blocks on its standard input, which the test closes at the end to let
 * it exit.
 */
#include "ProgramRun.h"
#include "ShopFolder.h"

#include "app/TelaPrincipal.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

// Another program keeping the shop's tables: every file held open for
// writing and locked (both kinds of lock the system knows) until its input
// closes.
constexpr auto kHolder = R"(
import fcntl, sys
files = [open(name, 'r+b') for name in sys.argv[1:]]
for f in files:
    fcntl.flock(f, fcntl.LOCK_EX)
    fcntl.lockf(f, fcntl.LOCK_EX)
print('held', flush=True)
sys.stdin.read()
)";

// The lock files the other program's database engine keeps in the folder.
void writeLockFiles(const ShopCopy& shop)
{
    for (const QString& name : {u"PDOXUSRS.LCK"_s, u"PARADOX.LCK"_s, u"Acadpedd.LCK"_s, u"Pedditem.LCK"_s}) {
        QFile lock(shop.filePath(name));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray("CAIXA1\0\0", 8).repeated(16));
    }
}

}  // namespace

TEST(LockedTables, TablesHeldForWritingByAnotherProgramStillOpenForReading)
{
    const ShopCopy shop;
    writeLockFiles(shop);
    QStringList held;
    // The .LCK files are left out, so only the tables and their companion files are held.
    for (const QString& name : entriesOf(shop.path()))
        if (!name.endsWith(u".LCK"_s))
            held << shop.filePath(name);
    QProcess holder;
    holder.start(u"python3"_s, QStringList{u"-c"_s, QString::fromLatin1(kHolder)} + held);
    // Waits for "held" so every lock is in place before the export starts.
    ASSERT_TRUE(holder.waitForReadyRead(30000)) << holder.readAllStandardError().toStdString();
    ASSERT_EQ(holder.readLine().trimmed(), "held");
    // Snapshot of the folder, compared after both reads to show neither the files nor their locks
    // were changed.
    const FolderState before = folderState(shop.path());
    ASSERT_GE(before.size(), 8u);

    ProgramSandbox sandbox;
    QTemporaryDir out;
    const ProgramOutcome outcome =
        sandbox.run(exportProgram(), {u"--data"_s, shop.path(), u"151"_s, out.filePath(u"151.rpf"_s)});
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_GT(QFileInfo(out.filePath(u"151.rpf"_s)).size(), 0);
    {
        app::TForm1 form(shop.path(), app::StartUpActions{});
        EXPECT_TRUE(form.LocateOrder(u"123"_s));
    }
    EXPECT_EQ(changedFiles(before, folderState(shop.path())), QStringList()) << "the other program's locks stay";

    // Closing its input ends sys.stdin.read() in the helper, which releases the locks as it exits.
    holder.closeWriteChannel();
    EXPECT_TRUE(holder.waitForFinished(30000));
}

}  // namespace rl::test
