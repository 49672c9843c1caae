#pragma once

#include "common/RLGeometry.h"

#include <QPoint>

#include <cstdint>
#include <memory>

namespace rl {

class TRLByteReader;
class TRLByteWriter;
class TRLGraphicSurface;
class TRLGraphicObjectVisitor;

// Points of page pixels, as the geometry helpers keep them.
using TRLMetaPoint = QPoint;
using TRLMetaPointArray = TPointArray;

// The type code that precedes each object in a surface stream.
enum TRLObjectType : std::uint8_t {
    otPixel = 1, otLine, otRectangle, otText, otFillRect, otEllipse, otPolygon, otPolyline,
    otImage, otSetClipRect, otResetClipRect,
};

// Group numbers: one process-wide counter, 0 at start. Every object created
// takes the current value; NewGroup advances it and returns the new value.
std::int32_t NewGroup();
std::int32_t CurrentGroup();
// Back to 0, as at start: several notes prepared one after another into one
// store number their groups each as it would alone (groups are told apart
// within a page only).
void RestartGroups();

// One recorded drawing operation of a page surface. Objects are created on a
// surface with TRLGraphicSurface::createObject (which appends them to its
// list and owns them) and live as long as they are in that list.
class TRLGraphicObject {
public:
    explicit TRLGraphicObject(TRLGraphicSurface& surface);
    virtual ~TRLGraphicObject() = default;
    TRLGraphicObject(const TRLGraphicObject&) = delete;
    TRLGraphicObject& operator=(const TRLGraphicObject&) = delete;

    TRLGraphicSurface& surface() const { return *m_surface; }

    const TRect& bounds() const { return m_bounds; }
    void setBounds(const TRect& bounds) { m_bounds = bounds; }
    std::int32_t group() const { return m_group; }
    void setGroup(std::int32_t group) { m_group = group; }
    std::int32_t reserved() const { return m_reserved; }
    void setReserved(std::int32_t value) { m_reserved = value; }

    virtual TRLObjectType typeCode() const = 0;

    // The body of the stream form: the base fields, then the kind's own.
    // Reading raises "File is corrupted!" when the body runs short.
    virtual void writeBody(TRLByteWriter& out) const;
    virtual void readBody(TRLByteReader& in);

    // Copies every field from an object of the same class (raises RLError for
    // another class); a font's face name is re-interned in this surface.
    virtual void Assign(const TRLGraphicObject& source);
    virtual void Offset(int dx, int dy);
    // x and y become round(x * fx) and round(y * fy), halves to even.
    virtual void Scale(double fx, double fy);

    // The painting slot: RLMetaVCL (the drawing of pages on a device), the
    // PDF and the Excel writers implement TRLGraphicObjectVisitor, and each
    // object calls the visitor's function for its own kind.
    virtual void accept(TRLGraphicObjectVisitor& visitor) const = 0;

    // Creates an object of the same class at the end of target's list and
    // assigns this one to it.
    TRLGraphicObject& CopyTo(TRLGraphicSurface& target) const;

protected:
    friend class TRLGraphicSurface;  // moves objects between surfaces with rebind
    virtual std::unique_ptr<TRLGraphicObject> createEmpty(TRLGraphicSurface& target) const = 0;
    void checkSameKind(const TRLGraphicObject& source) const;
    // The object now belongs to target; what refers into the old owner (a
    // font's face name) is looked up again in target.
    virtual void rebind(TRLGraphicSurface& target) { m_surface = &target; }

private:
    TRLGraphicSurface* m_surface;  // the owner; never null
    TRect m_bounds{0, 0, 0, 0};
    std::int32_t m_group;
    std::int32_t m_reserved = 0;
};

class TRLPixelObject;
class TRLLineObject;
class TRLRectangleObject;
class TRLTextObject;
class TRLFillRectObject;
class TRLEllipseObject;
class TRLPolygonObject;
class TRLPolylineObject;
class TRLImageObject;
class TRLSetClipRectObject;
class TRLResetClipRectObject;

// One function per kind; see TRLGraphicObject::accept.
class TRLGraphicObjectVisitor {
public:
    virtual ~TRLGraphicObjectVisitor() = default;
    virtual void visit(const TRLPixelObject& object) = 0;
    virtual void visit(const TRLLineObject& object) = 0;
    virtual void visit(const TRLRectangleObject& object) = 0;
    virtual void visit(const TRLTextObject& object) = 0;
    virtual void visit(const TRLFillRectObject& object) = 0;
    virtual void visit(const TRLEllipseObject& object) = 0;
    virtual void visit(const TRLPolygonObject& object) = 0;
    virtual void visit(const TRLPolylineObject& object) = 0;
    virtual void visit(const TRLImageObject& object) = 0;
    virtual void visit(const TRLSetClipRectObject& object) = 0;
    virtual void visit(const TRLResetClipRectObject& object) = 0;
};

// What every kind shares: its type code, its visitor call and its creation.
template <class Derived, TRLObjectType Code, class Base = TRLGraphicObject>
class TRLObjectKind : public Base {
public:
    using Base::Base;
    TRLObjectType typeCode() const override { return Code; }
    void accept(TRLGraphicObjectVisitor& visitor) const override
    {
        visitor.visit(static_cast<const Derived&>(*this));
    }

protected:
    std::unique_ptr<TRLGraphicObject> createEmpty(TRLGraphicSurface& target) const override
    {
        return std::make_unique<Derived>(target);
    }
};

}  // namespace rl
