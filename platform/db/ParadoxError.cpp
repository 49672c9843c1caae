/*
 * Builds the message as the file name, a colon and a space, then the fault.
 */
#include "platform/db/ParadoxError.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::platform::paradox {

ParadoxError::ParadoxError(const QString& file, const QString& fault)
    : RLError(file + u": "_s + fault)
{
}

}  // namespace rl::platform::paradox
