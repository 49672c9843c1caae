#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace rl::platform {

// Texts of field values as the user sees them.

// General format: up to 15 significant digits, the locale's decimal
// separator, no thousands separator; scientific ("1,5E-7") below 0.00001 and
// from 15 digits before the decimal point.
QString generalNumberText(double value, const QLocale& locale);

// The locale's long time format without its time-zone part.
QString longTimeText(QTime time, const QLocale& locale);
QString shortDateText(QDate date, const QLocale& locale);
// Short date, then the long time unless it is midnight.
QString dateTimeText(const QDateTime& value, const QLocale& locale);

}  // namespace rl::platform
