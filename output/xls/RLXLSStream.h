#pragma once

#include "common/RLScratchFile.h"
#include "output/xls/RLXLSSharedStrings.h"
#include "output/xls/RLXLSStyles.h"

#include <QStringList>

#include <vector>

class QIODevice;

namespace rl {

class TRLXLSWorkbook;
class TRLXLSWorksheet;
struct TRLXLSPageSetup;

// The BIFF8 record stream of a workbook: the globals, then one substream
// per worksheet. The worksheets come one by one and go at once to a
// temporary file, their strings to another: a workbook of thousands of
// pages never needs them all in memory. Raises RLError when a temporary
// file fails.
class TRLXLSStreamWriter {
public:
    // userName is written as the workbook's last author.
    explicit TRLXLSStreamWriter(QString userName);
    // With every worksheet of the workbook added.
    explicit TRLXLSStreamWriter(const TRLXLSWorkbook& workbook);

    // Writes the worksheet's records; its strings and cell formats join the
    // workbook's tables. The worksheet is not needed afterwards.
    void addSheet(const TRLXLSWorksheet& sheet, const TRLXLSPageSetup& setup);

    // The whole stream, into out: seekable and empty, since each
    // worksheet's offset is filled into the globals once it is known.
    // Raises RLError when out fails.
    void write(QIODevice& out);

private:
    void copySheets(QIODevice& out, qint64 distance);

    QString m_userName;
    QStringList m_titles;
    TRLXLSStyleCollector m_styles;
    TRLXLSStringSpool m_strings;
    TRLScratchFile m_sheets;
    // Where each worksheet's records end in m_sheets; they start where the
    // one before ends.
    std::vector<qint64> m_sheetEnds;
};

// The stream of an in-memory workbook.
void writeWorkbookStream(const TRLXLSWorkbook& workbook, QIODevice& out);

}  // namespace rl
