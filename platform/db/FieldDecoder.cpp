/*
 * Turns the bytes of one fixed-size field in a record into a QVariant, chosen by the field's kind.
 * It relies on the ValueCodec decoders, which return none for the stored null value, and maps that
 * none to a null QVariant. Time and timestamp raise a ParadoxError when the stored number decodes
 * but does not form a valid value.
 */
#include "platform/db/FieldDecoder.h"

#include "platform/db/ParadoxError.h"
#include "platform/db/ValueCodec.h"

#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace rl::platform::paradox {

namespace {

QVariant optionalVariant(const auto& value)
{
    // Works for any optional-like result: an empty one becomes a null QVariant and a filled one
    // its value.
    return value ? QVariant::fromValue(*value) : QVariant();
}

QVariant decodeTime(const FieldInfo& field, const unsigned char* bytes, const QString& file)
{
    const auto ms = decodeSortableInt(bytes, 4);
    // None here is the stored null time, not damage.
    if (!ms)
        return {};
    const auto time = timeFromMilliseconds(*ms);
    // The number decoded but lies outside a valid time of day, which only damage explains.
    if (!time)
        throw ParadoxError(file, u"field %1 holds an impossible time: the file is damaged"_s.arg(field.name));
    return *time;
}

QVariant decodeTimestamp(const FieldInfo& field, const unsigned char* bytes, const QString& file)
{
    const auto ms = decodeSortableDouble(bytes);
    if (!ms)
        return {};
    const auto stamp = timestampFromMilliseconds(*ms);
    if (!stamp)
        throw ParadoxError(file, u"field %1 holds an impossible timestamp: the file is damaged"_s.arg(field.name));
    return *stamp;
}

// Alpha text: bytes up to the first NUL or the field's end.
QString decodeAlpha(const unsigned char* bytes, int size, const CodePage& codePage)
{
    const void* nul = std::memchr(bytes, 0, size);
    // With no NUL the whole field is text. A 10-byte field holding "ABC" and then NULs decodes 3
    // bytes.
    const qsizetype length = nul ? static_cast<const unsigned char*>(nul) - bytes : size;
    return codePage.decode(reinterpret_cast<const char*>(bytes), length);
}

}  // namespace

QVariant decodeFixedField(const FieldInfo& field, const unsigned char* record,
                          const CodePage& codePage, const QString& file)
{
    const unsigned char* bytes = record + field.offset;
    switch (field.kind) {
    case FieldKind::Alpha:
        // A leading NUL makes the value null rather than an empty string.
        return bytes[0] == 0 ? QVariant() : QVariant(decodeAlpha(bytes, field.size, codePage));
    case FieldKind::Short:
    case FieldKind::Long:
    case FieldKind::AutoIncrement:
        return optionalVariant(decodeSortableInt(bytes, field.size));
    case FieldKind::Date: {
        const auto day = decodeSortableInt(bytes, 4);
        // Only a null day gives a null value; the day number is otherwise handed to
        // dateFromDayNumber unchecked here.
        return day ? QVariant(dateFromDayNumber(*day)) : QVariant();
    }
    case FieldKind::Money:
    case FieldKind::Number:
        return optionalVariant(decodeSortableDouble(bytes));
    case FieldKind::Logical:
        return optionalVariant(decodeLogical(bytes[0]));
    case FieldKind::Time:
        return decodeTime(field, bytes, file);
    case FieldKind::Timestamp:
        return decodeTimestamp(field, bytes, file);
    case FieldKind::Bcd:
        return optionalVariant(decodeBcd(bytes));
    case FieldKind::Bytes:
        // Bytes fields are copied whole, NULs included, and are never null.
        return QByteArray(reinterpret_cast<const char*>(bytes), field.size);
    default:
        // Blob kinds and any other kind come back as null.
        return {};
    }
}

}  // namespace rl::platform::paradox
