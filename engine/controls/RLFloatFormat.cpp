// Float-format masks.

#include "engine/controls/RLTextFormat.h"

#include "common/RLNumberText.h"

#include <QHash>
#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

// A mask section split into its parts. Digit placeholders are kept in place
// in `pattern` so that literals between them print where they stand.
struct Section {
    QString pattern;  // the section without quotes; quoted text marked literal
    QList<bool> literal;  // per character of pattern: printed as it stands
    int integerPlaces = 0;
    int requiredIntegerDigits = 0;
    int decimalPlaces = 0;
    int requiredDecimals = 0;
    bool grouping = false;
    qsizetype exponentAt = -1;  // index of the "E" in pattern
    int exponentDigits = 0;
    bool exponentAlwaysSigned = false;
    // Only placeholders, group commas and one point ("###,##0.00"): the
    // digits are written straight, without walking the pattern.
    bool plain = false;
};

bool isPlainPattern(const Section& s)
{
    if (s.exponentAt >= 0 || s.pattern.count(u'.') > 1)
        return false;
    for (qsizetype i = 0; i < s.pattern.size(); ++i) {
        const QChar c = s.pattern.at(i);
        if (s.literal.at(i) || !(c == u'#' || c == u'0' || c == u',' || c == u'.'))
            return false;
    }
    return true;
}

QStringList splitSections(const QString& mask)
{
    QStringList sections{QString()};
    QChar quote;
    for (const QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections.append(QString());
            continue;
        }
        sections.last().append(c);
    }
    return sections;
}

bool isPlaceholder(QChar c)
{
    return c == u'0' || c == u'#';
}

void readExponent(Section& s, qsizetype at)
{
    s.exponentAt = at;
    s.exponentAlwaysSigned = s.pattern.at(at + 1) == u'+';
    for (qsizetype i = at + 2; i < s.pattern.size() && s.pattern.at(i) == u'0' && !s.literal.at(i); ++i)
        ++s.exponentDigits;
}

Section parseSection(const QString& text)
{
    Section s;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                s.pattern.append(c), s.literal.append(true);
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else {
            s.pattern.append(c);
            s.literal.append(false);
        }
    }
    bool afterPoint = false;
    bool zeroSeen = false;
    for (qsizetype i = 0; i < s.pattern.size(); ++i) {
        const QChar c = s.pattern.at(i);
        if (s.literal.at(i))
            continue;
        if ((c == u'E' || c == u'e') && i + 1 < s.pattern.size()
            && (s.pattern.at(i + 1) == u'+' || s.pattern.at(i + 1) == u'-')) {
            readExponent(s, i);
            break;
        }
        if (c == u'.' && !afterPoint) {
            afterPoint = true;
        } else if (c == u',' && !afterPoint) {
            s.grouping = true;
        } else if (isPlaceholder(c) && afterPoint) {
            ++s.decimalPlaces;
            if (c == u'0')
                s.requiredDecimals = s.decimalPlaces;
        } else if (isPlaceholder(c)) {
            ++s.integerPlaces;
            zeroSeen = zeroSeen || c == u'0';
            if (zeroSeen)
                ++s.requiredIntegerDigits;
        }
    }
    s.plain = isPlainPattern(s);
    return s;
}

// The digits of |value| with `decimals` decimals, rounded half away from
// zero, split at the decimal point.
std::pair<std::string, std::string> fixedDigits(double value, int decimals)
{
    std::string text = fixedPointText(std::abs(value), decimals);
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return {std::move(text), std::string()};
    return {text.substr(0, point), text.substr(point + 1)};
}

class Writer {
public:
    Writer(const Section& s, const QLocale& locale) : m_s(s), m_locale(locale) {}

    QString write(double value)
    {
        int exponent = 0;
        if (m_s.exponentAt >= 0 && value != 0) {
            const int integerDigits = std::max(1, m_s.integerPlaces);
            exponent = static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1 - integerDigits;
            value /= std::pow(10.0, exponent);
            if (std::ssize(fixedDigits(value, m_s.decimalPlaces).first) > integerDigits) {
                value /= 10;
                ++exponent;
            }
        }
        auto [integer, fraction] = fixedDigits(value, m_s.decimalPlaces);
        while (std::ssize(fraction) > m_s.requiredDecimals && fraction.back() == '0')
            fraction.pop_back();
        if (integer == "0")
            integer.clear();
        if (std::ssize(integer) < m_s.requiredIntegerDigits)
            integer.insert(0, static_cast<std::size_t>(m_s.requiredIntegerDigits) - integer.size(), '0');
        m_integer = std::move(integer);
        m_fraction = std::move(fraction);
        return place(exponent);
    }

    // Whether every digit written was 0: the value rounded to zero.
    bool roundedToZero() const { return allZero(m_integer) && allZero(m_fraction); }

private:
    static bool allZero(const std::string& digits)
    {
        return std::ranges::all_of(digits, [](char c) { return c == '0'; });
    }

