#pragma once

#include "parser/RLParser.h"

namespace rl {

// Looks a dotted name up from start: every part but the last names a
// component (through the hook, the component itself or one it owns, or a
// property holding an object), and the last one a property whose value is
// read. A last part that is a component gives its class name in brackets.
// Unassigned when the scan fails.
QVariant scanComponentValue(QObject* start, const QString& path, const TRLParserHooks& hooks);

// Stores value in the property a dotted name leads to; false when the scan
// fails or the property does not take the value.
bool scanComponentWrite(QObject* start, const QString& path, const QVariant& value,
                        const TRLParserHooks& hooks);

}  // namespace rl
