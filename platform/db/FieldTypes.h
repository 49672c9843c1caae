#pragma once

#include "platform/DataSet.h"
#include "platform/db/FieldKind.h"

namespace rl::platform {

// The field type a table field of this kind has. A declared field matches
// the table file when its type is this one.
TFieldType fieldTypeOf(paradox::FieldKind kind);

QString fieldTypeName(TFieldType type);

}  // namespace rl::platform
