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

}  // namespace rl::platform::paradox
