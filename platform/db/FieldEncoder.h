#pragma once

#include "platform/db/CodePage.h"
#include "platform/db/TableHeader.h"

#include <QVariant>

namespace rl::platform::paradox {

// Writes a value into the bytes of a field that lives wholly in the record
// (every kind but the blobs), as the reader decodes it: the inverse of
// decodeFixedField. A null QVariant (or empty text) writes the null value.
// False, with nothing written, when the value cannot be stored in the field:
// text too long or outside the code page, a number out of range, a value of
// another kind that does not convert.
bool encodeFixedField(const FieldInfo& field, const QVariant& value, const CodePage& codePage,
                      unsigned char* record);

}  // namespace rl::platform::paradox
