#pragma once

#include "output/RLSaveDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

namespace rl::test {

// What the user does in the save dialog once it shows; then Salvar or Cancelar.
struct SaveDialogInput {
    QString fileName;
    QString format;  // the format list's text; empty keeps the selection
    bool save = true;
};

// Answers the next save dialog that opens; notes the formats it lists and
// the one it shows chosen, when asked.
inline void answerSaveDialog(const SaveDialogInput& input, QStringList* formats = nullptr,
                             QString* shownFormat = nullptr)
{
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<TRLSaveDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (formats)
            for (int i = 0; i < dialog->ComboBoxFilters->count(); ++i)
                formats->append(dialog->ComboBoxFilters->itemText(i));
        if (shownFormat)
            *shownFormat = dialog->ComboBoxFilters->currentText();
        dialog->EditFileName->setText(input.fileName);
        if (!input.format.isEmpty())
            dialog->ComboBoxFilters->setCurrentText(input.format);
        (input.save ? dialog->ButtonSave : dialog->ButtonCancel)->click();
    });
}

}  // namespace rl::test
