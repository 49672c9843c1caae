#pragma once

#include "common/RLLanguageTable.h"

#include <QString>

namespace rl::app {

// What impressao-pedido-export says: its help, its options and arguments,
// and its errors, in the language of the message table.
struct ExportTexts {
    QString Description;
    QString HelpOption;
    QString VersionOption;
    QString DataOption;
    QString DataValue;
    QString PrintOption;
    QString EmbedFontsOption;
    QString PrinterOption;
    QString PrinterValue;
    QString CopiesOption;
    QString MailOption;
    QString ToOption;
    QString ToValue;
    QString OrderArgument;
    QString OrderArgumentHelp;
    QString OutputArgument;
    QString OutputArgumentHelp;
    QString TryHelp;
    QString ExpectedOrderOnly;
    QString ExpectedOrderOnlyMail;
    QString PrintAndMail;
    QString ToWithoutMail;
    QString LeftOutAddresses;
    QString ExpectedOrderAndOutput;
    QString CopiesNotWhole;
    QString DataFolderMissing;
    QString DataFolderNotAFolder;
    QString UnmappedCharacters;
    QString MissingGlyphs;
    QString FontNotEmbedded;
    QString NoteNotPrepared;
    QString NoPrinterNamed;
    QString UnknownFormat;
    QString CannotWrite;
    QString PageNotDrawn;
    QString PageNotEncoded;
    QString PageNotRead;
    // Several notes at once.
    QString BatchDescription;
    QString LoadOption;
    QString DateOption;
    QString DateValue;
    QString EachOption;
    QString EachValue;
    QString ForceOption;
    QString OrdersArgumentHelp;
    QString SelectionConflict;
    QString BadLoadArgument;
    QString BadDaysArgument;
    QString ExpectedSelection;
    QString ExpectedBatchOutput;
    QString EachNotWithPrint;
    QString EachNeedsOrder;
    QString EachSameFile;
    QString EachFileExists;
    QString CannotCreateFolder;
};

const RLLanguageTable<ExportTexts>& exportTexts();

}  // namespace rl::app
