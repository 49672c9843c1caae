#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace rl {

class TRLGraphicSurface;

// Widgets that are not report controls but are placed on a site: each one
// that is not hidden is painted into a picture of its own size, recorded at
// its position in the site.
void PrintPlatformControls(TRLGraphicSurface& surface, const QList<QPointer<QWidget>>& widgets);

}  // namespace rl
