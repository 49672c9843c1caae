#include "output/RLPrintParams.h"

#include "output/RLFilters.h"
#include "output/RLPrinters.h"

namespace rl {

TRLPrintParams::TRLPrintParams(QObject* owner) : QObject(owner) {}

void TRLPrintParams::ResetToDefaults()
{
    m_minPage = 1;
    m_maxPage = 9999;
    m_fromPage = 1;
    m_toPage = 9999;
    m_printRange = rprAllPages;
    m_fileName.clear();
    m_helpContext = 0;
    m_copies = SharedPrinter().Copies();
}

void TRLPrintParams::ApplyCopies()
{
    SharedPrinter().SetCopies(m_copies);
}

void TRLPrintParams::setMaxPage(int page)
{
    if (m_toPage == m_maxPage)
        m_toPage = page;
    m_maxPage = page;
}

TRLCustomPrintFilter* TRLPrintParams::Filter() const
{
    return m_filter.data();
}

void TRLPrintParams::setFilter(TRLCustomPrintFilter* filter)
{
    m_filter = filter;
}

TRLPrintParams& SharedPrintParams()
{
    static TRLPrintParams params;
    return params;
}

}  // namespace rl
