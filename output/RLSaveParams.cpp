/*
 * Holds the save parameters that the save dialog and the preview's Save share, created on first
 * use as a function-local static.
 */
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
    resetPageRange(kLastPagePossible);
    m_saveRange = rsrAllPages;
    m_helpContext = 0;
}

TRLCustomSaveFilter* TRLSaveParams::Filter() const
{
    // Becomes null once the filter is destroyed, which reads as the native report file.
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
