#pragma once

#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <utility>

namespace rl::test {

// A named Qt SQL connection that is closed and removed when the object goes,
// so that tests never leave connections behind nor reuse one by accident.
class SqlConnection {
public:
    SqlConnection(const QString& driver, const QString& purpose)
        : m_name(QStringLiteral("%1-%2").arg(purpose).arg(nextNumber()))
    {
        QSqlDatabase::addDatabase(driver, m_name);
    }
    ~SqlConnection()
    {
        {
            QSqlDatabase database = QSqlDatabase::database(m_name, false);
            database.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    QString name() const { return m_name; }
    // The connection, not yet opened: set its parameters, then open() it.
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

private:
    static int nextNumber()
    {
        static std::atomic<int> number{0};
        return ++number;
    }
    QString m_name;
};

}  // namespace rl::test
