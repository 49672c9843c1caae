#pragma once

#include <QString>

#include <optional>

namespace rl::platform::paradox {

// The field types of a table, by the code its header stores.
enum class FieldKind : unsigned char {
    Alpha = 0x01,
    Date = 0x02,
    Short = 0x03,
    Long = 0x04,
    Money = 0x05,
    Number = 0x06,
    Logical = 0x09,
    Memo = 0x0C,
    Binary = 0x0D,
    FormattedMemo = 0x0E,
    Ole = 0x0F,
    Graphic = 0x10,
    Time = 0x14,
    Timestamp = 0x15,
    AutoIncrement = 0x16,
    Bcd = 0x17,
    Bytes = 0x18,
};

// The kind for a stored type code, or none for a code this reader does not know.
std::optional<FieldKind> fieldKindFromCode(int code);

bool isBlob(FieldKind kind);

// Bytes a field of this kind takes in a record, or 0 where the header gives
// the size (alpha, bytes, blobs).
int fixedFieldSize(FieldKind kind);

// Bytes a BCD field takes whatever its number of decimals.
inline constexpr int bcdFieldSize = 17;

// The bytes after the leader of a blob field: offset/index, length, modification.
inline constexpr int blobPointerSize = 10;

QString fieldKindName(FieldKind kind);

}  // namespace rl::platform::paradox
