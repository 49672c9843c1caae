// The report's pages handed to the preview window and to printing, both of
// which live above the engine and come in through the report hooks.

#include "engine/RLReport.h"

#include "common/RLError.h"
#include "engine/RLReportHooks.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {

namespace {

template <class Hook>
const Hook& requireHook(const Hook& hook, const QString& what)
{
    if (!hook)
        throw RLError(u"No "_s + what + u" is installed for reports"_s);
    return hook;
}

}  // namespace

bool TRLCustomReport::Preview()
{
    if (m_forcePrepare)
        discardPages();
    TRLReportHooks& hooks = reportHooks();
    if (m_defaultFilter && hooks.useDefaultFilter)
        hooks.useDefaultFilter(m_defaultFilter);
    if (m_state == rsIdle && !Prepare())
        return false;
    requireHook(hooks.openPreview, u"preview window"_s)(*this);
    return true;
}

bool TRLCustomReport::ShowPrintDialog()
{
    return requireHook(reportHooks().printDialog, u"print dialog"_s)(*this);
}

void TRLCustomReport::Print()
{
    TRLReportHooks& hooks = reportHooks();
    requireHook(hooks.beginPrint, u"printer"_s)(*this);
    if (m_printDialog && !ShowPrintDialog()) {
        m_cancelled = true;
        throw RLAbort();
    }
    if (m_state == rsIdle && !Prepare())
        return;
    requireHook(hooks.runPrint, u"printer"_s)(*this);
}

}  // namespace rl
