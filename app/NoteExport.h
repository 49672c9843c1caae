#pragma once

#include "app/NoteBatch.h"
#include "common/RLError.h"

#include <QString>
#include <QStringList>

#include <optional>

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
// The same, or none for an extension the export does not know.
std::optional<ExportFormat> knownExportFormat(const QString& output);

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

// The notes of orders, each in Pedidos, prepared one after another into one
// store (prepareNotes) and written to output as exportNote writes one note:
// one document, one workbook or one report file. Raises RLAbort when the
// batch was cancelled, RLError naming the order whose note failed; output is
// then left untouched.
ExportResult exportNotes(TForm1& form, const QStringList& orders, const QString& output,
                         BatchProgress progress = BatchProgress::Hidden, PdfFonts fonts = PdfFonts::Named);

// The notes of orders printed as one job (copies of the whole batch,
// collated), as printNote prints one note.
void printNotes(TForm1& form, const QStringList& orders, const QString& printerName, int copies);

enum class ExistingFiles { Keep, Replace };

// The file of one order: pattern with every "{order}" replaced by the order
// number, in which a "/" or "\\" becomes "_" so that a number cannot reach
// another folder.
QString eachOutputName(const QString& pattern, const QString& order);

// One file per order, named by eachOutputName, each written as exportNote
// writes it alone; missing folders are created. Every name is checked first:
// a pattern without "{order}", two orders giving one name, or (with Keep) a
// file already there raise RLError, and nothing is written. Returns the
// names written, in the order of orders.
QStringList exportEach(TForm1& form, const QStringList& orders, const QString& pattern, ExistingFiles existing);

}  // namespace rl::app
