/*
 * Entry point of the copy tool. It parses the flags and the two positional arguments (source
 * folder and target address), then reads the source tables: all of them with --all, otherwise the
 * note tables. It opens the target (PostgreSQL through its own class, SQLite and Firebird through
 * Qt SQL) and hands everything to copyTables, with stop signals wired to a flag the copy checks
 * between rows. The outcome becomes exit status 0, 1 or 130 and a message on stderr.
 */
#include "ImportTexts.h"
#include "PostgresTarget.h"
#include "ProgressBar.h"
#include "QtSqlTarget.h"
#include "SourceTables.h"
#include "TableCopy.h"
#include "TargetAddress.h"
#include "common/RLCommandInfo.h"
#include "common/RLError.h"

#include <QCoreApplication>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int exitCopied = 0;
constexpr int exitFailed = 1;
// 130 follows the shell convention of 128 plus SIGINT's number, 2.
constexpr int exitStopped = 130;

std::atomic<bool> stopRequested{false};

void requestStop(int)
{
    stopRequested.store(true);
}

// Ctrl-C, a closed terminal or a polite kill stop the copy between two rows,
// and the target is put back.
void catchStopSignals()
{
    // From here on, these signals no longer end the process; they only set stopRequested, so the
    // copy can reach its rollback.
    struct sigaction action = {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

struct Arguments {
    bool all = false;
    bool replace = false;
    QString folder;
    QString target;
};

std::optional<Arguments> parseArguments(int argc, char** argv)
{
    Arguments arguments;
    QStringList positional;
    for (int i = 1; i < argc; ++i) {
        // Flags may stand anywhere among the positional arguments. An unknown "--" option gives
        // usage, while a single-dash word counts as positional.
        if (std::strcmp(argv[i], "--all") == 0)
            arguments.all = true;
        else if (std::strcmp(argv[i], "--replace") == 0)
            arguments.replace = true;
        else if (std::strncmp(argv[i], "--", 2) == 0)
            return std::nullopt;
        else
            positional << QString::fromLocal8Bit(argv[i]);
    }
    // For example, "notes sqlite:out.db --replace" gives folder "notes" and target
    // "sqlite:out.db"; one or three positional arguments give usage.
    if (positional.size() != 2)
        return std::nullopt;
    arguments.folder = positional.at(0);
    arguments.target = positional.at(1);
    return arguments;
}

void report(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

std::unique_ptr<rl::import::Target> openTarget(const rl::import::TargetAddress& address)
{
    if (address.kind == rl::import::DatabaseKind::PostgreSQL)
        return std::make_unique<rl::import::PostgresTarget>(address);
    return std::make_unique<rl::import::QtSqlTarget>(address);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const rl::import::ImportTexts& texts = rl::import::importTexts().chosen();
    // The byte arrays are named locals, so the pointers placed in info stay valid for the whole of
    // main.
    const QByteArray synopsis = texts.Synopsis.toLocal8Bit();
    const QByteArray description = texts.Description.toLocal8Bit();
    const rl::CommandInfo info{synopsis.constData(), description.constData()};
    if (const auto status = rl::answerInfoRequest(argc, argv, info))
        return *status;
    const std::optional<Arguments> arguments = parseArguments(argc, argv);
    if (!arguments)
        return rl::reportUsage(argv[0], info);
    const std::optional<rl::import::TargetAddress> address = rl::import::parseTargetAddress(arguments->target);
    if (!address) {
        report(texts.NotADatabase.arg(arguments->target));
        return exitFailed;
    }
    catchStopSignals();
    // Declared outside the try so every catch can reach it; it stays null when reading the tables
    // or opening the target fails.
    std::unique_ptr<rl::import::Target> target;
    try {
        const std::vector<rl::import::SourceTable> tables =
            arguments->all ? rl::import::allTables(arguments->folder) : rl::import::noteTables(arguments->folder);
        target = openTarget(*address);
        // Firebird's embedded engine takes the stop signals for itself when
        // it starts, and would end the connection under the copy: ours again.
        catchStopSignals();
        rl::import::ProgressBar progress(stderr);
        // The braces fill CopyOptions in field order: replace, targetName, stop.
        rl::import::copyTables(tables, *target, {arguments->replace, address->shown, &stopRequested}, progress);
        return exitCopied;
    } catch (const rl::import::CopyStopped&) {
        if (target)
            target->abandon();
        // The leading newline ends the progress output's line before the message.
        report(u"\n"_s + texts.Stopped.arg(address->shown));
        return exitStopped;
    } catch (const rl::import::CopyLeftChanges& error) {
        report(error.message());
        return error.stopped() ? exitStopped : exitFailed;
    } catch (const rl::RLError& error) {
        if (target)
            target->abandon();
        report(error.message());
        report(texts.NothingChanged.arg(address->shown));
        return exitFailed;
    }
}
