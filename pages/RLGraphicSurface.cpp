/*
 * Records drawing as an ordered list of graphic objects instead of pixels. Each recording
 * operation calls beginRecording, which opens the surface and marks it modified. It then appends
 * an object through createObject and appendObject and copies the current pen, brush or font into
 * it. SetClipRect and ResetClipRect record clip objects while keeping the live clip rectangle and
 * its saved stack in step. Text is measured with a platform font that is built lazily and reset by
 * setFont.
 */
#include "pages/RLGraphicSurface.h"

#include "pages/RLClipObjects.h"
#include "platform/RLFontService.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {

TRLGraphicSurface::TRLGraphicSurface() = default;
TRLGraphicSurface::~TRLGraphicSurface() = default;

TRLGraphicObject& TRLGraphicSurface::appendObject(std::unique_ptr<TRLGraphicObject> object)
{
    // The objects live on the heap, so the returned reference stays valid when the vector grows.
    m_objects.push_back(std::move(object));
    return *m_objects.back();
}

int TRLGraphicSurface::internFontName(const QString& name)
{
    // The list holds no two names equal regardless of case; texts nearly
    // always name a font exactly as it was first added, which is the
    // cheaper comparison.
    if (const qsizetype exact = m_fontNames.indexOf(name); exact >= 0)
        return static_cast<int>(exact);
    // With ["Arial"], "arial" misses the exact search, matches here and gives 0. "Courier" is
    // appended and gives 1.
    for (qsizetype i = 0; i < m_fontNames.size(); ++i) {
        if (m_fontNames.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    m_fontNames.append(name);
    return static_cast<int>(m_fontNames.size() - 1);
}

void TRLGraphicSurface::setFont(const TRLSurfaceFont& font)
{
    m_font = font;
    // The next measurement rebuilds the font from the new attributes.
    m_measuringFont.reset();
}

void TRLGraphicSurface::pushClipRect(const TRect& clip)
{
    m_savedClips.push_back(m_clipRect);
    m_clipRect = clip;
}

bool TRLGraphicSurface::popClipRect()
{
    // The current rectangle stays as it is when nothing is saved.
    if (m_savedClips.empty())
        return false;
    m_clipRect = m_savedClips.back();
    m_savedClips.pop_back();
    return true;
}

void TRLGraphicSurface::Open()
{
    // Every recording operation calls Open, so only the first call after Close resets the clip to
    // the whole page and drops the saved clips.
    if (m_open)
        return;
    m_open = true;
    m_clipRect = {0, 0, m_width, m_height};
    m_savedClips.clear();
}

void TRLGraphicSurface::Clear()
{
    m_objects.clear();
    m_fontNames.clear();
    m_macros.clear();
    // Size, attributes and clip state stay. The modified flag makes a stored page be written
    // again.
    m_modified = true;
}

const QFont& TRLGraphicSurface::measuringFont() const
{
    if (!m_measuringFont) {
        // Kept in a mutable optional, so const measuring builds the font once until setFont clears
        // it.
        m_measuringFont = platform::platformFont(
            {m_font.name, m_font.meta.size, m_font.meta.style, m_font.meta.pixelsPerInch});
    }
    return *m_measuringFont;
}

int TRLGraphicSurface::TextWidth(const QString& text) const
{
    return platform::textWidth(measuringFont(), text);
}

int TRLGraphicSurface::TextHeight(const QString& text) const
{
    return platform::textHeight(measuringFont(), text);
}

void TRLGraphicSurface::beginRecording()
{
    Open();
    m_modified = true;
}

void TRLGraphicSurface::FillRect(const TRect& rect)
{
    beginRecording();
    auto& object = createObject<TRLFillRectObject>();
    object.setBounds(rect);
    object.setBrush(m_brush);
}

void TRLGraphicSurface::Rectangle(int x1, int y1, int x2, int y2)
{
    beginRecording();
    auto& object = createObject<TRLRectangleObject>();
    object.setBounds({x1, y1, x2, y2});
    object.setPen(m_pen);
    object.setBrush(m_brush);
}

void TRLGraphicSurface::Polygon(const TRLMetaPointArray& points)
{
    beginRecording();
    auto& object = createObject<TRLPolygonObject>();
    const TRect box = pointsBounds(points);
    // Points (10,20) and (30,40) give the bounds (9,19,31,41).
    object.setBounds({box.left - 1, box.top - 1, box.right + 1, box.bottom + 1});
    object.setPoints(points);
    object.setPen(m_pen);
    object.setBrush(m_brush);
}

void TRLGraphicSurface::TextRect(const TRect& rect, int x, int y, const QString& text,
                                 TRLMetaTextAlignment alignment, TRLMetaTextLayout layout,
                                 std::uint16_t flags)
{
    beginRecording();
    auto& object = createObject<TRLTextObject>();
    object.setBounds(rect);
    object.setOrigin({x, y});
    object.setText(text);
    object.setAlignment(alignment);
    object.setLayout(layout);
    object.setFlags(flags);
    object.setBrush(m_brush);
    object.setFont(m_font.meta);
    object.setFontName(m_font.name);
}

void TRLGraphicSurface::SetClipRect(const TRect& rect)
{
    beginRecording();
    // The object is recorded first, then the rectangle becomes current and the old one is saved.
    createObject<TRLSetClipRectObject>().setBounds(rect);
    pushClipRect(rect);
}

void TRLGraphicSurface::ResetClipRect()
{
    beginRecording();
    // The bounds are the rectangle being undone, taken before the pop restores the saved one.
    createObject<TRLResetClipRectObject>().setBounds(m_clipRect);
    popClipRect();
}

}  // namespace rl
