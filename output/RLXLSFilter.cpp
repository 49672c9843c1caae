#include "output/RLXLSFilter.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "output/xls/RLXLSFile.h"
#include "output/xls/RLXLSSheetBuilder.h"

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
}

void TRLXLSFilter::RenderPage(TRLGraphicSurface& surface)
{
    const QString decimal = QLocale().decimalPoint();
    AddPageSheet(m_workbook, surface,
                 TRLXLSSheetSettings{msg().MsgPage, (Options & foFindValueCells) != 0,
                                     decimal.isEmpty() ? u'.' : decimal.front()});
}

void TRLXLSFilter::FinishDocument()
{
    QIODevice* output = std::exchange(m_output, nullptr);
    try {
        WriteWorkbook(m_workbook, *output);
    } catch (const RLError& error) {
        throw RLError(msg().MsgFileNotWritten + u" \""_s + FileName() + u"\": "_s + error.message());
    }
    CommitOutputFile();
}

}  // namespace rl
