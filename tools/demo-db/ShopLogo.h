#pragma once

#include <QByteArray>

namespace rl::demo {

// The demonstration shop's logo as a Windows bitmap file, the form in which
// the shop's table keeps pictures. Needs a QGuiApplication (fonts).
QByteArray shopLogoBitmap();

}  // namespace rl::demo
