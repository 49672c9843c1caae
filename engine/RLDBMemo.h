/*
 * Declares a multi-line control whose text comes from a field or a formula, and its published
 * class.
 */
#pragma once

#include "engine/RLCustomMultiLine.h"
#include "engine/RLDataBinding.h"

namespace rl {

// The plain text of a data field, or a formula's value, broken into lines.
class TRLCustomDBMemo : public TRLCustomMultiLine {
    Q_OBJECT
public:
    explicit TRLCustomDBMemo(QObject* owner = nullptr);

    platform::TDataSource* DataSource() const { return m_data.DataSource(); }
    void SetDataSource(platform::TDataSource* value);
    QString DataField() const { return m_data.DataField(); }
    void SetDataField(const QString& value);
    QString DataFormula() const { return m_data.DataFormula(); }
    void SetDataFormula(const QString& value);

protected:
    // Read in place of a fixed caption: the placeholder at design time, the record's data while
    // preparing.
    QString OwnText() const override;

private:
    // Setting a non-empty field clears the formula, and setting a non-empty formula clears the
    // field.
    TRLDataBinding m_data;
};

class TRLDBMemo : public TRLCustomDBMemo {
    Q_OBJECT
public:
    explicit TRLDBMemo(QObject* owner = nullptr) : TRLCustomDBMemo(owner) {}
};

}  // namespace rl
