/*
 * Sends one message with one attachment over SMTP through libcurl's easy interface, reached
 * through the libcurl() function table. sendMail creates the handle and sets the server URL, the
 * TLS mode, certificate checks, timeouts, login and envelope addresses. messageHeaders builds the
 * top-level headers, and messageParts builds the text and base64 attachment parts. Every list,
 * buffer and MIME tree handed to libcurl is a local of sendMail, so each outlives easyPerform,
 * which reads them by pointer. Any RLError raised on the way is rethrown with the server's name in
 * front.
 */
#include "app/mail/SmtpSender.h"

#include "app/mail/CurlLibrary.h"
#include "app/mail/MailHeaders.h"
#include "common/RLError.h"

#include <QDateTime>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace rl::app::mail {

namespace {

// Beyond the connection, the message itself: a PDF of many pages over a
// slow line.
constexpr long kTransferSeconds = 120;

// One deleter type for all three handle kinds; overload resolution picks the matching libcurl free
// routine, so CurlPtr<T> works for each.
struct CurlDeleter {
    void operator()(CURL* curl) const { libcurl().easyCleanup(curl); }
    void operator()(curl_mime* mime) const { libcurl().mimeFree(mime); }
    void operator()(curl_slist* list) const { libcurl().slistFreeAll(list); }
};
template <class T>
using CurlPtr = std::unique_ptr<T, CurlDeleter>;

class StringList {
public:
    void append(const QByteArray& text)
    {
        curl_slist* grown = libcurl().slistAppend(m_list.get(), text.constData());
        if (!grown)
            throw std::bad_alloc();
        // slistAppend returns the head of the same, now longer, list. reset alone would free the
        // old head, and with it the elements just appended, so ownership is released first and the
        // returned head is taken over.
        m_list.release();
        m_list.reset(grown);
    }
    curl_slist* get() const { return m_list.get(); }

private:
    CurlPtr<curl_slist> m_list;
};

QByteArray serverUrl(const MailSettings& settings)
{
    const QString scheme = settings.security == MailSecurity::Tls ? u"smtps"_s : u"smtp"_s;
    // The host goes in as data: the settings allow only names and addresses.
    return u"%1://%2/"_s.arg(scheme, settings.serverName()).toUtf8();
}

// These go to libcurl through CURLOPT_HTTPHEADER, which for a MIME mail become the message's
// top-level headers. Two addresses a and b give "To: a, b". Date and Message-ID are made afresh on
// each call.
StringList messageHeaders(const MailSettings& settings, const OutgoingMail& mail)
{
    QByteArray to;
    for (const QString& address : mail.to)
        to += (to.isEmpty() ? "" : ", ") + address.toLatin1();
    StringList headers;
    headers.append("From: " + mailbox(mail.fromName, settings.from));
    headers.append("To: " + to);
    if (!settings.replyTo.isEmpty())
        headers.append("Reply-To: " + settings.replyTo.toLatin1());
    headers.append("Subject: " + headerText(mail.subject));
    headers.append("Date: " + mailDate(QDateTime::currentDateTime()));
    headers.append("Message-ID: " + newMessageId(settings.from));
    headers.append("MIME-Version: 1.0");
    return headers;
}

// The step name prefixes the reason, e.g. "attachment: …", and sendMail then adds the server in
// front.
void check(CURLcode code, const char* step)
{
    if (code != CURLE_OK)
        throw RLError(u"%1: %2"_s.arg(QString::fromLatin1(step), QString::fromUtf8(libcurl().easyStrerror(code))));
}

// The message body: the text, then the attachment, both encoded by libcurl.
CurlPtr<curl_mime> messageParts(CURL* curl, const OutgoingMail& mail, StringList& attachmentHeaders)
{
    CurlPtr<curl_mime> mime(libcurl().mimeInit(curl));
    curl_mimepart* text = libcurl().mimeAddpart(mime.get());
    const QByteArray body = mail.body.toUtf8();
    check(libcurl().mimeData(text, body.constData(), size_t(body.size())), "text");
    check(libcurl().mimeType(text, "text/plain; charset=UTF-8"), "text");
    check(libcurl().mimeEncoder(text, "quoted-printable"), "text");

    curl_mimepart* file = libcurl().mimeAddpart(mime.get());
    check(libcurl().mimeData(file, mail.attachment.constData(), size_t(mail.attachment.size())), "attachment");
    check(libcurl().mimeType(file, mail.attachmentType.constData()), "attachment");
    check(libcurl().mimeEncoder(file, "base64"), "attachment");
    // libcurl would write the name raw; the disposition carries it encoded.
    attachmentHeaders.append("Content-Disposition: " + attachmentDisposition(mail.attachmentName));
    // A flag of 0 means libcurl does not take ownership of the list, so the caller's
    // attachmentHeaders must outlive the transfer; this is why it is passed in from sendMail.
    check(libcurl().mimeHeaders(file, attachmentHeaders.get(), 0), "attachment");
    return mime;
}

// The error buffer's text is added only when it says more than the code's own message, so the same
// words never appear twice.
QString failure(CURLcode code, const char* detail)
{
    QString reason = QString::fromUtf8(libcurl().easyStrerror(code));
    const QString said = QString::fromUtf8(detail).trimmed();
    if (!said.isEmpty() && said != reason)
        reason += u" ("_s + said + u')';
    return reason;
}

}  // namespace

