/*
 * Sends real X input by running xdotool through runTool; each helper returns whether xdotool
 * exited with status 0, and a failure also fails the current test, showing the command and its
 * output. Clicks and wheel turns first move the pointer to a point of the widget mapped to screen
 * coordinates, so the event reaches whatever window lies there. windowManagerReady shows a probe
 * widget until its frame geometry differs from its geometry, i.e. until a frame has been put round
 * it.
 */
#include "DesktopInput.h"

#include "ToolRun.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

namespace {

bool xdotool(const QStringList& arguments)
{
    const ToolRun run = runTool(u"xdotool"_s, arguments);
    EXPECT_EQ(run.exitCode, 0) << "xdotool " << arguments.join(u' ').toStdString() << ": "
                               << run.output.toStdString();
    return run.exitCode == 0;
}

bool moveTo(const QWidget& widget, QPoint point)
{
    const QPoint screen = widget.mapToGlobal(point);
    // --sync makes xdotool wait until the pointer has actually moved before the click that
    // follows.
    return xdotool({u"mousemove"_s, u"--sync"_s, QString::number(screen.x()), QString::number(screen.y())});
}

}  // namespace

bool windowManagerReady()
{
    QWidget probe;
    probe.setGeometry(10, 10, 100, 50);
    for (int attempt = 0; attempt < 10; ++attempt) {
        probe.show();
        // Up to 10 tries of one second each; hiding between tries lets the probe be mapped again,
        // now under the window manager.
        if (QTest::qWaitFor([&] { return probe.frameGeometry() != probe.geometry(); }, 1000))
            return true;
        probe.hide();
    }
    return false;
}

bool pressKeys(const QString& keys)
{
    return xdotool(QStringList{u"key"_s, u"--delay"_s, u"30"_s} + keys.split(u' ', Qt::SkipEmptyParts));
}

bool typeText(const QString& text)
{
    return xdotool({u"type"_s, u"--delay"_s, u"30"_s, text});
}

bool clickAt(const QWidget& widget, QPoint point, int count)
{
    // The && leaves out the click when the pointer could not be moved.
    return moveTo(widget, point)
           && xdotool({u"click"_s, u"--repeat"_s, QString::number(count), u"--delay"_s, u"60"_s, u"1"_s});
}

bool clickAtCentre(const QWidget& widget)
{
    return clickAt(widget, widget.rect().center());
}

bool turnWheel(const QWidget& widget, int notches)
{
    // Buttons 4 and 5 are the wheel's notches up and down.
    return moveTo(widget, widget.rect().center())
           && xdotool({u"click"_s, u"--repeat"_s, QString::number(std::abs(notches)), u"--delay"_s, u"20"_s,
                       notches > 0 ? u"4"_s : u"5"_s});
}

}  // namespace rl::test
