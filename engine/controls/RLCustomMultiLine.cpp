/*
 * Lays a multi-line caption out in line-height rows, both for measuring and for recording.
 * MeasureSize and Render both go through layOut, which asks the cached breaker for one line at a
 * time. It records each line when it is given a surface; otherwise it only adds up the height.
 * MeasureSize lays out with no height limit in the control's width, while Render keeps to the
 * content rectangle and wraps only with WordWrap.
 */
#include "engine/controls/RLCustomMultiLine.h"

#include "engine/RLBorderExtent.h"
#include "engine/RLColors.h"
#include "engine/controls/RLTextCodes.h"
#include "platform/RLFontService.h"

#include <limits>

namespace rl {

namespace {

constexpr int kCreatedWidth = 185;
constexpr int kCreatedHeight = 89;
constexpr int kUnlimited = std::numeric_limits<int>::max();

}  // namespace

TRLCustomMultiLine::TRLCustomMultiLine(QObject* owner) : TRLCustomControl(owner)
{
    SetBehavior(beSiteExpander);
    SetAutoSize(true);
    SetBounds(0, 0, kCreatedWidth, kCreatedHeight);
}

void TRLCustomMultiLine::startCaption()
{
    refreshCaption();
    // The created size is set again after the caption, so a new memo keeps 185×89 whatever the
    // caption did to its bounds.
    SetBounds(0, 0, kCreatedWidth, kCreatedHeight);
}

void TRLCustomMultiLine::SetWordWrap(bool value)
{
    m_wordWrap = value;
    refreshCaption();
}

TRLLineBreaker& TRLCustomMultiLine::breaker()
{
    const TRLSurfaceFont font = Font();
    // The breaker is rebuilt only when the font name or metrics differ from the ones it was built
    // for, so an unchanged font reuses it across calls.
    if (!m_breaker || m_breakerFont->name != font.name || m_breakerFont->meta != font.meta) {
        m_breakerFont = font;
        m_breaker.emplace(platform::platformFont(
            {font.name, font.meta.size, font.meta.style, font.meta.pixelsPerInch}));
    }
    return *m_breaker;
}

QSize TRLCustomMultiLine::MeasureSize()
{
    if (!AutoSize())
        return TRLCustomControl::MeasureSize();
    int height = layOut(Caption(), kUnlimited, Width(), BoundsRect(), nullptr);
    // An empty caption lays out no rows; the breaker's blank height keeps it from measuring 0.
    if (height == 0)
        height = breaker().BlankHeight();
    return addBorderExtent(QSize(Width(), height), *Borders(), BorderQuality(), adHeight);
}

void TRLCustomMultiLine::Render()
{
    TRLCustomControl::Render();
    TRLGraphicSurface& surface = *ParentSurface();
    NewGroup();
    surface.setFont(Font());
    surface.setBrush(Transparent() ? TRLMetaBrush{metaColor(Color()), mbsClear}
                                   : TRLMetaBrush{metaColor(Color()), mbsSolid});
    const TRect r = ContentRect();
    layOut(Caption(), rectHeight(r), m_wordWrap ? rectWidth(r) : kUnlimited, r, &surface);
}

int TRLCustomMultiLine::layOut(const QString& text, int maxHeight, int maxWidth, const TRect& rect,
                               TRLGraphicSurface* surface)
{
    TRLLineBreaker& lines = breaker();
    const int lineHeight = lines.LineHeight();
    // Unbroken lines keep to the rectangle they are laid out in.
    const int right = maxWidth == kUnlimited ? rect.right : rect.left + maxWidth;
    int y = 0;
    qsizetype position = 0;
    while (position < text.size()) {
        const TRLTextLine line = lines.NextLine(text, position, maxWidth);
        if (surface) {
            const TRect lineRect{rect.left, rect.top + y, right,
                                 std::min(rect.top + y + lineHeight, rect.bottom)};
            recordLine(*surface, line, lineRect);
        }
        y += lineHeight;
        // The test comes after the row is added, so the row that passes maxHeight is still
        // recorded: with lineHeight 14 and maxHeight 30, rows start at 0, 14 and 28, and 42 is
        // returned.
        if (y > maxHeight)
            break;
    }
    return y;
}

void TRLCustomMultiLine::recordLine(TRLGraphicSurface& surface, const TRLTextLine& line, const TRect& rect)
{
    // Only lines that ended by wrapping are spread to the full width; the
    // last line of a paragraph stays left aligned.
    TRLTextAlignment alignment = Alignment();
    if (alignment == taJustify && !line.wrapped)
        alignment = taLeftJustify;
    int x = rect.left;
    if (alignment == taRightJustify)
        x = rect.right - breaker().TextWidth(line.text);
    else if (alignment == taCenter)
        x = (rect.left + rect.right - breaker().TextWidth(line.text)) / 2;
    surface.TextRect(rect, x, rect.top, line.text, metaAlignment(alignment), mtlTop, tfAutoSize | tfKeepWhole);
}

}  // namespace rl
