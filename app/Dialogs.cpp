#include "app/Dialogs.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace rl::app {

namespace {

void showMessageBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
    box.exec();
}

}  // namespace

QString inputBox(const QString& caption, const QString& prompt, const QString& initial)
{
    bool accepted = false;
    const QString text = QInputDialog::getText(nullptr, caption, prompt, QLineEdit::Normal, initial, &accepted);
    return accepted ? text : initial;
}

void showMessage(const QString& text)
{
    showMessageBox(QMessageBox::NoIcon, text);
}

void showError(const QString& text)
{
    showMessageBox(QMessageBox::Critical, text);
}

}  // namespace rl::app