void sendMail(const MailSettings& settings, const QString& password, const OutgoingMail& mail)
{
    const QString server = settings.serverName();
    try {
        check(libcurl().initialised, "libcurl");
        const auto setopt = libcurl().easySetopt;
        CurlPtr<CURL> curl(libcurl().easyInit());
        if (!curl)
            throw RLError(u"libcurl cannot start"_s);
        CURL* c = curl.get();
        // libcurl writes the detail of a failure here; the buffer must be CURL_ERROR_SIZE long and
        // stay alive until easyPerform returns.
        char detail[CURL_ERROR_SIZE] = {};
        setopt(c, CURLOPT_ERRORBUFFER, detail);
        // Keeps libcurl from using signals for its timeouts, which would be unsafe in a program
        // with other threads.
        setopt(c, CURLOPT_NOSIGNAL, 1L);
        const QByteArray url = serverUrl(settings);
        setopt(c, CURLOPT_URL, url.constData());
        setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
        // Any security other than None demands TLS, so a server without STARTTLS fails the send
        // instead of receiving the password in plain text.
        setopt(c, CURLOPT_USE_SSL,
                         settings.security == MailSecurity::None ? long(CURLUSESSL_NONE) : long(CURLUSESSL_ALL));
        setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        // A value of 2 requires the certificate to name the host; 1 is not accepted as a check by
        // libcurl.
        setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        const QByteArray caFile = settings.caFile.toLocal8Bit();
        if (!caFile.isEmpty())
            setopt(c, CURLOPT_CAINFO, caFile.constData());
        setopt(c, CURLOPT_CONNECTTIMEOUT, long(settings.timeoutSeconds));
        // With a timeoutSeconds of 30, the connection waits at most 30 s and the whole exchange at
        // most 150 s.
        setopt(c, CURLOPT_TIMEOUT, long(settings.timeoutSeconds) + kTransferSeconds);
        const QByteArray user = settings.user.toUtf8();
        QByteArray secret = password.toUtf8();
        // Without a user no login is attempted, and password is ignored.
        if (!user.isEmpty()) {
            setopt(c, CURLOPT_USERNAME, user.constData());
            setopt(c, CURLOPT_PASSWORD, secret.constData());
        }
        const QByteArray from = '<' + settings.from.toLatin1() + '>';
        setopt(c, CURLOPT_MAIL_FROM, from.constData());
        StringList recipients;
        for (const QString& address : mail.to)
            recipients.append('<' + address.toLatin1() + '>');
        setopt(c, CURLOPT_MAIL_RCPT, recipients.get());

        StringList headers = messageHeaders(settings, mail);
        setopt(c, CURLOPT_HTTPHEADER, headers.get());
        StringList attachmentHeaders;
        CurlPtr<curl_mime> parts = messageParts(c, mail, attachmentHeaders);
        setopt(c, CURLOPT_MIMEPOST, parts.get());

        const CURLcode result = libcurl().easyPerform(c);
        // The UTF-8 copy of the password is overwritten as soon as the exchange ends, whether it
        // succeeded or not.
        secret.fill('\0');
        if (result != CURLE_OK)
            throw RLError(failure(result, detail));
    } catch (const RLError& error) {
        // Only RLError is rewrapped; std::bad_alloc from StringList passes through unchanged.
        throw RLError(u"mail server %1: %2"_s.arg(server, error.message()));
    }
}

}  // namespace rl::app::mail
