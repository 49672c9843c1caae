/*
 * Gives the shared behaviour of recorded drawing objects. This covers the process-wide group
 * counter and the stream body of bounds, group and reserved as six 32-bit values. It also covers
 * assignment between objects of one kind, offsetting and scaling. CopyTo combines createEmpty and
 * the virtual Assign, so each kind's own fields travel with the base ones.
 */
#include "pages/RLGraphicObject.h"

#include "common/RLError.h"
#include "common/RLRound.h"
#include "pages/RLByteStream.h"
#include "pages/RLGraphicSurface.h"

#include <atomic>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {
// Atomic, so increments from several threads each get a distinct number.
std::atomic<std::int32_t> groupCounter{0};
}

std::int32_t NewGroup()
{
    // Pre-increment: the first call after a restart returns 1, while objects created before it
    // keep group 0.
    return ++groupCounter;
}

std::int32_t CurrentGroup()
{
    return groupCounter.load();
}

void RestartGroups()
{
    groupCounter = 0;
}

TRLGraphicObject::TRLGraphicObject(TRLGraphicSurface& surface)
    : m_surface(&surface), m_group(CurrentGroup())
{
}

// This order must match readBody, which reads the same 24 bytes.
void TRLGraphicObject::writeBody(TRLByteWriter& out) const
{
    out.writeInt32(m_bounds.left);
    out.writeInt32(m_bounds.top);
    out.writeInt32(m_bounds.right);
    out.writeInt32(m_bounds.bottom);
    out.writeInt32(m_group);
    out.writeInt32(m_reserved);
}

void TRLGraphicObject::readBody(TRLByteReader& in)
{
    m_bounds.left = in.readInt32();
    m_bounds.top = in.readInt32();
    m_bounds.right = in.readInt32();
    m_bounds.bottom = in.readInt32();
    m_group = in.readInt32();
    m_reserved = in.readInt32();
}

void TRLGraphicObject::checkSameKind(const TRLGraphicObject& source) const
{
    if (source.typeCode() != typeCode())
        throw RLError(u"Cannot assign a graphic object of another kind"_s);
}

void TRLGraphicObject::Assign(const TRLGraphicObject& source)
{
    // The kind is checked first, so a mismatch leaves this object unchanged.
    checkSameKind(source);
    m_bounds = source.m_bounds;
    m_group = source.m_group;
    m_reserved = source.m_reserved;
}

void TRLGraphicObject::Offset(int dx, int dy)
{
    m_bounds = {m_bounds.left + dx, m_bounds.top + dy, m_bounds.right + dx, m_bounds.bottom + dy};
}

void TRLGraphicObject::Scale(double fx, double fy)
{
    // Bounds 3 to 5 at fx 1.5 become 4 to 8, since 4.5 rounds to 4 and 7.5 to 8.
    m_bounds = {roundToInt(m_bounds.left * fx), roundToInt(m_bounds.top * fy),
                roundToInt(m_bounds.right * fx), roundToInt(m_bounds.bottom * fy)};
}

TRLGraphicObject& TRLGraphicObject::CopyTo(TRLGraphicSurface& target) const
{
    // createEmpty builds the same class, so Assign's kind check passes. Because Assign is virtual,
    // the derived fields are copied too.
    TRLGraphicObject& copy = target.appendObject(createEmpty(target));
    copy.Assign(*this);
    return copy;
}

}  // namespace rl
