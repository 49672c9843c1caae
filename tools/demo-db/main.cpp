// demo-db [--history N [--unkeyed]] FOLDER: writes the demonstration
// database of the shop into FOLDER (created when missing); --history adds N
// older orders of 10 items each before the demonstration orders, with keyed
// order tables or, with --unkeyed, unkeyed ones.

#include "tools/demo-db/DemoDatabase.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char** argv)
{
    // The logo is drawn off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList arguments = QGuiApplication::arguments().mid(1);
    rl::demo::DemoVariant variant;
    bool historyOk = true;
    if (arguments.size() >= 3 && arguments[0] == u"--history"_s) {
        variant.historyOrders = arguments[1].toInt(&historyOk);
        historyOk = historyOk && variant.historyOrders > 0 && variant.historyOrders < 1000000;
        arguments = arguments.mid(2);
        variant.keyedHistory = arguments.first() != u"--unkeyed"_s;
        if (!variant.keyedHistory)
            arguments.removeFirst();
    }
    if (arguments.size() != 1 || !historyOk) {
        std::fputs("usage: demo-db [--history N [--unkeyed]] FOLDER\n"
                   "  N older orders of 10 items each, 1 to 999999\n", stderr);
        return 2;
    }
    const QString folder = arguments[0];
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "demo-db: cannot create the folder %s\n", qPrintable(folder));
        return 1;
    }
    try {
        rl::demo::writeDemoDatabase(folder, variant);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "demo-db: %s\n", error.what());
        return 1;
    }
    return 0;
}
