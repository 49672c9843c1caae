/*
 * Streams an image object's picture bytes and snap flag after the fields its graphic-object base
 * handles, and copies them in Assign; readBody must read in the order writeBody writes.
 */
#include "pages/RLImageObject.h"

#include "pages/RLByteStream.h"

namespace rl {

void TRLImageObject::writeBody(TRLByteWriter& out) const
{
    TRLGraphicObject::writeBody(out);
    out.writeString(m_data);
    // The snap flag is stored as a single byte, 1 or 0; readBody treats any nonzero byte as set.
    out.writeByte(m_snapToWidth ? 1 : 0);
}

void TRLImageObject::readBody(TRLByteReader& in)
{
    TRLGraphicObject::readBody(in);
    m_data = in.readString().toByteArray();
    m_snapToWidth = in.readByte() != 0;
}

void TRLImageObject::Assign(const TRLGraphicObject& source)
{
    TRLGraphicObject::Assign(source);
    const auto& image = static_cast<const TRLImageObject&>(source);
    m_data = image.m_data;
    m_snapToWidth = image.m_snapToWidth;
}

}  // namespace rl
