#pragma once

#include "platform/DBDataSet.h"
#include "platform/db/ParadoxTable.h"
#include "platform/db/RecordView.h"
#include "platform/db/TTableField.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace rl::platform {

// A Paradox table, read-only. Opening reads its header; records are read
// from the file as the table is moved.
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
// opens; a master that is closed leaves this table empty. Only the records of
// the master's range are looked up (see ParadoxTable::find) and put in order,
// and only once the table is read after the move, so that a master moved
// several times before its details are read costs one lookup.
class TTable : public TDBDataSet {
    Q_OBJECT
public:
    explicit TTable(QObject* parent = nullptr);
    ~TTable() override;

    // The folder of the table and its file name ("Acadpedd.DB").
    QString databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& folder) { m_databaseName = folder; }
    // Decodes the text with this code page instead of the one the file
    // names (for tables whose header is wrong); 0 keeps the file's.
    int codePage() const { return m_codePage; }
    void setCodePage(int codePage) { m_codePage = codePage; }

    // The table name is the file's ("Acadpedd.DB").
    TTableField* addField(const QString& fieldName, TFieldType type, int size = 0) override;

    // Raises RLError (a ParadoxError for the file itself) naming the table
    // and what is wrong; the table then stays closed.
    void open() override;
    void close() override;
    bool active() const override { return m_file != nullptr; }

    void first() override;
    void next() override;
    bool eof() const override;
    int recordCount() const override;
    const std::vector<std::unique_ptr<TTableField>>& fields() const { return m_fields; }
    int fieldCount() const override { return int(m_fields.size()); }
    TField* findField(const QString& name) const override;
    // Raises RLError when the table has no such field.
    bool locate(const QString& fieldName, const QVariant& key) override;

    // The record under the cursor (its offset in the file), -1 when none.
    qsizetype currentRecord() const;
    const paradox::ParadoxTable* file() const { return m_file.get(); }
    const std::shared_ptr<const paradox::ParadoxTable>& sharedFile() const { return m_file; }

private:
    void bindFields();
    std::vector<int> columnsNamed(const QString& names) const;
    void linkToMaster();
    void followMaster();
    std::unique_ptr<RecordView> wholeTable() const;
    std::unique_ptr<RecordView> masterRange() const;
    // The records shown, looked up first when the master has moved since.
    RecordView& view() const;
    void show(std::unique_ptr<RecordView> view);
    std::optional<std::vector<QByteArray>> masterKeys() const;
    TTableField* visibleField(const QString& name) const;

    QString m_databaseName;
    int m_codePage = 0;

    std::vector<std::unique_ptr<TTableField>> m_fields;
    bool m_persistentFields = false;
    std::shared_ptr<const paradox::ParadoxTable> m_file;
    mutable std::unique_ptr<RecordView> m_view;
    mutable bool m_followsMaster = false;
    mutable bool m_eof = true;
    std::vector<int> m_indexColumns;
    QMetaObject::Connection m_masterConnection;
};

}  // namespace rl::platform
