// Edit masks.

#include "engine/controls/RLTextFormat.h"

namespace rl {

namespace {

enum class CaseChange { None, Upper, Lower };

bool isInputPlace(QChar c)
{
    switch (c.unicode()) {
    case u'0': case u'9': case u'#': case u'L': case u'l': case u'A': case u'a': case u'C': case u'c':
        return true;
    default:
        return false;
    }
}

QChar changeCase(QChar c, CaseChange change)
{
    if (change == CaseChange::Upper)
        return c.toUpper();
    if (change == CaseChange::Lower)
        return c.toLower();
    return c;
}

// One parsed edit mask: the mask, whether literals use up a character of the text, and the
// character shown for an unfilled place.
struct EditMask {
    QString mask;
    bool keepLiterals = true;
    QChar blank = u'_';
};

// "mask;keep;blank": the last two fields are found from the right, since the
// mask itself may hold ";" after a "\".
EditMask splitEditMask(const QString& text)
{
    EditMask result{text};
    const qsizetype last = text.lastIndexOf(u';');
    // If there is no ';', or the last one is escaped, the whole text is the mask and the defaults
    // apply.
    if (last <= 0 || text.at(last - 1) == u'\\')
        return result;
    const qsizetype middle = text.lastIndexOf(u';', last - 1);
    if (middle > 0 && text.at(middle - 1) != u'\\') {
        result.mask = text.left(middle);
        // Any keep field other than "0" keeps literals: "00/00;1;*" gives mask "00/00", keep on
        // and blank '*'.
        result.keepLiterals = text.mid(middle + 1, last - middle - 1) != u"0";
        if (last + 1 < text.size())
            result.blank = text.at(last + 1);
    } else {
        result.mask = text.left(last);
        result.keepLiterals = text.mid(last + 1) != u"0";
    }
    return result;
}

// The first character of a locale format that is not a field letter: the
// separator between its fields.
QString separatorOf(const QString& format, QChar fallback)
{
    for (const QChar c : format) {
        if (!c.isLetter() && c != u'\'' && !c.isSpace())
            return QString(c);
    }
    return QString(fallback);
}

}  // namespace

QString formatMaskText(const QString& maskText, const QString& text, const QLocale& locale)
{
    const EditMask edit = splitEditMask(maskText);
    const QString& mask = edit.mask;
    QString out;
    qsizetype next = 0;  // next character of the text
    CaseChange change = CaseChange::None;
    const auto literal = [&](const QString& value) {
        out += value;
        // When literals are kept, the text contains them too, so each literal skips a text
        // character: mask "00-00" with text "12-34" gives "12-34".
        if (edit.keepLiterals && next < text.size())
            ++next;
    };
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        // '!' adds nothing to the output.
        if (c == u'!') {
            continue;
        } else if (c == u'<' && i + 1 < mask.size() && mask.at(i + 1) == u'>') {
            change = CaseChange::None;
            ++i;
        } else if (c == u'>' || c == u'<') {
            change = c == u'>' ? CaseChange::Upper : CaseChange::Lower;
        } else if (c == u'\\' && i + 1 < mask.size()) {
            literal(QString(mask.at(++i)));
        } else if (isInputPlace(c)) {
            // Each input place takes the next text character, or the blank character once the text
            // is used up.
            out += next < text.size() ? changeCase(text.at(next++), change) : edit.blank;
        } else if (c == u':') {
            // ':' and '/' become the locale's short time and date separators, and fall back to
            // themselves.
            literal(separatorOf(locale.timeFormat(QLocale::ShortFormat), u':'));
        } else if (c == u'/') {
            literal(separatorOf(locale.dateFormat(QLocale::ShortFormat), u'/'));
        } else if (c == u'_') {
            // '_' is output as a literal space.
            literal(QStringLiteral(" "));
        } else {
            literal(QString(c));
        }
    }
    return out;
}

}  // namespace rl
