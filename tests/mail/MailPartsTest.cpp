// The pieces of sending a note by e-mail that need no server: reading the
// customer's field, header texts, the attachment's name and folder, and the
// mail settings with their password file.

#include "ErrorOf.h"

#include "app/mail/MailAddresses.h"
#include "app/mail/MailHeaders.h"
#include "app/mail/MailSettings.h"
#include "app/mail/NoteAttachment.h"

#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

using app::mail::recipientsOf;

// Each case gives the field as typed, the addresses expected in order and the pieces expected in
// leftOut; ';' and ',' both split, and empty pieces vanish without being reported.
TEST(MailAddresses, TheFieldSplitsIntoAddressesAndLeavesOutWhatIsNotOne)
{
    struct Case {
        QString field;
        QStringList addresses;
        QStringList leftOut;
    };
    const Case cases[] = {
        {u""_s, {}, {}},
        {u"  ;  , "_s, {}, {}},
        {u"  loja@exemplo.com.br  "_s, {u"loja@exemplo.com.br"_s}, {}},
        {u"a@x.com;b@y.org, c@z.net"_s, {u"a@x.com"_s, u"b@y.org"_s, u"c@z.net"_s}, {}},
        {u"Compras <compras@x.com>; A@X.com; a@x.com"_s, {u"compras@x.com"_s, u"A@X.com"_s}, {}},
        {u"-opt@x.com; x?bcc=y@x.com; o'neil+nota@x.com"_s,
         {u"-opt@x.com"_s, u"x?bcc=y@x.com"_s, u"o'neil+nota@x.com"_s}, {}},
        {u"a@x.com\r\nBcc: spy@evil.example"_s, {}, {u"a@x.com Bcc: spy@evil.example"_s}},
        {u"a@x.com?bcc=spy@evil.example"_s, {}, {u"a@x.com?bcc=spy@evil.example"_s}},
        {u"mailto:a@x.com; a b@x.com; a@x; a@-x.com; .a@x.com; a..b@x.com; joão@x.com; a@x.com>"_s, {},
         {u"mailto:a@x.com"_s, u"a b@x.com"_s, u"a@x"_s, u"a@-x.com"_s, u".a@x.com"_s, u"a..b@x.com"_s,
          u"joão@x.com"_s, u"a@x.com>"_s}},
        {u"a@x.com; sem endereço"_s, {u"a@x.com"_s}, {u"sem endereço"_s}},
    };
    for (const Case& c : cases) {
        // The trace names the field on any failure, since every pass of the loop runs the same two
        // checks.
        SCOPED_TRACE(c.field.toStdString());
        const app::mail::Recipients got = recipientsOf(c.field);
        EXPECT_EQ(got.addresses, c.addresses);
        EXPECT_EQ(got.leftOut, c.leftOut);
    }
}

// Decodes a header text made of encoded words, as a mail reader does.
QString decodedWords(const QByteArray& header)
{
    QByteArray utf8;
    // Every word must be a whole =?UTF-8?B?...?= word, or the header is read back as plain
    // Latin-1, so "Order 123" comes back as itself. The bytes of all words are joined before UTF-8
    // decoding, so a character split across two words still comes out whole.
    for (const QByteArray& word : header.split(' ')) {
        if (!word.startsWith("=?UTF-8?B?") || !word.endsWith("?="))
            return QString::fromLatin1(header);
        // mid(10, size - 12) drops the 10-character prefix =?UTF-8?B? and the 2-character ?=; a
        // 16-character word keeps its middle 4 characters.
        utf8 += QByteArray::fromBase64(word.mid(10, word.size() - 12));
    }
    return QString::fromUtf8(utf8);
}

