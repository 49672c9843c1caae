#pragma once

#include "pages/RLGraphicSurface.h"

#include <QFont>
#include <QSize>
#include <QString>

#include <optional>

namespace rl {

// Measures texts in a control's font for the text controls. A control prints
// the same caption several times in one step (auto-size, then recording), so
// the platform font and the last text measured are kept until either changes.
class TRLTextMeasure {
public:
    // The platform font of a control font, made again only when it changes.
    const QFont& font(const TRLSurfaceFont& font);
    // Width and height of the text followed by one blank, in page pixels:
    // the extent of a caption.
    QSize spaced(const TRLSurfaceFont& font, const QString& text);
    // Width and height of one blank.
    QSize blank(const TRLSurfaceFont& font);

private:
    int lineHeight(const QFont& platformFont);

    std::optional<TRLSurfaceFont> m_font;
    QFont m_platformFont;
    std::optional<int> m_lineHeight;
    std::optional<QSize> m_blank;
    QString m_text;
    std::optional<QSize> m_size;
};

}  // namespace rl
