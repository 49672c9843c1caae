/*
 * Shows the program's modal dialogs, with no parent window and the application's display name as
 * caption, and asks for the tables' location on a first start. chooseTablesLocation leads either
 * to a folder dialog or to inputBox for a typed database address.
 */
#include "app/Dialogs.h"

#include "app/AliasTexts.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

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
    // Cancelling yields initial, the same result as accepting it unchanged.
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

QString chooseTablesLocation(const QString& text)
{
    const AliasTexts& texts = aliasTexts().chosen();
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                    text + u"\n\n"_s + texts.FirstStart, QMessageBox::Cancel);
    // Both added buttons end exec. The button clicked decides the path, and Cancel or closing the
    // box matches neither, which gives an empty result.
    QPushButton* folder = box.addButton(texts.ChooseFolder, QMessageBox::AcceptRole);
    QPushButton* address = box.addButton(texts.TypeAddress, QMessageBox::ActionRole);
    box.setDefaultButton(folder);
    box.exec();
    if (box.clickedButton() == folder)
        return QFileDialog::getExistingDirectory(nullptr, texts.ChooseFolder);
    if (box.clickedButton() == address)
        return inputBox(QGuiApplication::applicationDisplayName(), texts.AddressPrompt, QString()).trimmed();
    return {};
}

}  // namespace rl::app
