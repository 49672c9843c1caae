/*
 * Holds the print parameters shared across the process, which the print dialog edits and the print
 * run reads.
 */
#include "output/RLPrintParams.h"

#include "output/RLFilters.h"
#include "output/print/RLPrinters.h"

namespace rl {

TRLPrintParams::TRLPrintParams(QObject* owner) : QObject(owner) {}

void TRLPrintParams::ResetToDefaults()
{
    resetPageRange(9999);
    m_printRange = rprAllPages;
    m_fileName.clear();
    m_helpContext = 0;
    m_copies = SharedPrinter().Copies();
}

void TRLPrintParams::ApplyCopies()
{
    SharedPrinter().SetCopies(m_copies);
}

TRLCustomPrintFilter* TRLPrintParams::Filter() const
{
    // The guarded pointer reads back as null once the filter is destroyed, and null means the
    // printer itself.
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
