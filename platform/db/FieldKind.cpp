/*
 * Maps the stored field type codes to FieldKind and answers per-kind questions: whether a kind is
 * a blob, its fixed size in the record, and a readable name for messages.
 */
#include "platform/db/FieldKind.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::platform::paradox {

std::optional<FieldKind> fieldKindFromCode(int code)
{
    // Only the listed codes are accepted. Each enum value equals its code, so the cast yields the
    // kind, and any other code gives none.
    switch (code) {
    case 0x01: case 0x02: case 0x03: case 0x04: case 0x05: case 0x06: case 0x09:
    case 0x0C: case 0x0D: case 0x0E: case 0x0F: case 0x10:
    case 0x14: case 0x15: case 0x16: case 0x17: case 0x18:
        return static_cast<FieldKind>(code);
    default:
        return std::nullopt;
    }
}

bool isBlob(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Memo: case FieldKind::Binary: case FieldKind::FormattedMemo:
    case FieldKind::Ole: case FieldKind::Graphic:
        return true;
    default:
        return false;
    }
}

int fixedFieldSize(FieldKind kind)
{
    // Kinds not listed, such as alpha, bytes and the blobs, give 0.
    switch (kind) {
    case FieldKind::Logical: return 1;
    case FieldKind::Short: return 2;
    case FieldKind::Date: case FieldKind::Long: case FieldKind::Time:
    case FieldKind::AutoIncrement: return 4;
    case FieldKind::Money: case FieldKind::Number: case FieldKind::Timestamp: return 8;
    // BCD has one fixed width, bcdFieldSize, whatever its decimals.
    case FieldKind::Bcd: return bcdFieldSize;
    default: return 0;
    }
}

QString fieldKindName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Alpha: return u"alpha"_s;
    case FieldKind::Date: return u"date"_s;
    case FieldKind::Short: return u"short"_s;
    case FieldKind::Long: return u"long integer"_s;
    case FieldKind::Money: return u"money"_s;
    case FieldKind::Number: return u"number"_s;
    case FieldKind::Logical: return u"logical"_s;
    case FieldKind::Memo: return u"memo"_s;
    case FieldKind::Binary: return u"binary"_s;
    case FieldKind::FormattedMemo: return u"formatted memo"_s;
    case FieldKind::Ole: return u"OLE"_s;
    case FieldKind::Graphic: return u"graphic"_s;
    case FieldKind::Time: return u"time"_s;
    case FieldKind::Timestamp: return u"timestamp"_s;
    case FieldKind::AutoIncrement: return u"autoincrement"_s;
    case FieldKind::Bcd: return u"BCD"_s;
    case FieldKind::Bytes: return u"bytes"_s;
    }
    // Reached only for a value outside the enum's named kinds; it gives an empty name.
    return {};
}

}  // namespace rl::platform::paradox
