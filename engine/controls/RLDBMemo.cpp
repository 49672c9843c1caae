/*
 * Supplies a memo's text: a placeholder outside preparing, then the field's string, or the
 * formula's value when no field is found.
 */
#include "engine/controls/RLDBMemo.h"

namespace rl {

TRLCustomDBMemo::TRLCustomDBMemo(QObject* owner) : TRLCustomMultiLine(owner)
{
    startCaption();
}

QString TRLCustomDBMemo::OwnText() const
{
    if (!Preparing())
        return Data().Placeholder(*this);
    const platform::TDataSet* dataSet = Data().ReadyDataSet();
    if (!dataSet)
        return {};
    if (const platform::TField* field = Data().Field(*dataSet, *this))
        return field->asString();
    return variantText(Data().FormulaValue(*this));
}

}  // namespace rl
