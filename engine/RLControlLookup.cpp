// The enclosing site, band, pager, skipper, report and surface of a control.

#include "engine/RLCustomControl.h"

#include "common/RLConsts.h"
#include "common/RLError.h"

using namespace Qt::Literals::StringLiterals;

namespace rl {

TRLCustomControl* TRLCustomControl::findParent(TRLControlRole role) const
{
    // The search starts at the parent, so a control never finds itself. Roles is a bit set, so a
    // control that answers several roles matches each of those lookups.
    for (TRLCustomControl* p = m_parent; p; p = p->m_parent) {
        if (p->Roles() & role)
            return p;
    }
    return nullptr;
}

TRLCustomControl* TRLCustomControl::requireParent(TRLControlRole role, const QString& lookup) const
{
    if (TRLCustomControl* found = findParent(role))
        return found;
    // Fails with an RLError that joins the MsgNotFound text, the control's name and the lookup.
    throw RLError(msg().MsgNotFound + u": "_s + Name() + lookup);
}

TRLCustomControl* TRLCustomControl::ParentPager() const
{
    return requireParent(crPager, u".ParentPager"_s);
}

TRLCustomControl* TRLCustomControl::ParentSkipper() const
{
    return requireParent(crSkipper, u".ParentSkipper"_s);
}

TRLCustomControl* TRLCustomControl::ParentReport() const
{
    return requireParent(crReport, u".ParentReport"_s);
}

TRLGraphicSurface* TRLCustomControl::ParentSurface() const
{
    TRLCustomControl* site = FindParentSite();
    // Only the nearest site is tried. A site without a surface fails here instead of the search
    // going further out.
    if (TRLGraphicSurface* surface = site ? site->Surface() : nullptr)
        return surface;
    throw RLError(msg().MsgNotFound + u": "_s + Name() + u".ParentSurface"_s);
}

}  // namespace rl
