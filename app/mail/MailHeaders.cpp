/*
 * Builds the header values of an outgoing message as ASCII byte strings. headerText keeps
 * printable ASCII as it is; otherwise it cuts the text into UTF-8 pieces, and each piece becomes
 * one base64 encoded word. mailbox shows a name the same way and quotes a plain name that holds
 * specials. attachmentDisposition, mailDate and newMessageId give the Content-Disposition, Date
 * and Message-ID values; the functions share only static constants.
 */
#include "app/mail/MailHeaders.h"

#include <QLocale>
#include <QList>

#include <algorithm>
#include <cstdlib>
#include <QRandomGenerator>
#include <QTimeZone>

using namespace Qt::Literals::StringLiterals;

namespace rl::app::mail {

namespace {

// Any character below space or above tilde, tabs and line breaks included, forces the encoded
// form.
bool isPlainHeaderText(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    // "=?" would be read as the start of an encoded word.
    return !text.contains(u"=?"_s);
}

// An encoded word holds at most 75 characters: 45 bytes of UTF-8 give 60 of
// base64, within it. Characters are never split between two words.
QList<QByteArray> utf8Pieces(const QString& text)
{
    constexpr qsizetype kMaxBytes = 45;
    // 45 bytes become 60 of base64, and "=?UTF-8?B?" and "?=" add 12, giving 72 of the 75 allowed.
    // The list starts with one empty piece, so last() always exists.
    QList<QByteArray> pieces{{}};
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken as one character so that its 4 UTF-8 bytes stay in one piece.
        // For example, 44 bytes followed by a 2-byte "é" make 46, more than 45, so "é" opens a new
        // piece.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = text.mid(i, length).toUtf8();
        if (pieces.last().size() + bytes.size() > kMaxBytes)
            pieces.append(QByteArray());
        pieces.last() += bytes;
        i += length;
    }
    return pieces;
}

}  // namespace

QByteArray headerText(const QString& text)
{
    if (isPlainHeaderText(text))
        return text.toLatin1();
    QByteArray result;
    for (const QByteArray& piece : utf8Pieces(text)) {
        // Words are joined by a single space, which readers drop between adjacent encoded words.
        if (!result.isEmpty())
            result += ' ';
        result += "=?UTF-8?B?" + piece.toBase64() + "?=";
    }
    return result;
}

QByteArray mailbox(const QString& name, const QString& address)
{
    if (name.isEmpty())
        return address.toLatin1();
    static const QString specials = uR"(()<>[]:;@\,.")"_s;
    QByteArray shownName = headerText(name);
    // A plain name with specials is quoted; an encoded one needs no quotes.
    if (isPlainHeaderText(name) && std::any_of(name.begin(), name.end(), [](QChar c) { return specials.contains(c); })) {
        QString quoted = name;
        quoted.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s);
        shownName = '"' + quoted.toLatin1() + '"';
    }
    return shownName + " <" + address.toLatin1() + '>';
}

QByteArray attachmentDisposition(const QString& fileName)
{
    const QByteArray utf8 = fileName.toUtf8();
    bool plain = true;
    // char may be signed, so the bytes of non-ASCII characters are negative and fail c >= 0x20
    // too.
    for (const char c : utf8)
        plain = plain && c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
    if (plain)
        return "attachment; filename=\"" + utf8 + '"';
    // attr-char of RFC 2231 stands as it is; everything else as %XX.
    return "attachment; filename*=UTF-8''" + utf8.toPercentEncoding("!#$&+^`{}|~", "*'%()<>@,;:\\\"/[]?=");
}

QByteArray mailDate(const QDateTime& when)
{
    const QDateTime local = when.toLocalTime();
    // offsetFromUtc is in seconds: -10800 gives -180 minutes, shown as -0300.
    const int offsetMinutes = local.offsetFromUtc() / 60;
    const int minutes = std::abs(offsetMinutes);
    const QString zone = QString(offsetMinutes < 0 ? u'-' : u'+') + u"%1%2"_s.arg(minutes / 60, 2, 10, QChar(u'0'))
                                                                        .arg(minutes % 60, 2, 10, QChar(u'0'));
    return (QLocale::c().toString(local, u"ddd, dd MMM yyyy HH:mm:ss "_s) + zone).toLatin1();
}

QByteArray newMessageId(const QString& fromAddress)
{
    const QString domain = fromAddress.section(u'@', 1);
    // The millisecond clock and a 64-bit system random number, both in base 36, make the part
    // before "@".
    const quint64 random = QRandomGenerator::system()->generate64();
    return "<" + QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36) + '.' + QByteArray::number(random, 36) +
           ".impressao-pedido@" + domain.toLatin1() + '>';
}

}  // namespace rl::app::mail
