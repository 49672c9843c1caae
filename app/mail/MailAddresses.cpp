#include "app/mail/MailAddresses.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace rl::app::mail {

namespace {

bool isAtext(QChar c)
{
    static const QString specials = u"!#$%&'*+/=?^_`{|}~-"_s;
    return c.unicode() < 0x80 && (c.isLetterOrNumber() || specials.contains(c));
}

bool isDotAtom(QStringView text, bool (*allowed)(QChar))
{
    if (text.isEmpty() || text.startsWith(u'.') || text.endsWith(u'.') || text.contains(u".."))
        return false;
    for (const QChar c : text) {
        if (c != u'.' && !allowed(c))
            return false;
    }
    return true;
}

bool isDomainLabel(QStringView label)
{
    if (label.isEmpty() || label.size() > 63 || label.startsWith(u'-') || label.endsWith(u'-'))
        return false;
    for (const QChar c : label) {
        if (c.unicode() >= 0x80 || !(c.isLetterOrNumber() || c == u'-'))
            return false;
    }
    return true;
}

bool isDomain(QStringView domain)
{
    const auto labels = domain.split(u'.');
    if (labels.size() < 2)
        return false;
    for (const QStringView label : labels) {
        if (!isDomainLabel(label))
            return false;
    }
    return true;
}

// "Name <address>" gives the address; anything else is taken whole.
QString addressPart(const QString& piece)
{
    static const QRegularExpression named(uR"(^[^<>]*<([^<>]*)>$)"_s);
    const QRegularExpressionMatch match = named.match(piece);
    return match.hasMatch() ? match.captured(1).trimmed() : piece;
}

// A piece that was left out, as it may be shown in a message: control
// characters (line breaks included) become blanks.
QString printable(const QString& piece)
{
    QString text = piece;
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            c = u' ';
    }
    return text.simplified();
}

}  // namespace

bool isPlainAddress(const QString& text)
{
    if (text.size() > 254)
        return false;
    const qsizetype at = text.indexOf(u'@');
    if (at <= 0 || at != text.lastIndexOf(u'@') || at > 64)
        return false;
    return isDotAtom(QStringView(text).left(at), isAtext) && isDomain(QStringView(text).mid(at + 1));
}

Recipients recipientsOf(const QString& field)
{
    static const QRegularExpression separators(u"[;,]"_s);
    Recipients result;
    for (const QString& rawPiece : field.split(separators)) {
        // White space at the ends goes; a line break inside stays and spoils
        // the piece, as any character an address cannot hold does.
        const QString piece = rawPiece.trimmed();
        if (piece.isEmpty())
            continue;
        const QString address = addressPart(piece);
        if (!isPlainAddress(address)) {
            result.leftOut << printable(piece);
            continue;
        }
        if (!result.addresses.contains(address, Qt::CaseInsensitive))
            result.addresses << address;
    }
    return result;
}

}  // namespace rl::app::mail
