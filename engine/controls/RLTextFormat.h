#pragma once

#include <QLocale>
#include <QString>

#include <optional>
#include <string_view>

namespace rl {

// Display masks of data texts.

// A number through a float-format mask: "0" a digit always shown, "#" a digit
// shown when significant, "." the locale's decimal separator (shown only when
// decimals follow), "," anywhere before it groups the integer digits by three
// with the locale's separator, "E+0" / "E-0" scientific notation, text in
// single or double quotes and any other character printed as it stands. Up
// to three sections separated by ";" format positive, negative (without a
// sign of its own) and zero values; an empty section uses the first. The
// number is rounded to the decimals shown, halves away from zero.
QString formatFloat(const QString& mask, double value, const QLocale& locale = QLocale());

// What formatFloat writes for the number a decimal text names, written from
// its digits ("-" when negative, `integer` and `fraction` ASCII digits): for
// amounts read as text, with no trip through a double and back. None when
// the digits would need rounding (more decimals than the mask shows, or
// integer digits and the mask's decimals more than 15) or the mask is more than one section of placeholders,
// group commas and a point; formatFloat gives the text then.
std::optional<QString> formatDecimalText(const QString& mask, bool negative, std::string_view integer,
                                         std::string_view fraction, const QLocale& locale = QLocale());

// A text through an edit mask "mask;keep literals;blank": "0" "9" "#" "L" "l"
// "A" "a" "C" "c" each take the next character of the text, the blank
// character (default "_") when the text has run out; ">" and "<" make the
// following characters upper or lower case, "<>" ends that; "\" prints the
// next mask character as it stands; ":" and "/" print the locale's time and
// date separators; "_" prints a blank; "!" is ignored. Other characters are
// literals. When the keep-literals field is not "0" the text holds the
// literals too, so each literal passes over one character of the text.
QString formatMaskText(const QString& mask, const QString& text, const QLocale& locale = QLocale());

}  // namespace rl
