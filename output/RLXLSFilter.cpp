/*
 * Saves each page as one worksheet and writes it out as soon as the page is rendered.
 * StartDocument clears the workbook, opens the output and makes a stream writer. Each RenderPage
 * adds a sheet and streams it. FinishDocument writes the workbook to the output and commits the
 * file, while AbandonDocument drops the stream instead.
 */
#include "output/RLXLSFilter.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "output/xls/RLXLSFile.h"
#include "output/xls/RLXLSSheetBuilder.h"
#include "output/xls/RLXLSStream.h"

#include <QLocale>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace rl {

TRLXLSFilter::TRLXLSFilter(QObject* owner) : TRLCustomSaveFilter(owner)
{
    setDefaultExt(u".xls"_s);
    setDisplayName(msg().MsgExcelSpreadsheet);
}

TRLXLSFilter::~TRLXLSFilter()
{
    WaitForRun();
}

void TRLXLSFilter::StartDocument()
{
    m_workbook.clear();
    m_output = &CreateOutputFile();
    m_stream = std::make_unique<TRLXLSStreamWriter>(m_workbook.userName());
}

void TRLXLSFilter::RenderPage(TRLGraphicSurface& surface)
{
    // Uses the first character of the locale's decimal separator, or '.' when the locale gives
    // none.
    const QString decimal = QLocale().decimalPoint();
    TRLXLSWorksheet& sheet = AddPageSheet(m_workbook, surface,
                                          TRLXLSSheetSettings{msg().MsgPage, (Options & foFindValueCells) != 0,
                                                              decimal.isEmpty() ? u'.' : decimal.front()});
    m_stream->addSheet(sheet, m_workbook.pageSetup());
    sheet.releaseCells();
}

void TRLXLSFilter::FinishDocument()
{
    // m_output is cleared before the write, so it is null whether the write succeeds or throws.
    QIODevice* output = std::exchange(m_output, nullptr);
    try {
        WriteWorkbook(*m_stream, *output);
    } catch (const RLError& error) {
        // The error is rethrown with the file name in front, and CommitOutputFile is then not
        // reached.
        throw RLError(msg().MsgFileNotWritten + u" \""_s + FileName() + u"\": "_s + error.message());
    }
    m_stream.reset();
    CommitOutputFile();
}

void TRLXLSFilter::AbandonDocument()
{
    m_stream.reset();
    TRLCustomSaveFilter::AbandonDocument();
}

}  // namespace rl
