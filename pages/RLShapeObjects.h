#pragma once

#include "pages/RLGraphicObject.h"
#include "pages/RLMetaAttributes.h"


namespace rl {

// A recorded pen width scaled by fx: 0 stays 0, anything else becomes at
// least 1.
std::int32_t scaledPenWidth(std::int32_t width, double fx);

class TRLPixelObject : public TRLObjectKind<TRLPixelObject, otPixel> {
public:
    using TRLObjectKind::TRLObjectKind;
    const TRLMetaColor& color() const { return m_color; }
    void setColor(const TRLMetaColor& color) { m_color = color; }

    void writeBody(TRLByteWriter& out) const override;
    void readBody(TRLByteReader& in) override;
    void Assign(const TRLGraphicObject& source) override;

private:
    TRLMetaColor m_color;
};

class TRLLineObject : public TRLObjectKind<TRLLineObject, otLine> {
public:
    using TRLObjectKind::TRLObjectKind;
    const TRLMetaPoint& fromPoint() const { return m_from; }
    void setFromPoint(const TRLMetaPoint& point) { m_from = point; }
    const TRLMetaPoint& toPoint() const { return m_to; }
    void setToPoint(const TRLMetaPoint& point) { m_to = point; }
    const TRLMetaPen& pen() const { return m_pen; }
    void setPen(const TRLMetaPen& pen) { m_pen = pen; }
    const TRLMetaBrush& brush() const { return m_brush; }
    void setBrush(const TRLMetaBrush& brush) { m_brush = brush; }

    void writeBody(TRLByteWriter& out) const override;
    void readBody(TRLByteReader& in) override;
    void Assign(const TRLGraphicObject& source) override;
    void Offset(int dx, int dy) override;
    void Scale(double fx, double fy) override;

private:
    TRLMetaPoint m_from{0, 0};
    TRLMetaPoint m_to{0, 0};
    TRLMetaPen m_pen;
    TRLMetaBrush m_brush;
};

// The shared part of the kinds drawn with an outline pen and a fill brush.
class TRLOutlinedObject : public TRLGraphicObject {
public:
    using TRLGraphicObject::TRLGraphicObject;
    const TRLMetaPen& pen() const { return m_pen; }
    void setPen(const TRLMetaPen& pen) { m_pen = pen; }
    const TRLMetaBrush& brush() const { return m_brush; }
    void setBrush(const TRLMetaBrush& brush) { m_brush = brush; }

    void writeBody(TRLByteWriter& out) const override;
    void readBody(TRLByteReader& in) override;
    void Assign(const TRLGraphicObject& source) override;
    void Scale(double fx, double fy) override;

private:
    TRLMetaPen m_pen;
    TRLMetaBrush m_brush;
};

class TRLRectangleObject : public TRLObjectKind<TRLRectangleObject, otRectangle, TRLOutlinedObject> {
public:
    using TRLObjectKind::TRLObjectKind;
};

class TRLEllipseObject : public TRLObjectKind<TRLEllipseObject, otEllipse, TRLOutlinedObject> {
public:
    using TRLObjectKind::TRLObjectKind;
};

class TRLFillRectObject : public TRLObjectKind<TRLFillRectObject, otFillRect> {
public:
    using TRLObjectKind::TRLObjectKind;
    const TRLMetaBrush& brush() const { return m_brush; }
    void setBrush(const TRLMetaBrush& brush) { m_brush = brush; }

    void writeBody(TRLByteWriter& out) const override;
    void readBody(TRLByteReader& in) override;
    void Assign(const TRLGraphicObject& source) override;

private:
    TRLMetaBrush m_brush;
};

class TRLPolygonObject : public TRLObjectKind<TRLPolygonObject, otPolygon, TRLOutlinedObject> {
public:
    using TRLObjectKind::TRLObjectKind;
    const TRLMetaPointArray& points() const { return m_points; }
    void setPoints(TRLMetaPointArray points) { m_points = std::move(points); }

    void writeBody(TRLByteWriter& out) const override;
    void readBody(TRLByteReader& in) override;
    void Assign(const TRLGraphicObject& source) override;
    void Offset(int dx, int dy) override;
    void Scale(double fx, double fy) override;

private:
    TRLMetaPointArray m_points;
};

class TRLPolylineObject : public TRLObjectKind<TRLPolylineObject, otPolyline> {
public:
    using TRLObjectKind::TRLObjectKind;
    const TRLMetaPen& pen() const { return m_pen; }
    void setPen(const TRLMetaPen& pen) { m_pen = pen; }
    const TRLMetaPointArray& points() const { return m_points; }
    void setPoints(TRLMetaPointArray points) { m_points = std::move(points); }

    void writeBody(TRLByteWriter& out) const override;
    void readBody(TRLByteReader& in) override;
    void Assign(const TRLGraphicObject& source) override;
    void Offset(int dx, int dy) override;
    void Scale(double fx, double fy) override;

private:
    TRLMetaPen m_pen;
    TRLMetaPointArray m_points;
};

}  // namespace rl
