/*
 * Binds a control to a field or a formula, and gives the control-side setters that report each
 * change through DataChanged. Also turns a formula's variant result into display text.
 */
#include "engine/RLDataBinding.h"

#include "common/RLConsts.h"
#include "common/RLError.h"
#include "engine/RLCustomControl.h"
#include "platform/db/FieldText.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace rl {

void TRLDataBinding::SetDataField(const QString& value)
{
    m_dataField = value;
    // Only a non-empty name clears the formula; setting an empty field leaves a formula in place.
    if (!value.isEmpty())
        m_dataFormula.clear();
}

void TRLDataBinding::SetDataFormula(const QString& value)
{
    m_dataFormula = value;
    if (!value.isEmpty())
        m_dataField.clear();
}

platform::TDataSet* TRLDataBinding::ReadyDataSet() const
{
    platform::TDataSet* dataSet = m_dataSource ? m_dataSource->dataSet() : nullptr;
    // eof means no current record, so a closed or exhausted data set gives null and callers show
    // nothing.
    if (!dataSet || !dataSet->active() || dataSet->eof())
        return nullptr;
    return dataSet;
}

platform::TField* TRLDataBinding::Field(const platform::TDataSet& dataSet,
                                        const TRLCustomControl& control) const
{
    if (m_dataField.isEmpty())
        return nullptr;
    if (platform::TField* field = dataSet.findField(m_dataField))
        return field;
    // An unknown field name throws instead of printing blank, naming both the control and the
    // field.
    throw RLError(msg().MsgNotFound + u": "_s + control.Name() + u".DataField \""_s + m_dataField + u'"');
}

QVariant TRLDataBinding::FormulaValue(const TRLCustomControl& control) const
{
    if (m_dataFormula.isEmpty())
        return {};
    TRLCustomControl* report = control.FindParentReport();
    // The enclosing report evaluates the formula; a control outside any report gets an invalid
    // variant, which variantText turns into empty text.
    return report ? report->EvaluateFormula(m_dataFormula, control) : QVariant();
}

QString TRLDataBinding::Placeholder(const TRLCustomControl& control) const
{
    // The friendly name comes first, then the field, then the formula, then the component name.
    if (!control.FriendlyName().isEmpty())
        return control.FriendlyName();
    if (!m_dataField.isEmpty())
        return u'(' + m_dataField + u')';
    if (!m_dataFormula.isEmpty())
        return u'(' + m_dataFormula + u')';
    return control.Name();
}

void TRLDataBoundControl::SetDataSource(platform::TDataSource* value)
{
    m_data.SetDataSource(value);
    // Each setter notifies after the binding has changed, so DataChanged sees the new value.
    DataChanged();
}

void TRLDataBoundControl::SetDataField(const QString& value)
{
    m_data.SetDataField(value);
    DataChanged();
}

void TRLDataBoundControl::SetDataFormula(const QString& value)
{
    m_data.SetDataFormula(value);
    DataChanged();
}

QString variantText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return platform::generalNumberText(value.toDouble(), QLocale());
    case QMetaType::QDate:
        return platform::shortDateText(value.toDate(), QLocale());
    case QMetaType::QDateTime:
        return platform::dateTimeText(value.toDateTime(), QLocale());
    case QMetaType::QTime:
        return platform::longTimeText(value.toTime(), QLocale());
    case QMetaType::Bool:
        // Booleans are fixed words that do not depend on the locale.
        return value.toBool() ? u"True"_s : u"False"_s;
    default:
        // Other types use QVariant::toString, so an integer 42 gives "42".
        return value.toString();
    }
}

}  // namespace rl
