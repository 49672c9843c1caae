// The preview's Send when the desktop's e-mail portal answers on the session
// bus: the message goes to the portal, the note as a file descriptor, and
// xdg-email is not used. Runs under with-session.sh with its stand-in portal.

#include "SendFixture.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

class SendThroughPortal : public PreviewSend {
protected:
    void SetUp() override
    {
        PreviewSend::SetUp();
        ASSERT_FALSE(m_portal.path().isEmpty()) << "run under with-session.sh --portal";
        // Without a respond file the portal answers 0, so each test starts from a successful
        // answer.
        QFile::remove(m_portal.filePath(u"respond"_s));
    }

    // "key=value" lines of the portal's record of call n.
    QHash<QString, QString> call(int n) const
    {
        QFile file(m_portal.filePath(u"call-%1.txt"_s.arg(n)));
        QHash<QString, QString> values;
        if (file.open(QIODevice::ReadOnly)) {
            // Each line splits at its first '=', so a value may itself hold '='.
            for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
                values.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
        }
        return values;
    }

    QByteArray attachment(int n) const
    {
        QFile file(m_portal.filePath(u"call-%1-1.bin"_s.arg(n)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int calls() const
    {
        // The portal numbers calls over its whole run, so a test reads call before + 1 rather than
        // call 1.
        return int(m_portal.entryList({u"call-*.txt"_s}, QDir::Files).size());
    }

    const QDir m_portal{qEnvironmentVariable("MAIL_PORTAL_RECORD")};
};

TEST_F(SendThroughPortal, TheMessageAndTheNoteGoToThePortal)
{
    const int before = calls();
    clickSend(u"144"_s);
    EXPECT_TRUE(sendEnabled);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    // Any line in the hook's record means xdg-email ran as well.
    EXPECT_TRUE(recorded().isEmpty()) << "xdg-email was used";
    ASSERT_EQ(calls(), before + 1);
    const QHash<QString, QString> got = call(before + 1);
    // The portal joins string lists with '|'.
    EXPECT_EQ(got.value(u"addresses"_s), u"fin@ferreira.com.br|compras@ferreira.com.br"_s);
    EXPECT_EQ(got.value(u"subject"_s).toStdString(), "Consignação Nro: 144 – Comercial São João Materiais Ltda.");
    EXPECT_TRUE(got.value(u"body"_s).contains(u"pedido 144"_s));
    EXPECT_EQ(got.value(u"attachments"_s), u"1"_s);
    QFile written(m_cache.filePath(u"impressao-pedido/Consignação 144.pdf"_s));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray pdf = written.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The bytes read through the descriptor must equal the PDF left in the cache.
    EXPECT_EQ(attachment(before + 1), pdf);
}

TEST_F(SendThroughPortal, APortalThatFailsIsToldWithThePathOfThePdf)
{
    QFile respond(m_portal.filePath(u"respond"_s));
    ASSERT_TRUE(respond.open(QIODevice::WriteOnly));
    // Code 2, the portal's answer for a failed request, must give one message naming the PDF and
    // must not lead to xdg-email.
    respond.write("2\n");
    respond.close();
    clickSend(u"123"_s);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(m_cache.filePath(u"impressao-pedido/Consignação 123.pdf"_s)))
        << messages.front().toStdString();
    EXPECT_TRUE(recorded().isEmpty());

    // Closed by the user: nothing to say.
    ASSERT_TRUE(respond.open(QIODevice::WriteOnly));
    // Code 1 is the answer for a request the user cancelled.
    respond.write("1\n");
    respond.close();
    messages.clear();
    clickSend(u"123"_s);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

}  // namespace
}  // namespace rl::test