TEST(MailHeaders, TextsBecomeOneLineOfAsciiThatDecodesBack)
{
    // The third text, 80 ç followed by an emoji, is too long for one encoded word and so forces
    // several.
    const QString texts[] = {
        u"Consignação Nro: 123 – Comercial São João Materiais Ltda."_s,
        u"Loja\r\nBcc: spy@evil.example"_s,
        QString(80, QChar(0x00e7)) + u"😀 fim"_s,
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QByteArray header = app::mail::headerText(text);
        // No CR or LF may reach the header, so the second text's Bcc line can only travel inside
        // the encoded text.
        EXPECT_FALSE(header.contains('\r') || header.contains('\n'));
        for (const QByteArray& word : header.split(' ')) {
            // 75 characters is the most an encoded word may hold under RFC 2047; each byte must be
            // printable ASCII other than space, which only separates words.
            EXPECT_LE(word.size(), 75);
            for (const char byte : word)
                EXPECT_TRUE(byte > 0x20 && byte < 0x7f);
        }
        EXPECT_EQ(decodedWords(header), text);
    }
    // Plain ASCII stays unencoded, a display name holding a comma is quoted, and the file name is
    // percent-encoded as UTF-8: ç as %C3%A7, ã as %C3%A3 and each space as %20.
    EXPECT_EQ(app::mail::headerText(u"Order 123"_s), "Order 123");
    EXPECT_EQ(app::mail::mailbox(u"Loja, Filial"_s, u"a@x.com"_s), "\"Loja, Filial\" <a@x.com>");
    EXPECT_EQ(app::mail::attachmentDisposition(u"Consignação 1 2.pdf"_s),
              "attachment; filename*=UTF-8''Consigna%C3%A7%C3%A3o%201%202.pdf");
}

TEST(MailAttachment, TheNameNeverLeavesTheFolderAndOldNotesGo)
{
    EXPECT_EQ(app::mail::attachmentFileName(u"123"_s), u"Consignação 123.pdf"_s);
    // Each of the six characters of ../../ and the / before x becomes _, so the name cannot climb
    // out of the folder.
    EXPECT_EQ(app::mail::attachmentFileName(u"../../etc/x"_s), u"Consignação ______etc_x.pdf"_s);

    const QTemporaryDir folder;
    namespace fs = std::filesystem;
    // Creates an empty file and backdates its modification time by age; the QFile temporary is
    // closed at the end of its statement, before the time is set.
    const auto write = [&](const QString& name, std::chrono::hours age) {
        const QString path = folder.filePath(name);
        QFile(path).open(QIODevice::WriteOnly);
        fs::last_write_time(path.toStdString(), fs::file_time_type::clock::now() - age);
        return path;
    };
    // 31 days old must be removed and 29 days old kept, so the lifetime the test expects lies
    // between the two.
    const QString old = write(u"Consignação 1.pdf"_s, std::chrono::hours(24 * 31));
    const QString recent = write(u"Consignação 2.pdf"_s, std::chrono::hours(24 * 29));
    const QString kept = folder.filePath(u"link"_s);
    // Once its target is removed the link no longer exists as a file, so the check asks whether
    // the link itself is still there.
    fs::create_symlink(old.toStdString(), kept.toStdString());
    app::mail::removeOldFiles(folder.path(), app::mail::kAttachmentLifetime);
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_TRUE(QFile::exists(recent));
    EXPECT_TRUE(QFileInfo(kept).isSymLink());
    // A folder that does not exist must simply be passed over.
    app::mail::removeOldFiles(folder.filePath(u"missing"_s), app::mail::kAttachmentLifetime);
}

