#pragma once

#include <QByteArray>
#include <QString>

namespace rl {

// The single-byte form that the surface stream, the report file and the PDF
// writer keep. A character Windows-1252 cannot hold becomes '?'.
QByteArray toWin1252(const QString& text);
QString fromWin1252(const QByteArray& bytes);
QString fromWin1252(const char* data, qsizetype size);

}  // namespace rl
