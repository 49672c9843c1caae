#pragma once

// Paradox folders for the copy into SQL: every field kind, text keys that
// sort differently by language and by byte, and a table whose last memo is
// damaged.

#include <QString>
#include <QTemporaryDir>

namespace rl::test {

// TIPOS.DB: a field of every kind (N numbers the records), values at the
// edges (dates before 1900, memos in the leader and in blocks of their own,
// texts with quotes, tabs and backslashes) and a record of nulls.
// CHAVES.DB: keyed on CODIGO, with keys that differ in case and accent.
class TypedFolder {
public:
    TypedFolder();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// A.DB, good, and B.DB, whose last record's memo lies past the end of its
// cut-short blob file: B opens and counts its records, and fails only once
// its rows are being copied.
class DamagedFolder {
public:
    DamagedFolder();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

}  // namespace rl::test
