/*
 * Turns a sheet size in millimetres into the paper the printer is asked for, and that paper into a
 * Qt page size. Sizes travel between the two as whole tenths of a millimetre.
 */
#include "output/print/RLPrinterPaper.h"

#include "common/RLRound.h"
#include "engine/RLPaperTable.h"

namespace rl {

TRLPrinterPaper printerPaperFor(double width, double height)
{
    const TRLPaperSize size = paperSizeBySize(width, height);
    if (size == fpDefault)
        return {};
    if (size == fpCustom)
        return {kCustomPaperCode, width != 0 ? roundToInt(width * 10) : 0, height != 0 ? roundToInt(height * 10) : 0};
    const TRLPaperInfo& info = paperInfo(size);
    return {info.printerCode, roundToInt(info.width * 10), roundToInt(info.height * 10)};
}

std::optional<QPageSize> pageSizeFor(const TRLPrinterPaper& paper)
{
    if (paper.code == kPrinterPaperCode)
        return std::nullopt;
    // A code Qt does not know maps to QPageSize::Custom and falls through to the exact size in
    // millimetres.
    if (paper.code != kCustomPaperCode) {
        // The codes are the ones Windows drivers use, which Qt knows too.
        const QPageSize::PageSizeId id = QPageSize::id(paper.code);
        if (id != QPageSize::Custom)
            return QPageSize(id);
    }
    return QPageSize(QSizeF(paper.widthTenths / 10.0, paper.heightTenths / 10.0), QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
}

}  // namespace rl
