#include "rl/Version.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Command {
    QString name;
    QString path;
};

const std::vector<Command>& commands()
{
    static const std::vector<Command> all = {
        {u"impressao-pedido"_s, QString::fromUtf8(RL_PROGRAM)},
        {u"impressao-pedido-export"_s, QString::fromUtf8(RL_EXPORT_PROGRAM)},
        {u"demo-db"_s, QString::fromUtf8(RL_DEMO_DB)},
        {u"paradox-dump"_s, QString::fromUtf8(RL_PARADOX_DUMP)},
        {u"formula-eval"_s, QString::fromUtf8(RL_FORMULA_EVAL)},
        {u"paradox-to-sql"_s, QString::fromUtf8(RL_PARADOX_TO_SQL)},
    };
    return all;
}

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Runs a command in folder as on a machine without a display and without a
// Qt platform chosen: the program with a window could not open one, so its
// --help and --version must be answered before it tries. Standard input is
// closed.
Outcome run(const QString& path, const QStringList& arguments, const QString& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(path, arguments);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000)) << path.toStdString();
    Outcome result;
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

std::string describe(const QString& name, const QStringList& arguments, const Outcome& result)
{
    return (name + u' ' + arguments.join(u' ') + u"\n--- out:\n"_s + result.out + u"--- err:\n"_s + result.err)
        .toStdString();
}

}  // namespace

// Each command answers --help and --version before it starts anything: no
// display, no tables, nothing written.
TEST(CommandLine, EveryCommandAnswersHelpAndVersion)
{
    QTemporaryDir folder;
    for (const Command& command : commands()) {
        const Outcome version = run(command.path, {u"--version"_s}, folder.path());
        EXPECT_EQ(version.status, 0) << describe(command.name, {u"--version"_s}, version);
        EXPECT_EQ(version.out, command.name + u' ' + QString::fromLatin1(rl::programVersion) + u'\n')
            << describe(command.name, {u"--version"_s}, version);

        for (const QString& option : {u"--help"_s, u"-h"_s}) {
            const Outcome help = run(command.path, {option}, folder.path());
            EXPECT_EQ(help.status, 0) << describe(command.name, {option}, help);
            EXPECT_TRUE(help.out.contains(command.name) && help.out.contains(u"--version"_s))
                << describe(command.name, {option}, help);
        }
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "an answer wrote something";
}

// Arguments a command cannot use give its usage on standard error and status
// 2, and never become a file or folder name.
TEST(CommandLine, WrongArgumentsGiveTheUsage)
{
    const struct {
        const char* command;
        QStringList arguments;
    } cases[] = {
        {"paradox-dump", {}},
        {"paradox-dump", {u"--bogus"_s}},
        {"paradox-dump", {u"--codepage"_s, u"x"_s, u"T.DB"_s}},
        {"paradox-dump", {u"A.DB"_s, u"B.DB"_s}},
        {"formula-eval", {u"1+1"_s}},
        {"demo-db", {}},
        {"demo-db", {u"--bogus"_s}},
        {"demo-db", {u"--history"_s, u"0"_s, u"out"_s}},
        {"demo-db", {u"--history"_s, u"5"_s, u"--bogus"_s}},
        {"demo-db", {u"--large-order"_s, u"1000000"_s, u"out"_s}},
        {"demo-db", {u"--large-order"_s, u"out"_s}},
        {"demo-db", {u"out"_s, u"extra"_s}},
        {"paradox-to-sql", {}},
        {"paradox-to-sql", {u"shop"_s}},
        {"paradox-to-sql", {u"--bogus"_s, u"shop"_s, u"sqlite:out"_s}},
        {"paradox-to-sql", {u"shop"_s, u"sqlite:out"_s, u"extra"_s}},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.command);
        const auto command = std::find_if(commands().begin(), commands().end(),
                                          [&](const Command& known) { return known.name == name; });
        ASSERT_NE(command, commands().end());
        const Outcome result = run(command->path, c.arguments, folder.path());
        EXPECT_EQ(result.status, 2) << describe(name, c.arguments, result);
        EXPECT_TRUE(result.err.startsWith(u"usage: "_s + name + u' ')) << describe(name, c.arguments, result);
        EXPECT_TRUE(result.out.isEmpty()) << describe(name, c.arguments, result);
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{})
        << "a wrong argument was taken for a name";
}

// A large order may not take the number of an order the database already
// holds: two orders of one number would read as one.
TEST(CommandLine, DemoDatabaseRefusesALargeOrderOfATakenNumber)
{
    const auto demoDb = std::find_if(commands().begin(), commands().end(),
                                     [](const Command& known) { return known.name == u"demo-db"_s; });
    ASSERT_NE(demoDb, commands().end());
    QTemporaryDir folder;
    const QStringList arguments{u"--large-order"_s, u"123"_s, u"shop"_s};
    const Outcome result = run(demoDb->path, arguments, folder.path());
    EXPECT_EQ(result.status, 1) << describe(u"demo-db"_s, arguments, result);
    EXPECT_TRUE(result.err.contains(u"order 123 is already in the database"_s))
        << describe(u"demo-db"_s, arguments, result);
}
