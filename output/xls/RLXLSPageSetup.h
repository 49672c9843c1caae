#pragma once

#include <QString>

namespace rl {

// The print settings written into every worksheet of a workbook. Margins are
// in centimetres.
struct TRLXLSPageSetup {
    int Copies = 1;
    int Zoom = 100;
    bool CenterHorizontally = false;
    bool CenterVertically = false;
    bool BlackAndWhite = false;
    bool Draft = false;
    bool PrintNotes = false;
    bool PrintGridLines = false;
    double LeftMargin = 2.0;
    double TopMargin = 2.5;
    double RightMargin = 2.0;
    double BottomMargin = 2.5;
    int FirstPageNumber = 1;
    bool FitToPagesTall = true;
    bool FitToPagesWide = true;
    QString LeftHeader;
    QString CenterHeader;
    QString RightHeader;
    QString LeftFooter;
    QString CenterFooter;
    QString RightFooter;
    double HeaderMargin = 0;
    double FooterMargin = 0;

    // Settings no property exposes; they keep these values.
    static constexpr int kPaperSize = 9;  // A4
    static constexpr bool kPageOrderOverThenDown = false;
    static constexpr bool kLandscape = false;
    static constexpr bool kPrintHeadings = false;
};

}  // namespace rl
