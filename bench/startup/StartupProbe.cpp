// Linked into the program to time its start. When a page box of the preview
// window has painted its page for the first time, prints the seconds since
// the process was started (exec and dynamic loading included) and closes the
// window, which ends the program the usual way.

#include "preview/RLPreview.h"
#include "preview/RLPreviewBox.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

// The process's start in seconds since boot: field 22 of /proc/self/stat,
// counted after the command name, which is in parentheses and may hold blanks.
double processStartSinceBoot()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int kStartTime = 22 - 3;
    return fields.size() > kStartTime ? fields[kStartTime].toDouble() / sysconf(_SC_CLK_TCK) : -1;
}

double secondsSinceBoot()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

bool showsAPage(const rl::TRLPreviewBox& box)
{
    for (const QWidget* parent = box.parentWidget(); parent; parent = parent->parentWidget()) {
        if (const auto* view = qobject_cast<const rl::TRLPreview*>(parent))
            return bool(view->pageAt(box.pageIndex()));
    }
    return false;
}

// Watches every event of the application for the first paint of a box
// that shows a page; the time is taken once that paint has been handled.
class FirstPagePainted : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_seen || event->type() != QEvent::Paint)
            return false;
        auto* box = qobject_cast<rl::TRLPreviewBox*>(watched);
        if (!box || !showsAPage(*box))
            return false;
        m_seen = true;
        QWidget* window = box->window();
        QMetaObject::invokeMethod(
            this,
            [window] {
                // Written without the locale (printf would write "0,213" under
                // pt_BR), so that the benchmark reads it under any language.
                const double seconds = secondsSinceBoot() - processStartSinceBoot();
                const QByteArray line = "first page painted after " + QByteArray::number(seconds, 'f', 3) + " s\n";
                std::fputs(line.constData(), stdout);
                std::fflush(stdout);
                window->close();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool m_seen = false;
};

void installProbe()
{
    qApp->installEventFilter(new FirstPagePainted(qApp));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
