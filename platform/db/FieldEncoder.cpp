/*
 * Writes a QVariant into the bytes of one fixed-size field, by kind. encodeFixedField encodes into
 * a zero-filled scratch buffer the size of the field, then copies it into the record only when
 * encoding succeeded, so a refused value leaves the record untouched. A null value or empty text
 * leaves the buffer all zeros. Each per-kind encoder refuses a value that does not convert or does
 * not fit.
 */
#include "platform/db/FieldEncoder.h"

#include "platform/db/ValueCodec.h"

#include <cstring>
#include <limits>
#include <vector>

namespace rl::platform::paradox {

namespace {

bool encodeAlpha(const QVariant& value, int size, const CodePage& codePage, unsigned char* out)
{
    const auto bytes = codePage.encode(value.toString());
    // An embedded NUL is refused because the decoder stops at the first NUL. Shorter text is
    // padded with the buffer's zeros, and text exactly the field's size is stored with no NUL.
    if (!bytes || bytes->size() > size || bytes->contains('\0'))
        return false;
    std::memcpy(out, bytes->constData(), bytes->size());
    return true;
}

bool encodeInteger(const QVariant& value, int size, unsigned char* out)
{
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    // The limit is 32767 for a 2-byte field and 2147483647 otherwise.
    const qlonglong limit = size == 2 ? std::numeric_limits<qint16>::max() : std::numeric_limits<qint32>::max();
    // The lowest value of each width is the one that would encode as null.
    if (!ok || number > limit || number <= -limit - 1)
        return false;
    encodeSortableInt(static_cast<std::int32_t>(number), size, out);
    return true;
}

bool encodeDouble(const QVariant& value, unsigned char* out)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    // A value that does not convert to a number is refused rather than written as 0.
    if (!ok)
        return false;
    encodeSortableDouble(number, out);
    return true;
}

bool encodeDate(const QVariant& value, unsigned char* out)
{
    const QDate date = value.toDate();
    if (!date.isValid())
        return false;
    encodeSortableInt(dayNumberFromDate(date), 4, out);
    return true;
}

bool encodeTime(const QVariant& value, unsigned char* out)
{
    const QTime time = value.toTime();
    if (!time.isValid())
        return false;
    // Stored as milliseconds since midnight, the number decodeTime reads back.
    encodeSortableInt(time.msecsSinceStartOfDay(), 4, out);
    return true;
}

bool encodeTimestamp(const QVariant& value, unsigned char* out)
{
    const QDateTime stamp = value.toDateTime();
    if (!stamp.isValid())
        return false;
    encodeSortableDouble(millisecondsFromTimestamp(stamp), out);
    return true;
}

bool encodeBytes(const QVariant& value, int size, unsigned char* out)
{
    const QByteArray bytes = value.toByteArray();
    // A shorter array leaves the rest of the field as the buffer's zeros.
    if (bytes.size() > size)
        return false;
    std::memcpy(out, bytes.constData(), bytes.size());
    return true;
}

bool encodeInto(const FieldInfo& field, const QVariant& value, const CodePage& codePage, unsigned char* out)
{
    switch (field.kind) {
    case FieldKind::Alpha: return encodeAlpha(value, field.size, codePage, out);
    case FieldKind::Short:
    case FieldKind::Long:
    case FieldKind::AutoIncrement: return encodeInteger(value, field.size, out);
    case FieldKind::Money:
    case FieldKind::Number: return encodeDouble(value, out);
    case FieldKind::Date: return encodeDate(value, out);
    case FieldKind::Time: return encodeTime(value, out);
    case FieldKind::Timestamp: return encodeTimestamp(value, out);
    // Logical always succeeds, since toBool gives a result for any value.
    case FieldKind::Logical: out[0] = value.toBool() ? 0x81 : 0x80; return true;
    // The field's decimals go to the BCD encoder, which decides whether the text fits.
    case FieldKind::Bcd: return encodeBcd(value.toString(), field.decimals, out);
    case FieldKind::Bytes: return encodeBytes(value, field.size, out);
    // Blob kinds are refused.
    default: return false;
    }
}

}  // namespace

bool encodeFixedField(const FieldInfo& field, const QVariant& value, const CodePage& codePage,
                      unsigned char* record)
{
    // The zeroed buffer supplies both the null value and the padding after shorter text or bytes.
    std::vector<unsigned char> bytes(field.size, 0);
    // Empty text counts as null. It is stored as a leading NUL, which the decoder reads back as
    // null, so "" and a null QVariant store alike.
    const bool isNull = value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
    if (!isNull && !encodeInto(field, value, codePage, bytes.data()))
        return false;
    // Reached only after a successful encode or a null value, so a failure writes nothing.
    std::memcpy(record + field.offset, bytes.data(), bytes.size());
    return true;
}

}  // namespace rl::platform::paradox
