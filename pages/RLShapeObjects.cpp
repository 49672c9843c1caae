#include "pages/RLShapeObjects.h"

#include "common/RLRound.h"
#include "pages/RLByteStream.h"

#include <algorithm>

namespace rl {

namespace {

TRLMetaPoint readPoint(TRLByteReader& in)
{
    const std::int32_t x = in.readInt32();
    return {x, static_cast<int>(in.readInt32())};
}

void writePoint(TRLByteWriter& out, const TRLMetaPoint& point)
{
    out.writeInt32(point.x());
    out.writeInt32(point.y());
}

void writePoints(TRLByteWriter& out, const TRLMetaPointArray& points)
{
    out.writeInt32(static_cast<std::int32_t>(points.size()));
    for (const TRLMetaPoint& point : points)
        writePoint(out, point);
}

TRLMetaPointArray readPoints(TRLByteReader& in)
{
    const std::int32_t count = in.readCount(8);
    TRLMetaPointArray points;
    points.reserve(count);
    for (std::int32_t i = 0; i < count; ++i)
        points.push_back(readPoint(in));
    return points;
}

TRLMetaPoint offsetPoint(const TRLMetaPoint& point, int dx, int dy)
{
    return {point.x() + dx, point.y() + dy};
}

TRLMetaPoint scalePoint(const TRLMetaPoint& point, double fx, double fy)
{
    return {roundToInt(point.x() * fx), roundToInt(point.y() * fy)};
}

void offsetPoints(TRLMetaPointArray& points, int dx, int dy)
{
    for (TRLMetaPoint& point : points)
        point = offsetPoint(point, dx, dy);
}

void scalePoints(TRLMetaPointArray& points, double fx, double fy)
{
    for (TRLMetaPoint& point : points)
        point = scalePoint(point, fx, fy);
}

}  // namespace

std::int32_t scaledPenWidth(std::int32_t width, double fx)
{
    if (width == 0)
        return 0;
    return std::max(1, roundToInt(width * fx));
}

void TRLPixelObject::writeBody(TRLByteWriter& out) const
{
    TRLGraphicObject::writeBody(out);
    writeColor(out, m_color);
}

void TRLPixelObject::readBody(TRLByteReader& in)
{
    TRLGraphicObject::readBody(in);
    m_color = readColor(in);
}

void TRLPixelObject::Assign(const TRLGraphicObject& source)
{
    TRLGraphicObject::Assign(source);
    m_color = static_cast<const TRLPixelObject&>(source).m_color;
}

void TRLLineObject::writeBody(TRLByteWriter& out) const
{
    TRLGraphicObject::writeBody(out);
    writePoint(out, m_from);
    writePoint(out, m_to);
    writePen(out, m_pen);
    writeBrush(out, m_brush);
}

void TRLLineObject::readBody(TRLByteReader& in)
{
    TRLGraphicObject::readBody(in);
    m_from = readPoint(in);
    m_to = readPoint(in);
    m_pen = readPen(in);
    m_brush = readBrush(in);
}

void TRLLineObject::Assign(const TRLGraphicObject& source)
{
    TRLGraphicObject::Assign(source);
    const auto& line = static_cast<const TRLLineObject&>(source);
    m_from = line.m_from;
    m_to = line.m_to;
    m_pen = line.m_pen;
    m_brush = line.m_brush;
}

void TRLLineObject::Offset(int dx, int dy)
{
    TRLGraphicObject::Offset(dx, dy);
    m_from = offsetPoint(m_from, dx, dy);
    m_to = offsetPoint(m_to, dx, dy);
}

void TRLLineObject::Scale(double fx, double fy)
{
    TRLGraphicObject::Scale(fx, fy);
    m_from = scalePoint(m_from, fx, fy);
    m_to = scalePoint(m_to, fx, fy);
    m_pen.width = scaledPenWidth(m_pen.width, fx);
}

void TRLOutlinedObject::writeBody(TRLByteWriter& out) const
{
    TRLGraphicObject::writeBody(out);
    writePen(out, m_pen);
    writeBrush(out, m_brush);
}

void TRLOutlinedObject::readBody(TRLByteReader& in)
{
    TRLGraphicObject::readBody(in);
    m_pen = readPen(in);
    m_brush = readBrush(in);
}

void TRLOutlinedObject::Assign(const TRLGraphicObject& source)
{
    TRLGraphicObject::Assign(source);
    const auto& outlined = static_cast<const TRLOutlinedObject&>(source);
    m_pen = outlined.m_pen;
    m_brush = outlined.m_brush;
}

void TRLOutlinedObject::Scale(double fx, double fy)
{
    TRLGraphicObject::Scale(fx, fy);
    m_pen.width = scaledPenWidth(m_pen.width, fx);
}

void TRLFillRectObject::writeBody(TRLByteWriter& out) const
{
    TRLGraphicObject::writeBody(out);
    writeBrush(out, m_brush);
}

void TRLFillRectObject::readBody(TRLByteReader& in)
{
    TRLGraphicObject::readBody(in);
    m_brush = readBrush(in);
}

void TRLFillRectObject::Assign(const TRLGraphicObject& source)
{
    TRLGraphicObject::Assign(source);
    m_brush = static_cast<const TRLFillRectObject&>(source).m_brush;
}

void TRLPolygonObject::writeBody(TRLByteWriter& out) const
{
    TRLOutlinedObject::writeBody(out);
    writePoints(out, m_points);
}

void TRLPolygonObject::readBody(TRLByteReader& in)
{
    TRLOutlinedObject::readBody(in);
    m_points = readPoints(in);
}

void TRLPolygonObject::Assign(const TRLGraphicObject& source)
{
    TRLOutlinedObject::Assign(source);
    m_points = static_cast<const TRLPolygonObject&>(source).m_points;
}

void TRLPolygonObject::Offset(int dx, int dy)
{
    TRLOutlinedObject::Offset(dx, dy);
    offsetPoints(m_points, dx, dy);
}

void TRLPolygonObject::Scale(double fx, double fy)
{
    TRLOutlinedObject::Scale(fx, fy);
    scalePoints(m_points, fx, fy);
}

void TRLPolylineObject::writeBody(TRLByteWriter& out) const
{
    TRLGraphicObject::writeBody(out);
    writePen(out, m_pen);
    writePoints(out, m_points);
}

void TRLPolylineObject::readBody(TRLByteReader& in)
{
    TRLGraphicObject::readBody(in);
    m_pen = readPen(in);
    m_points = readPoints(in);
}

void TRLPolylineObject::Assign(const TRLGraphicObject& source)
{
    TRLGraphicObject::Assign(source);
    const auto& polyline = static_cast<const TRLPolylineObject&>(source);
    m_pen = polyline.m_pen;
    m_points = polyline.m_points;
}

void TRLPolylineObject::Offset(int dx, int dy)
{
    TRLGraphicObject::Offset(dx, dy);
    offsetPoints(m_points, dx, dy);
}

void TRLPolylineObject::Scale(double fx, double fy)
{
    TRLGraphicObject::Scale(fx, fy);
    scalePoints(m_points, fx, fy);
    m_pen.width = scaledPenWidth(m_pen.width, fx);
}

}  // namespace rl
