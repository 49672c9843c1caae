/*
 * Runs a site's plain controls through two passes over a guarded copy of its child list: every
 * control that WillPrint accepts is sized before any control is rendered, and the copy lets a
 * control freed by a handler drop out of both passes.
 */
#include "engine/RLPrintSequence.h"

#include "engine/RLCustomControl.h"

#include <QPointer>

namespace rl {

namespace {

bool isPlain(const TRLCustomControl* control)
{
    // Any control without the site role counts as plain.
    return !(control->Roles() & crSite);
}

}  // namespace

void PrintPlainControls(const TRLCustomControl& site)
{
    // An event handler may free a control meanwhile: the walk skips it then.
    QList<QPointer<TRLCustomControl>> children;
    children.reserve(site.Controls().size());
    for (TRLCustomControl* control : site.Controls())
        children.append(control);
    for (const QPointer<TRLCustomControl>& control : children) {
        if (control && isPlain(control) && control->WillPrint())
            control->FitBounds();
    }
    for (const QPointer<TRLCustomControl>& control : children) {
        // The second pass checks PrintFlag instead of asking WillPrint again, so each control's
        // decision is made only once.
        if (control && isPlain(control) && control->PrintFlag()) {
            control->Render();
            control->FireAfterPrint();
        }
    }
}

}  // namespace rl
