#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace rl {

// A text that reads as a number, and how the cell shows it.
struct TRLXLSNumber {
    double value = 0;  // rounded to 15 significant digits, as the cell keeps it
    QString text;  // scientific notation with the decimal separator given
};

// Reads a text as a number written with the given decimal separator, where
// the other of "," and "." groups thousands: "1.234,56" is 1234.56 with ",".
// Line breaks count as blanks and the ends are trimmed; anything else than a
// signed number with optional fraction and exponent gives none.
std::optional<TRLXLSNumber> readCellNumber(const QString& text, QChar decimalSeparator);

}  // namespace rl
