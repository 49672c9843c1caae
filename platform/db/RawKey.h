#pragma once

#include "platform/db/CodePage.h"
#include "platform/db/TableHeader.h"

#include <QByteArray>
#include <QVariant>

#include <optional>

namespace rl::platform {

// A search value in the stored form of a field, so that records are compared
// byte for byte without decoding them. Text given for a number or a date is
// read in the locale's format. None when the value cannot be stored in the
// field (text longer than the field, a character outside its code page, text
// that is not a number), in which case no record can hold it. A null value
// gives the field's null bytes. Blob fields have no stored form.
std::optional<QByteArray> rawKey(const paradox::FieldInfo& field, const QVariant& value,
                                 const paradox::CodePage& codePage);

// Compares the stored bytes of one field of two records (or of a record and
// a key): alpha text up to its first NUL, everything else byte for byte, which
// is the values' order for every sortable encoding.
int compareRaw(const paradox::FieldInfo& field, const unsigned char* a, const unsigned char* b);

}  // namespace rl::platform
