/*
 * Holds the single process-wide hook set, created on first use and shared by all callers.
 */
#include "engine/RLReportHooks.h"

namespace rl {

TRLReportHooks& reportHooks()
{
    static TRLReportHooks hooks;
    return hooks;
}

}  // namespace rl
