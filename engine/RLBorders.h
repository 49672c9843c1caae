#pragma once

#include "common/RLGeometry.h"
#include "engine/RLTypes.h"
#include "pages/RLMetaAttributes.h"

#include <QColor>
#include <QObject>

#include <array>

namespace rl {

class TRLGraphicSurface;

enum class TRLBorderEdge { Left, Top, Right, Bottom };

// The frame lines of a control. The control listens to changed() to re-fit
// itself, since drawn sides count in auto-size.
class TRLBorders : public QObject {
    Q_OBJECT
public:
    explicit TRLBorders(QObject* owner = nullptr);

    TRLBorderSides Sides() const { return m_sides; }
    void SetSides(TRLBorderSides value);

    bool Draw(TRLBorderEdge edge) const { return m_draw[index(edge)]; }
    // Clearing a side clears its Fixed flag too.
    void SetDraw(TRLBorderEdge edge, bool value);
    bool Fixed(TRLBorderEdge edge) const { return m_fixed[index(edge)]; }
    // A fixed side is a drawn side.
    void SetFixed(TRLBorderEdge edge, bool value);

    int Width() const { return m_width; }
    // Negative widths are refused.
    void SetWidth(int value);
    QColor Color() const { return m_color; }
    void SetColor(const QColor& value) { m_color = value; }
    // Kept with the layout; the lines are always solid.
    TRLMetaBrushStyle Style() const { return m_style; }
    void SetStyle(TRLMetaBrushStyle value) { m_style = value; }

    // Whether a side is printed at this print quality: fixed sides always,
    // the others only at full quality.
    bool CanDraw(TRLBorderEdge edge, TRLPrintQuality quality) const;
    // No side is drawn, at any quality.
    bool NoneDrawn() const { return !(m_draw[0] || m_draw[1] || m_draw[2] || m_draw[3]); }
    // The rectangle narrowed by Width on each side that is printed.
    TRect Inside(const TRect& rect, TRLPrintQuality quality) const;
    // Records one filled rectangle per printed side: left, top, right, bottom.
    void Render(TRLGraphicSurface& surface, const TRect& rect, TRLPrintQuality quality) const;

signals:
    void changed();

private:
    static std::size_t index(TRLBorderEdge edge) { return static_cast<std::size_t>(edge); }
    void drawFlagsChanged();

    TRLBorderSides m_sides = sdNone;
    std::array<bool, 4> m_draw{};
    std::array<bool, 4> m_fixed{};
    int m_width = 1;
    QColor m_color = Qt::black;
    TRLMetaBrushStyle m_style = mbsSolid;
};

}  // namespace rl
