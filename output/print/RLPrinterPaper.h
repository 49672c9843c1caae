#pragma once

#include <QPageSize>
#include <QSizeF>

#include <optional>

namespace rl {

// The printer paper code of a custom sheet; its size goes in tenths of a
// millimetre.
inline constexpr int kCustomPaperCode = 256;
// The paper the printer already holds.
inline constexpr int kPrinterPaperCode = -1;

// What the printer is asked for: a paper code and, for a custom sheet, its
// size in tenths of a millimetre.
struct TRLPrinterPaper {
    int code = kPrinterPaperCode;
    int widthTenths = 0;
    int heightTenths = 0;

    bool operator==(const TRLPrinterPaper&) const = default;
};

// The paper for a sheet of width x height mm (portrait): the closest size in
// the paper table that printers know by code, within 0.01 mm in all; else a
// custom size; the printer's own paper when either is negative.
TRLPrinterPaper printerPaperFor(double width, double height);

// The page size the print service gets for a paper; none keeps the printer's.
std::optional<QPageSize> pageSizeFor(const TRLPrinterPaper& paper);

}  // namespace rl
