#include "WhenShown.h"

#include "app/Dialogs.h"
#include "platform/RLQtTranslations.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using rl::test::whenShown;

TEST(Dialogs, InputBoxReturnsTheTypedTextOnOk)
{
    QString caption, label;
    whenShown<QInputDialog>([&](QInputDialog& dialog) {
        caption = dialog.windowTitle();
        label = dialog.labelText();
        QLineEdit* edit = dialog.findChild<QLineEdit*>();
        QTest::keyClicks(edit, u"123"_s);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(rl::app::inputBox(u"Consignação"_s, u"Informe o Numero:"_s, QString()), u"123"_s);
    EXPECT_EQ(caption, u"Consignação"_s);
    EXPECT_EQ(label, u"Informe o Numero:"_s);
}

TEST(Dialogs, InputBoxReturnsTheInitialValueOnCancel)
{
    whenShown<QInputDialog>([](QInputDialog& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(), u"typed"_s);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(rl::app::inputBox(u"Consignação"_s, u"Informe o Numero:"_s, u"initial"_s), u"initial"_s);
}

TEST(Dialogs, MessageBoxCarriesTheApplicationTitleAndOneOkButton)
{
    QGuiApplication::setApplicationDisplayName(u"Impressão Pedido"_s);
    QString title, text;
    int buttons = 0;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        buttons = int(box.buttons().size());
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
    rl::app::showMessage(u"Pedido Não Encontrado!"_s);
    EXPECT_EQ(title, u"Impressão Pedido"_s);
    EXPECT_EQ(text, u"Pedido Não Encontrado!"_s);
    EXPECT_EQ(buttons, 1);
}

TEST(Dialogs, QtsOwnButtonsFollowTheLanguageOfTheMessages)
{
    const struct {
        QLocale locale;
        QString cancel;
    } cases[] = {
        {QLocale(QLocale::Portuguese, QLocale::Brazil), u"Cancelar"_s},
        {QLocale(QLocale::Portuguese, QLocale::Portugal), u"Cancelar"_s},
        {QLocale(QLocale::Spanish, QLocale::Spain), u"Cancelar"_s},
        {QLocale(QLocale::French, QLocale::France), u"Annuler"_s},
        {QLocale(QLocale::German, QLocale::Germany), u"Cancel"_s},  // English messages, English buttons
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const auto translator = rl::platform::qtTranslationsFor(c.locale);
        EXPECT_EQ(translator != nullptr, c.cancel != u"Cancel"_s);
        if (translator)
            QCoreApplication::installTranslator(translator.get());
        QString shown;
        whenShown<QInputDialog>([&](QInputDialog& dialog) {
            for (const QPushButton* button : dialog.findChildren<QPushButton*>())
                shown += button->text().remove(u'&') + u'|';
            dialog.reject();
        });
        rl::app::inputBox(u"Consignação"_s, u"Informe o Numero:"_s, QString());
        if (translator)
            QCoreApplication::removeTranslator(translator.get());
        EXPECT_TRUE(shown.contains(c.cancel + u'|')) << shown.toStdString();
    }
}
