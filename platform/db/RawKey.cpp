/*
 * Turns a search value into the field's stored bytes: typed text is converted to a number or date
 * in the user's locale, then encoded at offset zero into a buffer the size of the field.
 * compareRaw orders such bytes against a record's.
 */
#include "platform/db/RawKey.h"

#include "platform/db/FieldEncoder.h"

#include <QDate>
#include <QLocale>

#include <cstring>

namespace rl::platform {

using paradox::FieldKind;

namespace {

bool isNumber(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Short: case FieldKind::Long: case FieldKind::AutoIncrement:
    case FieldKind::Money: case FieldKind::Number: case FieldKind::Bcd:
        return true;
    default:
        return false;
    }
}

// Text typed for a number or a date, in the user's format; C format as a
// second chance for numbers.
std::optional<QVariant> convertText(const paradox::FieldInfo& field, const QString& text)
{
    const FieldKind kind = field.kind;
    const QLocale locale;
    bool ok = false;
    if (isNumber(kind)) {
        // The user's locale is tried first so that a decimal comma is read; C format is the
        // fallback, as for "1.5" under a comma locale.
        const double number = locale.toDouble(text.trimmed(), &ok);
        if (ok)
            return kind == FieldKind::Bcd ? QVariant(QString::number(number, 'f', field.decimals)) : QVariant(number);
        const double plain = QLocale::c().toDouble(text.trimmed(), &ok);
        return ok ? std::optional<QVariant>(plain) : std::nullopt;
    }
    if (kind == FieldKind::Date) {
        const QDate date = locale.toDate(text, QLocale::ShortFormat);
        return date.isValid() ? std::optional<QVariant>(date) : std::nullopt;
    }
    return QVariant(text);
}

}  // namespace

std::optional<QByteArray> rawKey(const paradox::FieldInfo& field, const QVariant& value,
                                 const paradox::CodePage& codePage)
{
    if (paradox::isBlob(field.kind))
        return std::nullopt;
    QVariant converted = value;
    if (value.typeId() == QMetaType::QString && !value.toString().isEmpty()) {
        const auto fromText = convertText(field, value.toString());
        if (!fromText)
            return std::nullopt;
        converted = *fromText;
    }
    paradox::FieldInfo atStart = field;
    // The copy is encoded at offset 0 because the buffer holds only this field.
    atStart.offset = 0;
    QByteArray bytes(field.size, '\0');
    if (!paradox::encodeFixedField(atStart, converted, codePage, reinterpret_cast<unsigned char*>(bytes.data())))
        return std::nullopt;
    return bytes;
}

int compareRaw(const paradox::FieldInfo& field, const unsigned char* a, const unsigned char* b)
{
    if (field.kind != FieldKind::Alpha)
        return std::memcmp(a, b, field.size);
    for (int i = 0; i < field.size; ++i) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
        // Alpha bytes after a NUL are ignored, so values equal up to their terminator compare
        // equal whatever follows it.
        if (a[i] == 0)
            return 0;
    }
    return 0;
}

}  // namespace rl::platform
