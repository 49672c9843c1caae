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
    QString OrderArgument;
    QString OrderArgumentHelp;
    QString OutputArgument;
    QString OutputArgumentHelp;
    QString TryHelp;
    QString ExpectedOrderOnly;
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
};

const RLLanguageTable<ExportTexts>& exportTexts();

}  // namespace rl::app
