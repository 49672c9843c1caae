#pragma once

#include <QByteArray>
#include <QString>

namespace rl {

// The single-byte form that the surface stream, the report file and the PDF
// writer keep. A character Windows-1252 cannot hold becomes '?'.
QByteArray toWin1252(const QString& text);
// The same, adding each character that became '?' to unmapped unless it is
// there already, so a writer can say what it could not keep.
QByteArray toWin1252(const QString& text, QString& unmapped);
// The same into out, which has room for text.size() bytes; returns the bytes
// written (a surrogate pair is one '?'). unmapped may be null.
qsizetype writeWin1252(QStringView text, char* out, QString* unmapped);
QString fromWin1252(const QByteArray& bytes);
QString fromWin1252(const char* data, qsizetype size);

}  // namespace rl
