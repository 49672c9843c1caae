#pragma once

#include <QVariant>

namespace rl {

class TRLCustomControl;

// The values of a report control that formulas read and write by name:
// Caption, Name, FriendlyName, Left, Top, Width, Height, Visible, and Font
// (read only, as its name, a blank and its size in points). Unassigned, or
// false, for any other name.
QVariant controlValue(const TRLCustomControl& control, const QString& name);
bool setControlValue(TRLCustomControl& control, const QString& name, const QVariant& value);

}  // namespace rl
