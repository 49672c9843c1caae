#pragma once

#include <QLocale>
#include <QString>

namespace rl {

// The user-visible texts of the report engine, its preview, dialogs and output
// filters, in one language. An '&' marks the keyboard accelerator of a
// caption.
struct RLMessages {
    QString MsgPrintingReport;
    QString MsgSavingReport;
    QString MsgPreparingReport;
    QString MsgNoPrinter;
    QString MsgPrinterDriverError;
    QString MsgPage;
    QString MsgPreparationError;
    QString MsgContinues;
    QString MsgContinuation;
    QString MsgEnd;
    QString MsgFileName;
    QString MsgNotFound;
    QString MsgWait;
    QString MsgCancel;
    QString MsgClose;
    QString MsgSave;
    QString MsgSend;
    QString MsgPrint;
    QString MsgPreview;
    QString MsgOf;
    QString MsgFirstPage;
    QString MsgPriorPage;
    QString MsgNextPage;
    QString MsgLastPage;
    QString MsgEntirePage;
    QString MsgEntireWidth;
    QString MsgMultiplePages;
    QString MsgPrinterSetup;
    QString MsgSaveToFile;
    QString MsgSendTo;
    QString MsgPrinter;
    QString MsgName;
    QString MsgPrintToFile;
    QString MsgPrintInBackground;
    QString MsgSaveInBackground;
    QString MsgPageRange;
    QString MsgRangeFrom;
    QString MsgRangeTo;
    QString MsgAll;
    QString MsgPages;
    QString MsgSelection;
    QString MsgCopies;
    QString MsgNumberOfCopies;
    QString MsgOk;
    QString MsgSplitScreen;
    QString MsgInvalidName;
    QString MsgNameInUse;
    QString MsgUseFilter;
    QString MsgPdfDocument;
    QString MsgExcelSpreadsheet;
    QString MsgPrinterAt;
    QString MsgDefault;
    QString MsgCopy;
    QString MsgEdit;
    QString MsgFind;
    QString MsgFindText;
    QString MsgFindNext;
    QString MsgWholeWords;
    QString MsgMatchCase;
    QString MsgUp;
    QString MsgDown;
    QString MsgDirection;
    QString MsgFilterBusy;
    QString MsgFileNotWritten;
    QString MsgPdfEmbeddedFonts;
};

// The table for a locale's language: Portuguese, Spanish and French have their
// own; every other language, and the "C" locale, gets English.
const RLMessages& messagesFor(const QLocale& locale);

// Chooses the table once from the user's locale (QLocale::system(), which
// follows LANG and LC_*). initUtilities() calls it; msg() calls it too if
// nothing chose a table before.
void initMessages();

// The chosen table. Read-only after start-up, so any thread may read it.
const RLMessages& msg();

}  // namespace rl
