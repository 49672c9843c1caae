#pragma once

#include <QString>

class QIODevice;

namespace rl {

// Why a write to device failed, in words the user can act on. Qt gives no
// reason when a write to a file stopped part-way (the system names the cause
// only on the next call, which Qt does not keep); on a file that is a full
// disk or a size limit, and it is said so instead of "Unknown error".
QString writeErrorText(const QIODevice& device);

}  // namespace rl