    // Built in a plain buffer: QString::append is a call per character, and
    // every row of a report formats its amounts.
    using Buffer = QVarLengthArray<char16_t, 64>;

    static void append(Buffer& out, QStringView text) { out.append(text.utf16(), text.size()); }

    QString place(int exponent)
    {
        if (m_s.plain)
            return placePlain();
        Buffer out;
        int integerPlace = 0;
        int decimalPlace = 0;
        bool afterPoint = false;
        const qsizetype end = m_s.exponentAt >= 0 ? m_s.exponentAt : m_s.pattern.size();
        for (qsizetype i = 0; i < end; ++i) {
            const QChar c = m_s.pattern.at(i);
            if (m_s.literal.at(i)) {
                out.append(c.unicode());
            } else if (c == u'.' && !afterPoint) {
                afterPoint = true;
                if (!m_fraction.empty())
                    append(out, decimalPointOf(m_locale));
            } else if (isPlaceholder(c) && afterPoint) {
                if (decimalPlace < std::ssize(m_fraction))
                    out.append(static_cast<char16_t>(m_fraction[static_cast<std::size_t>(decimalPlace)]));
                ++decimalPlace;
            } else if (isPlaceholder(c)) {
                appendIntegerDigits(out, integerPlace++);
            } else if (c != u',') {
                out.append(c.unicode());
            }
        }
        if (m_s.exponentAt >= 0)
            append(out, exponentText(exponent));
        return QString(reinterpret_cast<const QChar*>(out.constData()), out.size());
    }

    // What place writes for a plain pattern: every integer digit (none
    // without integer placeholders), grouped by three when asked, then the
    // point and the decimals when there are any.
    QString placePlain() const
    {
        Buffer out;
        if (m_s.integerPlaces > 0) {
            const qsizetype size = std::ssize(m_integer);
            const QString separator = m_s.grouping ? groupSeparatorOf(m_locale) : QString();
            for (qsizetype d = 0; d < size; ++d) {
                out.append(static_cast<char16_t>(m_integer[static_cast<std::size_t>(d)]));
                const qsizetype remaining = size - d - 1;
                if (m_s.grouping && remaining > 0 && remaining % 3 == 0)
                    append(out, separator);
            }
        }
        if (!m_fraction.empty()) {
            append(out, decimalPointOf(m_locale));
            for (const char digit : m_fraction)
                out.append(static_cast<char16_t>(digit));
        }
        return QString(reinterpret_cast<const QChar*>(out.constData()), out.size());
    }

    // Placeholders take the integer digits from the right; the first one also
    // takes every digit that has no placeholder of its own.
    void appendIntegerDigits(Buffer& out, int place)
    {
        const qsizetype offset = std::ssize(m_integer) - m_s.integerPlaces;
        const qsizetype from = place == 0 ? 0 : place + offset;
        const qsizetype to = place + offset + 1;
        for (qsizetype d = std::max<qsizetype>(from, 0); d < to; ++d) {
            out.append(static_cast<char16_t>(m_integer[static_cast<std::size_t>(d)]));
            const qsizetype remaining = std::ssize(m_integer) - d - 1;
            if (m_s.grouping && remaining > 0 && remaining % 3 == 0)
                append(out, groupSeparatorOf(m_locale));
        }
    }

    QString exponentText(int exponent) const
    {
        QString digits = QString::number(std::abs(exponent));
        while (digits.size() < m_s.exponentDigits)
            digits.prepend(u'0');
        QString sign;
        if (exponent < 0)
            sign = u"-"_s;
        else if (m_s.exponentAlwaysSigned)
            sign = u"+"_s;
        return m_s.pattern.at(m_s.exponentAt) + sign + digits;
    }

    const Section& m_s;
    const QLocale& m_locale;
    std::string m_integer;
    std::string m_fraction;
};

// A mask's sections parsed, those after the first only when present and not
// empty.
struct ParsedMask {
    Section positive;
    std::optional<Section> negative;
    std::optional<Section> zero;
};

ParsedMask parseMask(const QString& mask)
{
    const QStringList sections = splitSections(mask);
    ParsedMask parsed{parseSection(sections.at(0)), std::nullopt, std::nullopt};
    if (sections.size() > 1 && !sections.at(1).isEmpty())
        parsed.negative = parseSection(sections.at(1));
    if (sections.size() > 2 && !sections.at(2).isEmpty())
        parsed.zero = parseSection(sections.at(2));
    return parsed;
}

// A report formats row after row with the same few masks: each is parsed
// once per thread.
const ParsedMask& parsedMask(const QString& mask)
{
    constexpr qsizetype maxMasks = 64;
    thread_local QHash<QString, ParsedMask> masks;
    if (const auto found = masks.constFind(mask); found != masks.cend())
        return *found;
    if (masks.size() >= maxMasks)
        masks.clear();
    return *masks.insert(mask, parseMask(mask));
}

