/*
 * Builds a memo's text from its data binding: a placeholder outside preparation, and during
 * preparation the field's text or the formula's value. Every binding change refreshes the caption.
 */
#include "engine/RLDBMemo.h"

namespace rl {

TRLCustomDBMemo::TRLCustomDBMemo(QObject* owner) : TRLCustomMultiLine(owner)
{
    startCaption();
}

void TRLCustomDBMemo::SetDataSource(platform::TDataSource* value)
{
    m_data.SetDataSource(value);
    refreshCaption();
}

void TRLCustomDBMemo::SetDataField(const QString& value)
{
    m_data.SetDataField(value);
    refreshCaption();
}

void TRLCustomDBMemo::SetDataFormula(const QString& value)
{
    m_data.SetDataFormula(value);
    refreshCaption();
}

QString TRLCustomDBMemo::OwnText() const
{
    if (!Preparing())
        return m_data.Placeholder(*this);
    const platform::TDataSet* dataSet = m_data.ReadyDataSet();
    // A closed data set or one with no current record gives an empty text.
    if (!dataSet)
        return {};
    // A bound field wins; without one the formula's value is shown.
    if (const platform::TField* field = m_data.Field(*dataSet, *this))
        return field->asString();
    return variantText(m_data.FormulaValue(*this));
}

}  // namespace rl
