/*
 * Builds a label's text from a data field or formula, placed into the Text template. A field shows
 * its display text. Only formula values pass through DisplayMask: numbers are formatted as floats
 * and anything else as mask text.
 */
#include "engine/controls/RLDBText.h"

#include "engine/controls/RLTextFormat.h"

namespace rl {

namespace {

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

}  // namespace

TRLCustomDBText::TRLCustomDBText(QObject* owner) : TRLCustomLabel(owner)
{
    startCaption();
}

void TRLCustomDBText::SetText(const QString& value)
{
    m_text = value;
    refreshCaption();
}

QString TRLCustomDBText::OwnText() const
{
    if (!Preparing())
        return Data().Placeholder(*this);
    const QString value = valueText();
    if (m_text.isEmpty())
        return value;
    // Only the first '#' is replaced: Text "Total: # (#)" with value 5 gives "Total: 5 (#)".
    const qsizetype mark = m_text.indexOf(u'#');
    if (mark < 0)
        return m_text + value;
    return m_text.left(mark) + value + m_text.mid(mark + 1);
}

QString TRLCustomDBText::valueText() const
{
    const platform::TDataSet* dataSet = Data().ReadyDataSet();
    if (!dataSet)
        return {};
    if (const platform::TField* field = Data().Field(*dataSet, *this))
        return field->displayText();
    return formulaText();
}

QString TRLCustomDBText::formulaText() const
{
    const QVariant value = Data().FormulaValue(*this);
    // An empty mask, or a value that is invalid or null, is shown unformatted.
    if (m_displayMask.isEmpty() || !value.isValid() || value.isNull())
        return variantText(value);
    if (isNumber(value))
        return formatFloat(m_displayMask, value.toDouble());
    return formatMaskText(m_displayMask, variantText(value));
}

}  // namespace rl
