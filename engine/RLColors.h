#pragma once

#include "pages/RLMetaAttributes.h"

#include <QColor>

namespace rl {

// The symbolic colours of the layouts, resolved as the original platform's
// defaults were.
inline QColor clWindow() { return QColor(255, 255, 255); }

// A colour as surfaces record it.
inline TRLMetaColor metaColor(const QColor& color)
{
    return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
            static_cast<std::uint8_t>(color.blue())};
}

}  // namespace rl
