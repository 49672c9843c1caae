/*
 * Builds RLError's UTF-8 copy of its message once, for what().
 */
#include "common/RLError.h"

namespace rl {

RLError::RLError(QString message)
    : m_message(std::move(message)), m_utf8(m_message.toUtf8())
{
}

}  // namespace rl
