#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace rl {

class TRLCustomReport;

// What a report reaches in the layers above the engine: the preview window
// and the printing side install these at start-up. The message hook shows
// the preparation error; programs without windows and tests take the text
// instead. A hook left empty makes the operation fail with a clear error,
// except the message, which then goes to a message box.
struct TRLReportHooks {
    // Shows the report's pages in the modal preview window.
    std::function<void(TRLCustomReport&)> openPreview;
    // Makes the report's default filter that of the shared print parameters.
    std::function<void(QObject* filter)> useDefaultFilter;
    // Printer paper and orientation from the page setup, and the print
    // parameters reset for a new job (the default filter chosen).
    std::function<void(TRLCustomReport&)> beginPrint;
    // The print dialog over the shared print parameters; true prints.
    std::function<bool(TRLCustomReport&)> printDialog;
    // The chosen filter (or the printer) over the pages in the parameters'
    // range.
    std::function<void(TRLCustomReport&)> runPrint;
    std::function<void(const QString&)> showMessage;
};

TRLReportHooks& reportHooks();

}  // namespace rl
