// The preview's Send on the program's note: one click writes the PDF and
// hands it to xdg-email, which gives it to a recording hook in place of a
// mail program (xdg-email's own xdg-email-hook.sh). No session bus is
// offered, so the portal is not asked.

#include "SendFixture.h"
#include "ToolRun.h"

#include "preview/RLPreviewSetup.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

// What the hook was given: xdg-email's mailto URI, taken apart.
struct ComposedMail {
    QStringList to;
    QString subject;
    QString body;
    QString attachment;
    QStringList keys;
};

ComposedMail composedFrom(const QString& mailto)
{
    const QUrl url(mailto);
    const QUrlQuery query(url);
    ComposedMail mail;
    mail.to = query.allQueryItemValues(u"to"_s, QUrl::FullyDecoded);
    if (!url.path().isEmpty())
        mail.to.prepend(url.path(QUrl::FullyDecoded));
    mail.subject = query.queryItemValue(u"subject"_s, QUrl::FullyDecoded);
    mail.body = query.queryItemValue(u"body"_s, QUrl::FullyDecoded);
    mail.attachment = query.queryItemValue(u"attach"_s, QUrl::FullyDecoded);
    for (const auto& [key, value] : query.queryItems())
        mail.keys << key;
    return mail;
}

// Without a session bus the portal is not asked: xdg-email is.
class SendCommand : public PreviewSend {
protected:
    EnvironmentScope m_noBus{"DBUS_SESSION_BUS_ADDRESS", {}};
    EnvironmentScope m_noRuntime{"XDG_RUNTIME_DIR", {}};
};

TEST_F(SendCommand, OneClickGivesTheMailProgramTheCustomerTheSubjectAndTheNote)
{
    // The setup's notifications come before and after the mail program is called.
    QStringList notified;
    onForm = [&](app::TForm1& form) {
        form.RLPreviewSetup1->BeforeSend = [&](QObject*) { notified << u"before %1"_s.arg(recorded().size()); };
        form.RLPreviewSetup1->AfterSend = [&](QObject*) { notified << u"after %1"_s.arg(recorded().size()); };
    };
    clickSend(u"123"_s);
    EXPECT_TRUE(sendEnabled);
    EXPECT_EQ(notified, (QStringList{u"before 0"_s, u"after 1"_s}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    const QStringList calls = recorded();
    ASSERT_EQ(calls.size(), 1);
    const ComposedMail mail = composedFrom(calls.front());
    EXPECT_EQ(mail.to, QStringList{u"compras@horizonte.com.br"_s});
    EXPECT_EQ(mail.subject.toStdString(), "Consignação Nro: 123 – Comercial São João Materiais Ltda.");
    EXPECT_TRUE(mail.body.contains(u"pedido 123"_s)) << mail.body.toStdString();
    EXPECT_EQ(mail.attachment, m_cache.filePath(u"impressao-pedido/Consignação 123.pdf"_s));

    ASSERT_TRUE(QFile::exists(mail.attachment));
    const ToolRun check = runTool(u"qpdf"_s, {u"--check"_s, mail.attachment});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    const ToolRun text = runTool(u"pdftotext"_s, {mail.attachment, u"-"_s});
    EXPECT_TRUE(text.output.contains(u"Consignação"_s));
    EXPECT_TRUE(text.output.contains(u"Construtora Horizonte Ltda."_s)) << text.output.toStdString();
}

TEST_F(SendCommand, TheCustomersFieldGivesAddressesAndNeverHeadersOrOptions)
{
    struct Case {
        QString order;
        QStringList to;
        QString leftOut;  // said in the body
    };
    const Case cases[] = {
        {u"202"_s, {}, {}},
        {u"144"_s, {u"fin@ferreira.com.br"_s, u"compras@ferreira.com.br"_s}, {}},
        {u"151"_s, {u"-opt@x.com"_s, u"x?bcc=spy@ev.il"_s}, u"a@x.com Bcc: spy@ev.il"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order.toStdString());
        QFile::remove(m_record.filePath(u"record"_s));
        messages.clear();
        clickSend(c.order);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
        const QStringList calls = recorded();
        ASSERT_EQ(calls.size(), 1);
        const ComposedMail mail = composedFrom(calls.front());
        EXPECT_EQ(mail.to, c.to);
        // Nothing but what the program gave: no cc, bcc or other field.
        QStringList keys = mail.keys;
        keys.removeDuplicates();
        keys.sort();
        QStringList expectedKeys{u"attach"_s, u"body"_s, u"subject"_s};
        if (!c.to.isEmpty())
            expectedKeys << u"to"_s;
        EXPECT_EQ(keys, expectedKeys);
        EXPECT_EQ(mail.body.contains(u"inválido"_s), !c.leftOut.isEmpty()) << mail.body.toStdString();
        if (!c.leftOut.isEmpty()) {
            EXPECT_TRUE(mail.body.contains(c.leftOut)) << mail.body.toStdString();
        }
        EXPECT_TRUE(QFile::exists(mail.attachment));
    }
}

TEST_F(SendCommand, AComposerThatCannotOpenIsToldWithThePathOfThePdf)
{
    const QString pdf = m_cache.filePath(u"impressao-pedido/Consignação 123.pdf"_s);
    {
        const EnvironmentScope failing("MAIL_HOOK_STATUS", "1");
        clickSend(u"123"_s);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.front().contains(pdf)) << messages.front().toStdString();
        EXPECT_TRUE(messages.front().contains(u"o programa de e-mail falhou"_s)) << messages.front().toStdString();
        EXPECT_TRUE(messages.front().contains(u"anexada"_s));
    }
    messages.clear();
    {
        // No xdg-email at all: the PATH holds only an empty folder.
        const QTemporaryDir empty;
        const EnvironmentScope nothing("PATH", empty.path().toLocal8Bit());
        clickSend(u"123"_s);
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(u"xdg-email não está instalado"_s)) << messages.front().toStdString();
    EXPECT_TRUE(messages.front().contains(pdf));
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(SendCommand, ANoteThatCannotBeWrittenIsSaidAndNothingIsSent)
{
    // The cache folder's place is taken by a file.
    const QTemporaryDir scratch;
    QFile(scratch.filePath(u"impressao-pedido"_s)).open(QIODevice::WriteOnly);
    const EnvironmentScope cache("XDG_CACHE_HOME", scratch.path().toLocal8Bit());
    clickSend(u"123"_s);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(u"não pôde ser salva"_s)) << messages.front().toStdString();
    EXPECT_TRUE(recorded().isEmpty());
}

}  // namespace
}  // namespace rl::test
