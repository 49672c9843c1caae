#pragma once

#include "engine/RLTypes.h"

namespace rl {

// One sheet size: portrait width and height in millimetres and the paper
// number the printer drivers know it by (0 when they know none).
struct TRLPaperInfo {
    double width;
    double height;
    int printerCode;
};

inline constexpr int kPaperSizeCount = fpDefault + 1;

const TRLPaperInfo& paperInfo(TRLPaperSize size);

// The paper a printer should be set to for a sheet of width x height mm:
// fpDefault when either is negative; else the closest size a driver knows,
// when it is within 0.01 mm in all (first wins a tie); else fpCustom.
TRLPaperSize paperSizeBySize(double width, double height);

}  // namespace rl
