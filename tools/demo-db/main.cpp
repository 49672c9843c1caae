// Writes the demonstration database of the shop into a folder.

#include "common/RLCommandInfo.h"
#include "platform/RLRuntimeFolder.h"
#include "tools/demo-db/DemoDatabase.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr rl::CommandInfo info{
    "[--history N [--unkeyed]] [--large-order N [--distinct-items]] FOLDER",
    "Writes the demonstration database of the shop (the eight tables, a logo\n"
    "and orders 100 to 206, 123, 1000, 10000, A1, ...) into FOLDER, which is\n"
    "created when missing; tables already there are replaced.\n"
    "--history N adds N older orders of 10 items each (\"000001\" to N, N from\n"
    "1 to 999999) before them, with the order tables keyed and indexed, or\n"
    "unkeyed with --unkeyed.\n"
    "--large-order N adds one more order after them, numbered N, of N items\n"
    "(N from 1 to 999999, not the number of another order); with\n"
    "--distinct-items, every item has a description, quantity and price of its\n"
    "own, as a shop's real orders have them, instead of catalogue lines."};

struct DemoRequest {
    rl::demo::DemoVariant variant;
    QString folder;
};

// The count an option gives, from 1 to 999999, or none.
std::optional<int> countArgument(const QStringList& arguments, qsizetype at)
{
    if (at >= arguments.size())
        return std::nullopt;
    bool ok = false;
    const int count = arguments[at].toInt(&ok);
    if (!ok || count <= 0 || count >= 1000000)
        return std::nullopt;
    return count;
}

// The request the arguments make, or none when they make no sense.
std::optional<DemoRequest> demoRequest(QStringList arguments)
{
    DemoRequest request;
    if (arguments.size() >= 3 && arguments[0] == u"--history"_s) {
        const std::optional<int> count = countArgument(arguments, 1);
        if (!count)
            return std::nullopt;
        request.variant.historyOrders = *count;
        arguments = arguments.mid(2);
        request.variant.keyedHistory = arguments.first() != u"--unkeyed"_s;
        if (!request.variant.keyedHistory)
            arguments.removeFirst();
    }
    if (!arguments.isEmpty() && arguments[0] == u"--large-order"_s) {
        const std::optional<int> count = countArgument(arguments, 1);
        if (!count)
            return std::nullopt;
        request.variant.largeOrderItems = *count;
        arguments = arguments.mid(2);
        request.variant.distinctLargeItems = !arguments.isEmpty() && arguments[0] == u"--distinct-items"_s;
        if (request.variant.distinctLargeItems)
            arguments.removeFirst();
    }
    // An option it does not know is a mistake, not a folder name.
    if (arguments.size() != 1 || arguments[0].startsWith(u"--"_s))
        return std::nullopt;
    request.folder = arguments[0];
    return request;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const auto status = rl::answerInfoRequest(argc, argv, info))
        return *status;
    rl::platform::provideRuntimeFolder();
    // The logo is drawn off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const std::optional<DemoRequest> request = demoRequest(QGuiApplication::arguments().mid(1));
    if (!request)
        return rl::reportUsage(argv[0], info);
    if (!QDir().mkpath(request->folder)) {
        std::fprintf(stderr, "demo-db: cannot create the folder %s\n", qPrintable(request->folder));
        return 1;
    }
    try {
        rl::demo::writeDemoDatabase(request->folder, request->variant);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "demo-db: %s\n", error.what());
        return 1;
    }
    return 0;
}