class MailSettingsFile : public ::testing::Test {
protected:
    // Empty permissions leave the file as created; the full path is returned for use as a settings
    // or password file.
    QString write(const QString& name, const QByteArray& text, QFile::Permissions permissions = {})
    {
        QFile file(m_dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        file.close();
        if (permissions)
            file.setPermissions(permissions);
        return file.fileName();
    }
    QTemporaryDir m_dir;
};

TEST_F(MailSettingsFile, TheFirstFileIsReadAndEveryFaultNamesItsLine)
{
    const QByteArray good = "[smtp]\nserver = smtp.loja.com.br\nsecurity = tls\nuser = loja\nfrom = a@loja.com.br\n";
    const QString first = write(u"first.ini"_s, good);
    const QString second = write(u"second.ini"_s, "server = other\n");
    // The list's first file is missing and passed over, the second is read, and the third, which
    // has no from, is never reached; security tls gives port 465.
    const app::mail::MailSettings settings =
        app::mail::readMailSettings({m_dir.filePath(u"none.ini"_s), first, second});
    EXPECT_EQ(settings.serverName(), u"smtp.loja.com.br:465"_s);
    EXPECT_EQ(settings.user, u"loja"_s);

    struct Case {
        QByteArray text;
        QString said;
    };
    const Case faults[] = {
        {"from = a@loja.com.br\n", u"no server"_s},
        {"server = smtp.x.com/evil?\nfrom = a@x.com\n", u"not a host name"_s},
        {"server = smtp.x.com\nport = 70000\nfrom = a@x.com\n", u"line 2: port must be"_s},
        {"server = smtp.x.com\nsecurity = ssl\nfrom = a@x.com\n", u"line 2: security must be"_s},
        {"server = smtp.x.com\nfrom = a@x.com\nsender = b\n", u"line 3: unknown setting"_s},
        {"server = smtp.x.com\nfrom = a@x.com\r\nBcc: b@y.com\n", u"line 3: expected key = value"_s},
        {"server = smtp.x.com\nfrom = Loja <a@x.com>\n", u"from must be one plain address"_s},
        {"server = smtp.x.com\nsecurity = none\nfrom = a@x.com\n", u"only for a server on this machine"_s},
    };
    for (const Case& c : faults) {
        SCOPED_TRACE(c.text.toStdString());
        const QString file = write(u"fault.ini"_s, c.text);
        // The streamed text runs errorOf a second time only when the check fails, to show the
        // message actually given.
        EXPECT_TRUE(errorOf([&] { app::mail::readMailSettings({file}); }).contains(c.said))
            << errorOf([&] { app::mail::readMailSettings({file}); }).toStdString();
    }
    const QString local = write(u"local.ini"_s, "server = localhost\nsecurity = none\nfrom = a@x.com\n");
    // A server on this machine with security none gets port 25.
    EXPECT_EQ(app::mail::readMailSettings({local}).serverName(), u"localhost:25"_s);
    EXPECT_TRUE(errorOf([&] { app::mail::readMailSettings({m_dir.filePath(u"none.ini"_s)}); })
                    .contains(u"No mail server is configured"_s));
}

TEST_F(MailSettingsFile, ThePasswordFileMustBeTheUsersAlone)
{
    app::mail::MailSettings settings;
    settings.file = u"mail.ini"_s;
    settings.user = u"loja"_s;
    // Only the first line is the password, its inner space kept; the file starts readable and
    // writable by its owner alone.
    settings.passwordFile = write(u"secret"_s, "s3nh@ 1\nsecond line\n", QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(app::mail::smtpPassword(settings), u"s3nh@ 1"_s);

    // Readable by the group, readable by others and writable by others are each refused, and the
    // error must never repeat the password.
    for (const QFile::Permissions open : {QFile::ReadOwner | QFile::ReadGroup, QFile::ReadOwner | QFile::ReadOther,
                                          QFile::ReadOwner | QFile::WriteOther}) {
        QFile(settings.passwordFile).setPermissions(open);
        const QString error = errorOf([&] { app::mail::smtpPassword(settings); });
        EXPECT_TRUE(error.contains(u"open to other users"_s)) << error.toStdString();
        EXPECT_FALSE(error.contains(u"s3nh@"_s));
    }
    settings.passwordFile = m_dir.filePath(u"missing"_s);
    EXPECT_TRUE(errorOf([&] { app::mail::smtpPassword(settings); }).contains(u"cannot be read"_s));
}

}  // namespace
}  // namespace rl::test
