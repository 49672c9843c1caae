#pragma once

#include <QChar>
#include <QString>

namespace rl {

class TRLGraphicSurface;
class TRLXLSWorkbook;
class TRLXLSWorksheet;

struct TRLXLSSheetSettings {
    QString pageWord;  // the worksheets are titled with it and a number
    bool findValueCells = false;  // texts that read as numbers become numbers
    QChar decimalSeparator = u'.';
};

// Appends a worksheet for one page: a grid from the positions of the page's
// texts, each text in a range of the cells it covers with its font and
// alignment. Lines, shapes, pictures and fills are left out. Raises RLError
// when the page needs more columns or rows than a worksheet has.
TRLXLSWorksheet& AddPageSheet(TRLXLSWorkbook& workbook, const TRLGraphicSurface& page,
                              const TRLXLSSheetSettings& settings);

}  // namespace rl
