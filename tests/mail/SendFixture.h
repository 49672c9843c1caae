#pragma once

#include "DemoFolder.h"
#include "EnvironmentScope.h"
#include "WhenShown.h"

#include "app/TelaPrincipal.h"
#include "preview/RLPreviewForm.h"
#include "preview/RLPreviewWindow.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace rl::test {

using namespace Qt::Literals::StringLiterals;

// Customers by order: 123 the demo's one address, 144 two, 151 a field that
// tries to add a header and options, 202 none.
inline demo::DemoVariant mailVariant()
{
    demo::DemoVariant variant = DemoFolder::smallDemo();
    variant.customerEmails = {
        {u"000004"_s, u" fin@ferreira.com.br ;Compras <compras@ferreira.com.br>"_s},
        {u"000005"_s, u"a@x.com\r\nBcc: spy@ev.il; -opt@x.com, x?bcc=spy@ev.il"_s},
    };
    return variant;
}

// The program's preview of an order, whose Send button is clicked once.
// xdg-email finds a hook that records its mailto URI in place of a mail
// program; the cache folder is the test's own.
class PreviewSend : public ::testing::Test {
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
        if (onForm)
            onForm(form);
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

    // The mailto URIs xdg-email gave its hook, one per call.
    QStringList recorded() const
    {
        QFile file(m_record.filePath(u"record"_s));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    static inline std::unique_ptr<DemoFolder> s_demo;
    QTemporaryDir m_bin;
    QTemporaryDir m_record;
    QTemporaryDir m_cache;
    EnvironmentScope m_recordFile{"MAIL_HOOK_RECORD", m_record.filePath(u"record"_s).toLocal8Bit()};
    EnvironmentScope m_cacheHome{"XDG_CACHE_HOME", m_cache.path().toLocal8Bit()};
    std::unique_ptr<EnvironmentScope> m_path;
    // Called on the form before it runs, to attach handlers.
    std::function<void(app::TForm1&)> onForm;
    bool sendEnabled = false;
    QStringList messages;
};


}  // namespace rl::test
