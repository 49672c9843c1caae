#include "common/RLFileErrors.h"

#include <QFile>

#include <cerrno>

namespace rl {

QString writeErrorText(const QIODevice& device)
{
    // A file that never failed says "Unknown error" too.
    static const QString noReason = QFile().errorString();
    const bool file = qobject_cast<const QFileDevice*>(&device) != nullptr;
    if (file && (device.errorString().isEmpty() || device.errorString() == noReason))
        return qt_error_string(ENOSPC);
    return device.errorString();
}

}  // namespace rl
