#pragma once

#include "platform/DataSet.h"
#include "platform/db/ParadoxTable.h"
#include "platform/db/RecordOrder.h"
#include "platform/db/TTableField.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace rl::platform {

// A Paradox table, read whole into memory when opened and read-only.
//
//   auto* items = new TTable(owner);
//   items->setDatabaseName(folder);
//   items->setTableName(u"Pedditem.DB"_s);
//   items->setIndexFieldNames(u"PEDIDO;SEQ;COD_PRODUTO"_s);
//   items->setMasterSource(ordersSource);   // a TDataSource of the orders
//   items->setMasterFields(u"CODIGO"_s);
//   TTableField* code = items->addField(u"COD_PRODUTO"_s, TFieldType::ftString, 20);
//   items->open();
//
// With a master link, the table shows only the records whose leading index
// fields equal the master's current values of the master fields, in index
// order, and follows every move of the master before the mover's call
// returns. The master source's data set is the one it names when this table
// opens; a master that is closed leaves this table empty.
class TTable : public TDataSet {
    Q_OBJECT
public:
    explicit TTable(QObject* parent = nullptr);
    ~TTable() override;

    // The folder of the table and its file name ("Acadpedd.DB").
    QString databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& folder) { m_databaseName = folder; }
    QString tableName() const { return m_tableName; }
    void setTableName(const QString& fileName) { m_tableName = fileName; }
    // Decodes the text with this code page instead of the one the file
    // names (for tables whose header is wrong); 0 keeps the file's.
    int codePage() const { return m_codePage; }
    void setCodePage(int codePage) { m_codePage = codePage; }

    // Field names are separated by ';'. Changing them takes effect at open.
    TDataSource* masterSource() const { return m_masterSource; }
    void setMasterSource(TDataSource* source) { m_masterSource = source; }
    QString masterFields() const { return m_masterFields; }
    void setMasterFields(const QString& names) { m_masterFields = names; }
    QString indexFieldNames() const { return m_indexFieldNames; }
    void setIndexFieldNames(const QString& names) { m_indexFieldNames = names; }

    // Declares a persistent field (while closed); the table owns it. Once any
    // field is declared, only declared fields are visible, and opening fails
    // unless each exists in the file with this type (and, for text, size).
    TTableField* addField(const QString& fieldName, TFieldType type, int size = 0);

    // Raises RLError (a ParadoxError for the file itself) naming the table
    // and what is wrong; the table then stays closed.
    void open();
    void close();
    void setActive(bool active);
    bool active() const override { return m_file != nullptr; }

    void first() override;
    void next() override;
    bool eof() const override { return m_eof; }
    int recordCount() const override;
    const std::vector<std::unique_ptr<TTableField>>& fields() const { return m_fields; }
    TField* findField(const QString& name) const override;
    // Raises RLError when the table has no such field.
    bool locate(const QString& fieldName, const QVariant& key) override;

    // The record of the file under the cursor, -1 when there is none.
    int currentRecordIndex() const;
    const paradox::ParadoxTable* file() const { return m_file.get(); }

private:
    QString describe() const;
    [[noreturn]] void fail(const QString& fault) const;
    void bindFields();
    std::vector<int> columnsNamed(const QString& names) const;
    void linkToMaster();
    void followMaster();
    void showRange(int begin, int end);
    std::optional<std::vector<QByteArray>> masterKeys() const;
    TTableField* visibleField(const QString& name) const;

    QString m_databaseName;
    QString m_tableName;
    int m_codePage = 0;
    QPointer<TDataSource> m_masterSource;
    QString m_masterFields;
    QString m_indexFieldNames;

    std::vector<std::unique_ptr<TTableField>> m_fields;
    bool m_persistentFields = false;
    std::shared_ptr<const paradox::ParadoxTable> m_file;
    std::unique_ptr<RecordOrder> m_order;
    std::vector<int> m_indexColumns;
    QMetaObject::Connection m_masterConnection;
    int m_rangeBegin = 0;
    int m_rangeEnd = 0;
    int m_position = 0;
    bool m_eof = true;
};

}  // namespace rl::platform
