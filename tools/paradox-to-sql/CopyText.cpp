/*
 * Appends one value to a line of PostgreSQL's text COPY format, choosing the form by the value's
 * runtime type. Types not handled explicitly go through toString and the COPY escaping.
 */
#include "CopyText.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <charconv>
#include <cmath>

namespace rl::import {

namespace {

void appendEscaped(QByteArray& line, const QByteArray& utf8)
{
    // Works byte by byte on UTF-8. Bytes of multi-byte characters are never ASCII, so they pass
    // unchanged.
    for (const char c : utf8) {
        switch (c) {
        case '\\': line.append("\\\\", 2); break;
        case '\t': line.append("\\t", 2); break;
        case '\n': line.append("\\n", 2); break;
        case '\r': line.append("\\r", 2); break;
        default: line.append(c);
        }
    }
}

void appendDouble(QByteArray& line, double value)
{
    if (std::isnan(value)) {
        line.append("NaN");
    } else if (std::isinf(value)) {
        // These are the spellings PostgreSQL's float input accepts.
        line.append(value > 0 ? "Infinity" : "-Infinity");
    } else {
        // The shortest text that reads back to the same double.
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        line.append(text, end - text);
    }
}

void appendDate(QByteArray& line, const QDate& date)
{
    // ISO, with the year in at least four digits (years before 1000 too).
    char text[16];
    // Zero-padded: year 987, March 5 gives "0987-03-05".
    const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    line.append(text, length);
}

}  // namespace

void appendCopyField(QByteArray& line, const QVariant& value)
{
    if (value.isNull()) {
        // \N, unescaped, is COPY's null marker. A text value "\N" is written with its backslash
        // doubled, so it stays distinct from null.
        line.append("\\N", 2);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Double: appendDouble(line, value.toDouble()); break;
    case QMetaType::Int:
    case QMetaType::LongLong: line.append(QByteArray::number(value.toLongLong())); break;
    case QMetaType::Bool: line.append(value.toBool() ? 't' : 'f'); break;
    case QMetaType::QDate: appendDate(line, value.toDate()); break;
    // Qt::ISODateWithMs gives HH:mm:ss.zzz, for example "07:05:09.040".
    case QMetaType::QTime: line.append(value.toTime().toString(Qt::ISODateWithMs).toLatin1()); break;
    case QMetaType::QDateTime: {
        const QDateTime stamp = value.toDateTime();
        appendDate(line, stamp.date());
        line.append(' ');
        line.append(stamp.time().toString(Qt::ISODateWithMs).toLatin1());
        break;
    }
    case QMetaType::QByteArray:
        // bytea's hex form, its backslash escaped for COPY.
        line.append("\\\\x", 3);
        line.append(value.toByteArray().toHex());
        break;
    default: appendEscaped(line, value.toString().toUtf8()); break;
    }
}

}  // namespace rl::import
