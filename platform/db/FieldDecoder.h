#pragma once

#include "platform/db/CodePage.h"
#include "platform/db/TableHeader.h"

#include <QVariant>

namespace rl::platform::paradox {

// The value of a field that lives wholly in the record (every kind but the
// blobs): QString for alpha, QDate, int for short/long/autoincrement, double
// for number/money, bool, QTime, QDateTime, QString decimal text for BCD,
// QByteArray for bytes. A null value is a null QVariant. Raises ParadoxError
// (naming `file`) for a time or timestamp that cannot be.
QVariant decodeFixedField(const FieldInfo& field, const unsigned char* record,
                          const CodePage& codePage, const QString& file);

// Alpha text: bytes up to the first NUL or the field's end.
QString decodeAlpha(const unsigned char* bytes, int size, const CodePage& codePage);

}  // namespace rl::platform::paradox
