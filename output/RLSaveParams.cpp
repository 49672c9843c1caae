#include "output/RLSaveParams.h"

#include "output/RLFilters.h"

namespace rl {

namespace {

constexpr int kLastPagePossible = 9999;

}  // namespace

TRLSaveParams::TRLSaveParams(QObject* owner) : QObject(owner) {}

void TRLSaveParams::ResetToDefaults()
{
    m_fileName.clear();
    m_minPage = 1;
    m_maxPage = kLastPagePossible;
    m_fromPage = 1;
    m_toPage = kLastPagePossible;
    m_saveRange = rsrAllPages;
    m_helpContext = 0;
}

void TRLSaveParams::setMaxPage(int maxPage)
{
    if (m_toPage == m_maxPage)
        m_toPage = maxPage;
    m_maxPage = maxPage;
}

TRLCustomSaveFilter* TRLSaveParams::Filter() const
{
    return m_filter.data();
}

void TRLSaveParams::setFilter(TRLCustomSaveFilter* filter)
{
    m_filter = filter;
}

TRLSaveParams& SharedSaveParams()
{
    static TRLSaveParams params;
    return params;
}

}  // namespace rl
