#pragma once

#include <QString>

#include <functional>

namespace rl {

class TRLGraphicStorage;

// What the preview window's Print, Save and printer-setup buttons run. The
// output side (print and save dialogs, filters, printers) fills these in; a
// command whose entry is empty does nothing.
struct TRLPreviewCommandHooks {
    // The print dialog, then the run over the store; true when it printed.
    std::function<bool(TRLGraphicStorage& store)> print;
    // The save dialog proposing defaultFileName, then the writing; true when
    // it saved.
    std::function<bool(TRLGraphicStorage& store, const QString& defaultFileName)> save;
    // The printer-properties dialog of the current printer.
    std::function<void()> printerSetup;
};

TRLPreviewCommandHooks& previewCommandHooks();

// The file name a report's title proposes: blanks trimmed, control
// characters and " * / : < > ? \ | removed, made absolute against the
// current directory; empty for an empty title.
QString defaultSaveFileName(const QString& title);

}  // namespace rl
