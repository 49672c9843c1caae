#pragma once

// Keys, clicks and the wheel given through the X server (xdotool's XTEST
// input), as a keyboard and a mouse give them: they reach the window the
// window manager has focused, not a widget chosen by the test. For tests
// that run on an Xvfb server with a window manager (with-xvfb.sh --wm).

#include <QPoint>
#include <QString>

class QWidget;

namespace rl::test {

// A window manager that is still starting leaves windows mapped meanwhile
// unmanaged: a probe window is shown again until it gets a frame.
bool windowManagerReady();

// xdotool key names, separated by blanks ("ctrl+m", "Next", "F9 Return").
bool pressKeys(const QString& keys);
// Typed as text into the focused window.
bool typeText(const QString& text);
// The left button, clicked `count` times at a point of the widget.
bool clickAt(const QWidget& widget, QPoint point, int count = 1);
bool clickAtCentre(const QWidget& widget);
// Wheel notches over the widget's centre: positive away from the user
// (up), negative towards (down).
bool turnWheel(const QWidget& widget, int notches);

}  // namespace rl::test
