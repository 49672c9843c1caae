// The report's side of formula evaluation: the hooks it lends its expression
// parser, and the control whose formula is being evaluated.

#include "engine/RLReport.h"

#include "engine/RLControlValues.h"
#include "engine/RLDataBinding.h"

#include <QScopeGuard>

namespace rl {

namespace {

QVariant fieldValue(const platform::TDataSet* dataSet, const QString& name)
{
    if (!dataSet || !dataSet->active() || dataSet->eof())
        return {};
    const platform::TField* field = dataSet->findField(name);
    if (!field)
        return {};
    return field->isNull() ? nullValue() : field->value();
}

platform::TDataSource* dataSourceOf(const TRLCustomControl& control)
{
    if (const auto* bound = dynamic_cast<const TRLDataBoundControl*>(&control))
        return bound->DataSource();
    if (control.Roles() & crSkipper)
        return static_cast<const TRLCustomSkipper&>(control).DataSource();
    return nullptr;
}

bool sameName(const QString& a, const QString& b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// A component owned (at any depth) by current, by its name or, for a report
// control, by its friendly name.
QObject* ownedComponent(QObject* current, const QString& name)
{
    const auto owned = current->findChildren<QObject*>();
    for (QObject* object : owned) {
        const auto* control = qobject_cast<TRLCustomControl*>(object);
        if (sameName(object->objectName(), name) || (control && sameName(control->FriendlyName(), name)))
            return object;
    }
    return nullptr;
}

QVariant propertyOf(QObject* object, const QString& name)
{
    if (const auto* dataSet = qobject_cast<platform::TDataSet*>(object))
        return fieldValue(dataSet, name);
    if (const auto* source = qobject_cast<platform::TDataSource*>(object))
        return fieldValue(source->dataSet(), name);
    if (const auto* control = qobject_cast<TRLCustomControl*>(object))
        return controlValue(*control, name);
    return {};
}

bool setPropertyOf(QObject* object, const QString& name, const QVariant& value)
{
    auto* control = qobject_cast<TRLCustomControl*>(object);
    return control && setControlValue(*control, name, value);
}

}  // namespace

void TRLCustomReport::SetExpressionParser(TRLExpressionParser* value)
{
    if (value == m_expressionParser)
        return;
    if (m_expressionParser && m_expressionParser->Hooks().owner == this)
        m_expressionParser->SetHooks({});
    m_expressionParser = value;
    if (!value)
        return;
    TRLParserHooks hooks;
    hooks.owner = this;
    hooks.identifier = [this](const QString& name, const QVariant&) { return formulaField(name); };
    hooks.findComponent = ownedComponent;
    hooks.getProperty = propertyOf;
    hooks.setProperty = setPropertyOf;
    value->SetHooks(std::move(hooks));
}

QVariant TRLCustomReport::EvaluateFormula(const QString& formula, const TRLCustomControl& control)
{
    if (!m_expressionParser)
        return nullValue();
    const TRLCustomControl* previous = std::exchange(m_formulaControl, &control);
    const auto restore = qScopeGuard([&] { m_formulaControl = previous; });
    return m_expressionParser->Evaluate(formula);
}

// A field of the data set of the control being printed, or of one of the
// record walkers around it, nearest first.
QVariant TRLCustomReport::formulaField(const QString& name) const
{
    for (const TRLCustomControl* c = m_formulaControl; c; c = c->ParentControl()) {
        const platform::TDataSource* source = dataSourceOf(*c);
        const QVariant value = fieldValue(source ? source->dataSet() : nullptr, name);
        if (value.isValid())
            return value;
    }
    return {};
}

}  // namespace rl
