/*
 * Maps each field kind stored in a table header to the dataset field type a declared field must
 * have to match the file, and gives each type a name for the user. Several kinds share one type:
 * short, long and auto-increment become integer, money and number float, both memo kinds memo, and
 * binary and OLE blob. The names come from the type, not the kind, so kinds sharing a type also
 * share a name.
 */
#include "platform/db/FieldTypes.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::platform {

using paradox::FieldKind;

TFieldType fieldTypeOf(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Alpha: return TFieldType::ftString;
    case FieldKind::Date: return TFieldType::ftDate;
    case FieldKind::Short:
    case FieldKind::Long:
    case FieldKind::AutoIncrement: return TFieldType::ftInteger;
    case FieldKind::Money:
    case FieldKind::Number: return TFieldType::ftFloat;
    case FieldKind::Logical: return TFieldType::ftBoolean;
    case FieldKind::Memo:
    case FieldKind::FormattedMemo: return TFieldType::ftMemo;
    case FieldKind::Binary:
    case FieldKind::Ole: return TFieldType::ftBlob;
    case FieldKind::Graphic: return TFieldType::ftGraphic;
    case FieldKind::Time: return TFieldType::ftTime;
    case FieldKind::Timestamp: return TFieldType::ftDateTime;
    case FieldKind::Bcd: return TFieldType::ftBCD;
    case FieldKind::Bytes: return TFieldType::ftBytes;
    }
    // A value outside the listed enumerators falls through to blob.
    return TFieldType::ftBlob;
}

QString fieldTypeName(TFieldType type)
{
    switch (type) {
    case TFieldType::ftString: return u"text"_s;
    case TFieldType::ftFloat: return u"float"_s;
    case TFieldType::ftInteger: return u"integer"_s;
    case TFieldType::ftBoolean: return u"Boolean"_s;
    case TFieldType::ftDate: return u"date"_s;
    case TFieldType::ftTime: return u"time"_s;
    case TFieldType::ftDateTime: return u"date and time"_s;
    case TFieldType::ftMemo: return u"memo"_s;
    case TFieldType::ftGraphic: return u"graphic"_s;
    case TFieldType::ftBlob: return u"blob"_s;
    case TFieldType::ftBCD: return u"BCD"_s;
    case TFieldType::ftBytes: return u"bytes"_s;
    }
    // A type not listed gives an empty name.
    return {};
}

}  // namespace rl::platform
