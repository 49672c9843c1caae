// The preview's Send on the program's note: one click writes the PDF and
// hands it to xdg-email, which gives it to a recording hook in place of a
// mail program (xdg-email's own xdg-email-hook.sh). No session bus is
// offered, so the portal is not asked.

#include "DemoFolder.h"
#include "EnvironmentScope.h"
#include "ToolRun.h"
#include "WhenShown.h"

#include "app/TelaPrincipal.h"
#include "preview/RLPreviewForm.h"
#include "preview/RLPreviewWindow.h"

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

// Customers by order: 123 the demo's one address, 144 two, 151 a field that
// tries to add a header and options, 202 none.
demo::DemoVariant mailVariant()
{
    demo::DemoVariant variant = DemoFolder::smallDemo();
    variant.customerEmails = {
        {u"000004"_s, u" fin@ferreira.com.br ;Compras <compras@ferreira.com.br>"_s},
        {u"000005"_s, u"a@x.com\r\nBcc: spy@ev.il; -opt@x.com, x?bcc=spy@ev.il"_s},
    };
    return variant;
}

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

class SendCommand : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_demo = std::make_unique<DemoFolder>(mailVariant());
        installPreviewHook();
    }
    static void TearDownTestSuite() { s_demo.reset(); }

    void SetUp() override
    {
        writeHook();
        m_path = std::make_unique<EnvironmentScope>("PATH", (m_bin.path() + u":"_s).toLocal8Bit() + qgetenv("PATH"));
    }

    void writeHook()
    {
        QFile hook(m_bin.filePath(u"xdg-email-hook.sh"_s));
        ASSERT_TRUE(hook.open(QIODevice::WriteOnly));
        hook.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$MAIL_HOOK_RECORD\"\nexit \"${MAIL_HOOK_STATUS:-0}\"\n");
        hook.close();
        hook.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Opens the preview of order, clicks Send once and closes the window;
    // the message box a failure shows is answered and kept.
    void clickSend(const QString& order)
    {
        app::StartUpActions actions;
        actions.orderArgument = [order] { return order; };
        actions.showMessage = [this](const QString& text) { messages << text; };
        actions.showError = [this](const QString& text) { messages << text; };
        actions.requestEnd = [] {};
        app::TForm1 form(s_demo->path(), actions);
        // A message box, if one comes, is read and closed; the watch ends
        // with this call, so it never acts on a later test.
        QTimer boxWatch;
        QObject::connect(&boxWatch, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages << box->text();
                box->accept();
            }
        });
        boxWatch.start(10);
        whenShown<TRLPreviewForm>([this](TRLPreviewForm& window) {
            sendEnabled = window.SpeedButtonSend->isEnabled();
            QTest::mouseClick(window.SpeedButtonSend, Qt::LeftButton);
            window.close();
        });
        form.FormCreate();
    }

    QStringList recorded() const
    {
        QFile file(m_record.filePath(u"record"_s));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    static std::unique_ptr<DemoFolder> s_demo;
    QTemporaryDir m_bin;
    QTemporaryDir m_record;
    QTemporaryDir m_cache;
    EnvironmentScope m_recordFile{"MAIL_HOOK_RECORD", m_record.filePath(u"record"_s).toLocal8Bit()};
    EnvironmentScope m_cacheHome{"XDG_CACHE_HOME", m_cache.path().toLocal8Bit()};
    EnvironmentScope m_noBus{"DBUS_SESSION_BUS_ADDRESS", {}};
    EnvironmentScope m_noRuntime{"XDG_RUNTIME_DIR", {}};
    std::unique_ptr<EnvironmentScope> m_path;
    bool sendEnabled = false;
    QStringList messages;
};

std::unique_ptr<DemoFolder> SendCommand::s_demo;

TEST_F(SendCommand, OneClickGivesTheMailProgramTheCustomerTheSubjectAndTheNote)
{
    clickSend(u"123"_s);
    EXPECT_TRUE(sendEnabled);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    const QStringList calls = recorded();
    ASSERT_EQ(calls.size(), 1);
    const ComposedMail mail = composedFrom(calls.front());
    EXPECT_EQ(mail.to, QStringList{u"compras@horizonte.com.br"_s});
    EXPECT_EQ(mail.subject, u"Consignação Nro: 123 – Comercial São João Materiais Ltda."_s);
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
    EXPECT_TRUE(messages.front().contains(u"xdg-email"_s)) << messages.front().toStdString();
    EXPECT_TRUE(messages.front().contains(pdf));
    EXPECT_TRUE(QFile::exists(pdf));
}

}  // namespace
}  // namespace rl::test
