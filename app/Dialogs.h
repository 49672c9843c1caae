#pragma once

#include <QString>

namespace rl::app {

// The program's modal dialogs, captioned with the application's title.

// A one-line prompt: the typed text on OK, initial on Cancel.
QString inputBox(const QString& caption, const QString& prompt, const QString& initial);

// A message with one OK button.
void showMessage(const QString& text);

// An error reported to the user, with one OK button.
void showError(const QString& text);

// The first start's question: text, then a choice of the tables' folder or a
// typed database address. The folder or address; empty when cancelled.
QString chooseTablesLocation(const QString& text);

}  // namespace rl::app
