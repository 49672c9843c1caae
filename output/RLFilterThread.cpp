/*
 * Runs a filter's page loop on a QThread of its own and keeps, on the window thread, a count of
 * such runs so the program can wait for them. Start counts the run before starting it and queues
 * its cleanup to the window thread when the thread finishes. run hands RLError and std::exception
 * messages to a replaceable handler through a queued call, showing an error box by default, and
 * stays silent on RLAbort. WaitForBackgroundRuns processes events until the count reaches zero and
 * is connected to aboutToQuit once per process.
 */
#include "output/RLFilterThread.h"

#include "common/RLError.h"
#include "output/RLFilters.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>

namespace rl {

namespace {

// Counted on the window thread only: a run counts from its start until its
// thread has finished.
int& runningThreads()
{
    static int count = 0;
    return count;
}

void showErrorBox(const QString& message)
{
    QMessageBox::critical(nullptr, QGuiApplication::applicationDisplayName(), message);
}

void reportOnWindowThread(const QString& message)
{
    QMetaObject::invokeMethod(
        qApp, [message] { backgroundRunErrorHandler()(message); }, Qt::QueuedConnection);
}

void waitAtQuitOnce()
{
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &WaitForBackgroundRuns);
}

}  // namespace

TFilterThread::TFilterThread(TRLCustomFilter& filter) : m_filter(filter) {}

void TFilterThread::Start(TRLCustomFilter& filter)
{
    waitAtQuitOnce();
    auto* thread = new TFilterThread(filter);
    ++runningThreads();
    // Queued to the window thread, where the thread object lives.
    connect(thread, &QThread::finished, qApp, [thread] {
        // Waiting lets run() return fully before the deferred delete, and the count drops only
        // afterwards, so WaitForBackgroundRuns keeps waiting until this cleanup has run.
        thread->wait();
        thread->deleteLater();
        --runningThreads();
    });
    thread->start();
}

void TFilterThread::run()
{
    try {
        m_filter.runLoop(true);
    } catch (const RLError& error) {
        reportOnWindowThread(error.message());
    } catch (const RLAbort&) {
        // A cancelled run says nothing.
    } catch (const std::exception& error) {
        reportOnWindowThread(QString::fromLocal8Bit(error.what()));
    }
}

std::function<void(const QString& message)>& backgroundRunErrorHandler()
{
    static std::function<void(const QString&)> handler = showErrorBox;
    return handler;
}

int backgroundRunCount()
{
    return runningThreads();
}

void WaitForBackgroundRuns()
{
    while (runningThreads() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace rl
