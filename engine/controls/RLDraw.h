#pragma once

#include "engine/RLCustomControl.h"

#include <QStringList>

namespace rl {

// A shape drawn as one polygon: rectangle, line, triangle, ellipse, arrow or
// the points of DrawData, fitted into the control, optionally rotated.
class TRLCustomDraw : public TRLCustomControl {
    Q_OBJECT
public:
    explicit TRLCustomDraw(QObject* owner = nullptr);

    TRLDrawKind DrawKind() const { return m_drawKind; }
    // A kind other than dkCustom writes its points into DrawData.
    void SetDrawKind(TRLDrawKind value);
    const QStringList& DrawData() const { return m_drawData; }
    // Different points make the shape dkCustom.
    void SetDrawData(const QStringList& value);
    double Angle() const { return m_angle; }
    void SetAngle(double value) { m_angle = value; }
    const TRLMetaPen& Pen() const { return m_pen; }
    void SetPen(const TRLMetaPen& value) { m_pen = value; }
    const TRLMetaBrush& Brush() const { return m_brush; }
    void SetBrush(const TRLMetaBrush& value) { m_brush = value; }
    TRLDrawOptions Options() const { return m_options; }
    void SetOptions(TRLDrawOptions value) { m_options = value; }
    bool Center() const { return m_center; }
    void SetCenter(bool value) { m_center = value; }
    // When not 0, the width or height of the box the shape is fitted into.
    int DrawWidth() const { return m_drawWidth; }
    void SetDrawWidth(int value) { m_drawWidth = value; }
    int DrawHeight() const { return m_drawHeight; }
    void SetDrawHeight(int value) { m_drawHeight = value; }

    void Render() override;
    // The polygon recorded for a content rectangle.
    TPointArray ShapeIn(const TRect& content) const;

private:
    TRect fittingBox(const TRect& area) const;
    void fit(TPointArray& points, const TRect& area) const;

    TRLDrawKind m_drawKind = dkRectangle;
    QStringList m_drawData;
    double m_angle = 0;
    TRLMetaPen m_pen{TRLMetaColor{0, 0, 0}, mpmCopy, mpsSolid, 1};
    TRLMetaBrush m_brush{TRLMetaColor{255, 255, 255}, mbsSolid};
    TRLDrawOptions m_options;
    bool m_center = true;
    int m_drawWidth = 0;
    int m_drawHeight = 0;
};

class TRLDraw : public TRLCustomDraw {
    Q_OBJECT
public:
    explicit TRLDraw(QObject* owner = nullptr) : TRLCustomDraw(owner) {}
};

}  // namespace rl
