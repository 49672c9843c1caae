#pragma once

#include "pages/RLGraphicObject.h"

#include <QByteArray>

namespace rl {

// A picture as recorded: a three-letter tag and the picture's file image,
// "BMP" + a Windows bitmap file, "ICO" + a Windows icon file, or "NIL".
class TRLImageObject : public TRLObjectKind<TRLImageObject, otImage> {
public:
    using TRLObjectKind::TRLObjectKind;

    const QByteArray& data() const { return m_data; }
    void setData(const QByteArray& data) { m_data = data; }
    // Stretch only to a whole multiple of the picture's own width.
    bool snapToWidth() const { return m_snapToWidth; }
    void setSnapToWidth(bool value) { m_snapToWidth = value; }

    void writeBody(TRLByteWriter& out) const override;
    void readBody(TRLByteReader& in) override;
    void Assign(const TRLGraphicObject& source) override;

private:
    QByteArray m_data;
    bool m_snapToWidth = false;
};

}  // namespace rl