// A plain section written from the digits of a number already rounded to
// its decimals: `integer` without leading zeros ("" or "0" for none),
// `fraction` at most the section's decimals long. The sign is written unless
// every digit shown is 0; the same text as Writer::write and the sign
// formatFloat adds.
QString writePlainDigits(const Section& s, bool negative, std::string_view integer, std::string_view fraction,
                         const QLocale& locale)
{
    // Decimals the number does not have are zeros, shown while required.
    const qsizetype shownDecimals = std::min<qsizetype>(std::ssize(fraction), s.decimalPlaces);
    fraction = fraction.substr(0, std::size_t(shownDecimals));
    const qsizetype zeroDecimals = std::max<qsizetype>(0, s.requiredDecimals - shownDecimals);
    if (zeroDecimals == 0) {
        while (std::ssize(fraction) > s.requiredDecimals && fraction.back() == '0')
            fraction.remove_suffix(1);
    }
    if (integer == "0")
        integer = {};
    const auto isZero = [](char c) { return c == '0'; };
    const bool zero = std::ranges::all_of(integer, isZero) && std::ranges::all_of(fraction, isZero);
    const qsizetype padding = std::max<qsizetype>(0, s.requiredIntegerDigits - std::ssize(integer));
    const qsizetype size = s.integerPlaces > 0 ? padding + std::ssize(integer) : 0;
    const QString separator = s.grouping ? groupSeparatorOf(locale) : QString();
    const QString point = decimalPointOf(locale);
    // Written through a pointer into room for the longest text: an append
    // per character costs more than the digits themselves.
    QVarLengthArray<char16_t, 64> buffer(1 + size + size / 3 * separator.size() + point.size()
                                         + std::ssize(fraction) + zeroDecimals);
    char16_t* out = buffer.data();
    if (negative && !zero)
        *out++ = u'-';
    for (qsizetype d = 0; d < size; ++d) {
        *out++ = d < padding ? u'0' : static_cast<char16_t>(integer[std::size_t(d - padding)]);
        const qsizetype remaining = size - d - 1;
        if (s.grouping && remaining > 0 && remaining % 3 == 0)
            out = std::copy_n(QStringView(separator).utf16(), separator.size(), out);
    }
    if (!fraction.empty() || zeroDecimals > 0) {
        out = std::copy_n(QStringView(point).utf16(), point.size(), out);
        for (const char digit : fraction)
            *out++ = static_cast<char16_t>(digit);
        out = std::fill_n(out, zeroDecimals, u'0');
    }
    return QString(reinterpret_cast<const QChar*>(buffer.constData()), out - buffer.constData());
}

// A mask of one plain section: the rounded digits go straight into the
// text in one pass.
QString formatPlain(const Section& s, double value, const QLocale& locale)
{
    const std::string digits = fixedPointText(std::abs(value), s.decimalPlaces);
    std::string_view integer(digits);
    std::string_view fraction;
    if (const std::size_t point = integer.find('.'); point != std::string_view::npos) {
        fraction = integer.substr(point + 1);
        integer = integer.substr(0, point);
    }
    return writePlainDigits(s, value < 0, integer, fraction, locale);
}

bool isPlainMask(const ParsedMask& parsed)
{
    return parsed.positive.plain && !parsed.negative && !parsed.zero;
}

}  // namespace

QString formatFloat(const QString& mask, double value, const QLocale& locale)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const ParsedMask& parsed = parsedMask(mask);
    if (isPlainMask(parsed))
        return formatPlain(parsed.positive, value, locale);
    Writer writer(parsed.positive, locale);
    const QString positiveText = writer.write(value);
    const bool roundsToZero = writer.roundedToZero();
    if (roundsToZero && parsed.zero)
        return Writer(*parsed.zero, locale).write(0);
    if (value < 0 && !roundsToZero) {
        if (parsed.negative)
            return Writer(*parsed.negative, locale).write(value);
        return u'-' + positiveText;
    }
    return positiveText;
}

std::optional<QString> formatDecimalText(const QString& mask, bool negative, std::string_view integer,
                                         std::string_view fraction, const QLocale& locale)
{
    // The double a text reads as lies within 2^-53 of its size of the
    // number; below 10^15 units of the mask's last decimal that is less than
    // half a unit, so it rounds back to the text's own digits.
    constexpr qsizetype mostDigits = 15;
    while (!integer.empty() && integer.front() == '0')
        integer.remove_prefix(1);
    const ParsedMask& parsed = parsedMask(mask);
    const int decimals = parsed.positive.decimalPlaces;
    if (!isPlainMask(parsed) || std::ssize(integer) + decimals > mostDigits)
        return std::nullopt;
    // Decimals past the mask's would need rounding; zeros there need none.
    std::string_view shown = fraction;
    while (std::ssize(shown) > decimals && shown.back() == '0')
        shown.remove_suffix(1);
    if (std::ssize(shown) > decimals)
        return std::nullopt;
    return writePlainDigits(parsed.positive, negative, integer, shown, locale);
}

}  // namespace rl
