#pragma once

#include "platform/db/FieldKind.h"

#include <QByteArray>
#include <QString>

namespace rl::paradox_writer {

using rl::platform::paradox::FieldKind;

// One column of a table to write. size: characters of an alpha field, bytes
// of a bytes field, number of decimals of a BCD field, and for a blob field
// its whole size in the record (the leader plus 10); unused otherwise.
struct WriterField {
    QString name;
    FieldKind kind = FieldKind::Alpha;
    int size = 0;
};

struct WriterOptions {
    int version = 12;        // 3 (3.0), 4 (3.5), 9 (4.x), 11 (5.x) or 12 (7.x)
    int keyFieldCount = 0;   // > 0: a keyed table, in order of its leading fields
    int blockSizeKiB = 4;
    int codePage = 1252;     // 4.x and later store it in the header
    QByteArray driverName = "ANSIINTL";
    // Lay the data blocks out in the file in the reverse of their chain order,
    // as tables whose blocks were split over time have them.
    bool reverseBlockPlacement = false;
    // Write the primary index (.PX) beside a keyed table.
    bool primaryIndex = true;
};

}  // namespace rl::paradox_writer
