#include "app/Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs act on the modal dialog of type Dialog once it is shown.
template <typename Dialog>
void whenShown(std::function<void(Dialog&)> act)
{
    QTimer::singleShot(10, [act] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
            act(*dialog);
        else
            whenShown<Dialog>(act);
    });
}

}  // namespace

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
