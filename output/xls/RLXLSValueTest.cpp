/*
 * Decides whether a cell text is a number for the Excel writer and gives its value and shown text.
 * Line breaks become blanks, the ends are trimmed, the thousands mark is dropped and the decimal
 * separator becomes a dot. A strict pattern then guards the parse.
 */
#include "output/xls/RLXLSValueTest.h"

#include <QRegularExpression>

namespace rl {

namespace {

// Blanks and control characters, which trimming removes at both ends.
bool isTrimmed(QChar c)
{
    // Covers U+0000 to U+0020, which is the space and the C0 control characters.
    return c.unicode() <= u' ';
}

QString trimmedOfControls(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin]))
        ++begin;
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

bool isPlainNumber(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    return pattern.match(text).hasMatch();
}

}  // namespace

std::optional<TRLXLSNumber> readCellNumber(const QString& text, QChar decimalSeparator)
{
    QString working = trimmedOfControls(QString(text).replace(u'\n', u' '));
    const QChar thousands = decimalSeparator == u'.' ? u',' : u'.';
    // With "," as separator, "1.234,56" loses its "." and then becomes "1234.56".
    working.remove(thousands).replace(decimalSeparator, u'.');
    if (!isPlainNumber(working))
        return std::nullopt;
    bool ok = false;
    const double parsed = working.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // The cell keeps 15 significant digits: the number is its own text read
    // back.
    const QString scientific = QString::number(parsed, 'E', 14);
    // For 1234.56 the text is "1.23456000000000E+03", and the value is that text read back.
    TRLXLSNumber number{scientific.toDouble(), scientific};
    number.text.replace(u'.', decimalSeparator);
    return number;
}

}  // namespace rl
