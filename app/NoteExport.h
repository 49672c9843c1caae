#pragma once

#include "common/RLError.h"

#include <QString>
#include <QStringList>

namespace rl::app {

class TForm1;

// The order asked for is not in the order table.
class OrderNotFound : public RLError {
public:
    using RLError::RLError;
};

enum class ExportFormat { ReportFile, PngPages, Pdf, Workbook };

// The format named by the output's extension, in any letter case. Raises
// RLError for an extension the export does not know.
ExportFormat exportFormatOf(const QString& output);

// What a written note had to give up: the characters that Windows-1252, the
// PDF's text encoding, cannot hold, each once; they were written as "?".
struct ExportResult {
    QString unmappedCharacters;
    // With embedded fonts: characters no font has a glyph for, and faces
    // written named because their font file could not be embedded.
    QString missingCharacters;
    QStringList unembeddedFonts;
};

// How a PDF is written: as the preview's "Documento PDF" does, or with its
// fonts embedded.
enum class PdfFonts { Named, Embedded };

// Locates the order (its number taken exactly as given), prepares its note
// without progress or message windows and writes it to output in the format
// its extension names, a PDF through the form's PDF filter. Raises
// OrderNotFound, or RLError with the preparation's or the writer's message;
// output is then left untouched.
ExportResult exportNote(TForm1& form, const QString& orderNumber, const QString& output,
                        PdfFonts fonts = PdfFonts::Named);

// Prints the note of the order through the printer filter, without windows,
// on the printer named printerName (the default printer when it is empty),
// copies times. Raises OrderNotFound, or RLError when the printer does not
// exist, there is none, or the printing fails.
void printNote(TForm1& form, const QString& orderNumber, const QString& printerName, int copies);

}  // namespace rl::app
