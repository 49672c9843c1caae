#pragma once

#include "platform/DBDataSet.h"
#include "platform/db/StoredField.h"
#include "platform/sql/SqlConnection.h"

#include <QSqlQuery>

#include <map>
#include <memory>
#include <vector>

namespace rl::platform {

class TSqlTable;

// A field of a table in a SQL database, read from the table's current row.
class TSqlField : public TStoredField {
public:
    TSqlField(TSqlTable& table, QString fieldName, TFieldType type, int size);

    // The column of the table's rows this field reads, -1 while unbound.
    int column() const { return m_column; }
    void bind(int column) { m_column = column; }

protected:
    QVariant storedValue() const override;

private:
    TSqlTable& m_table;
    int m_column = -1;
};

// A table of the shop kept in a SQL database, read-only, showing the same
// records in the same order as the Paradox table it was copied from.
//
// Its key order (the index fields, else the table's primary key, else all its
// columns but memos and pictures in their order) sorts text
// bytewise and case-sensitively with nulls first, as the Paradox index does.
// With a master link it shows the rows whose leading index fields equal the
// master's fields: one query per move of the master, with the master's values
// bound, made when the table is next read (the ranges of the last few hundred
// master values are kept, not asked for again). Without one, a locate reads only
// the rows holding the key, and the table then shows those; the whole table
// is read only when it is walked without a locate (a small table such as the
// shop's own record).
class TSqlTable : public TDBDataSet {
    Q_OBJECT
public:
    // The table name is the table's in the database (names compare without case).
    explicit TSqlTable(std::shared_ptr<sql::SqlConnection> connection, QObject* parent = nullptr);
    ~TSqlTable() override;

    TSqlField* addField(const QString& fieldName, TFieldType type, int size = 0) override;
    void open() override;
    void close() override;
    bool active() const override { return m_open; }
    int fieldCount() const override { return int(m_fields.size()); }

    void first() override;
    void next() override;
    bool eof() const override;
    int recordCount() const override;
    TField* findField(const QString& name) const override;
    bool locate(const QString& fieldName, const QVariant& key) override;

    // The value of the current row's column; null when there is no current row.
    QVariant valueAt(int column) const;

private:
    enum class Shown { Nothing, Located, Whole, MasterRange };

    void bindFields(const std::vector<sql::SqlColumn>& columns);
    void chooseKeyOrder(const sql::SqlTableShape& shape);
    void linkToMaster();
    void followMaster();
    void prepareQueries();
    // Runs query with the values bound and shows its rows in key order;
    // only rows whose key columns equal the values exactly are kept.
    std::vector<std::vector<QVariant>> rowsOf(QSqlQuery& query, const std::vector<int>& keyColumns,
                                              const std::vector<QVariant>& values) const;
    void show(std::vector<std::vector<QVariant>> rows, Shown shown) const;
    std::vector<std::vector<QVariant>> masterRange() const;
    QSqlQuery& locateQuery(int column);
    void load() const;
    TSqlField* visibleField(const QString& name) const;

    std::shared_ptr<sql::SqlConnection> m_connection;
    std::vector<std::unique_ptr<TSqlField>> m_fields;
    bool m_persistentFields = false;
    bool m_open = false;
    QString m_table;                       // as the database spells it
    std::vector<sql::SqlColumn> m_columns;  // those read, in the order of the rows' values
    std::vector<int> m_keyColumns;          // the key order, as columns of the rows
    QString m_select;                       // SELECT ... FROM ...
    QString m_order;                        // ORDER BY ...
    std::unique_ptr<QSqlQuery> m_rangeQuery;
    std::map<int, std::unique_ptr<QSqlQuery>> m_locateQueries;
    QMetaObject::Connection m_masterConnection;

    // The ranges of the master values seen last: a note's items name the
    // same few products again and again. Dropped when the table closes.
    mutable std::map<QString, std::vector<std::vector<QVariant>>> m_ranges;

    mutable Shown m_shown = Shown::Nothing;
    mutable bool m_stale = false;
    mutable std::vector<std::vector<QVariant>> m_rows;
    mutable qsizetype m_row = 0;
    mutable bool m_eof = true;
};

}  // namespace rl::platform
