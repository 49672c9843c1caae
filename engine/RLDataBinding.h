#pragma once

#include "platform/DataSet.h"

#include <QPointer>
#include <QString>
#include <QVariant>

namespace rl {

class TRLCustomControl;

// The data a data-bound control shows: a field of the data set of a data
// source, or a formula that the report's parser evaluates. A field and a
// formula exclude each other.
class TRLDataBinding {
public:
    platform::TDataSource* DataSource() const { return m_dataSource; }
    void SetDataSource(platform::TDataSource* value) { m_dataSource = value; }
    const QString& DataField() const { return m_dataField; }
    void SetDataField(const QString& value);
    const QString& DataFormula() const { return m_dataFormula; }
    void SetDataFormula(const QString& value);

    // The data set when it is open and has a current record; null otherwise.
    platform::TDataSet* ReadyDataSet() const;
    // The field named DataField in the ready data set; null when DataField is
    // empty. A name the data set lacks fails with
    // "Não encontrado: <Name>.DataField "<field>"".
    platform::TField* Field(const platform::TDataSet& dataSet, const TRLCustomControl& control) const;
    // The formula's value from the report of the control; null without a
    // report or without a formula.
    QVariant FormulaValue(const TRLCustomControl& control) const;
    // What the control shows outside preparation: its friendly name, the
    // field or formula in parentheses, or its component name.
    QString Placeholder(const TRLCustomControl& control) const;

private:
    QPointer<platform::TDataSource> m_dataSource;
    QString m_dataField;
    QString m_dataFormula;
};

// The data-binding properties of a control that shows a field or formula:
// every change re-sets the control's caption through DataChanged.
class TRLDataBoundControl {
public:
    platform::TDataSource* DataSource() const { return m_data.DataSource(); }
    void SetDataSource(platform::TDataSource* value);
    QString DataField() const { return m_data.DataField(); }
    void SetDataField(const QString& value);
    QString DataFormula() const { return m_data.DataFormula(); }
    void SetDataFormula(const QString& value);

protected:
    ~TRLDataBoundControl() = default;
    virtual void DataChanged() = 0;
    const TRLDataBinding& Data() const { return m_data; }

private:
    TRLDataBinding m_data;
};

// A variant as text, numbers in general format with the locale's decimal
// separator, booleans as True and False; null and unassigned give an empty
// text.
QString variantText(const QVariant& value);

}  // namespace rl
