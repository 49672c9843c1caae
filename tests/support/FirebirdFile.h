#pragma once

// A Firebird database in a file of a temporary folder, reached through
// Firebird's embedded engine (the Engine12 provider of Debian's fbclient): no
// server, no port, no password. The file is created empty by isql-fb
// (firebird3.0-utils), since Qt SQL can only open an existing database:
//
//   rl::test::FirebirdFile file;
//   ASSERT_TRUE(file.error().isEmpty()) << qPrintable(file.error());
//   rl::test::SqlConnection connection(QStringLiteral("QIBASE"), QStringLiteral("check"));
//   file.configure(connection.database());            // the path, the user
//   ASSERT_TRUE(connection.database().open());
//   ... file.path() for a program that takes a database file ...
//
// Debian's engine runs in its SuperServer mode: one process at a time opens a
// database file. Close every connection to the file before starting a
// program that opens it (and the other way round).
//
// The engine keeps its lock files in FIREBIRD_LOCK, which the first object
// points at a folder of this process's own (unless it is set already), so
// tests never share /tmp/firebird with other programs. Child processes
// inherit it: a program that opens a file the test still holds gets the
// engine's clear "already opened" error instead of a second, unguarded
// writer. The lock folder goes at the end of the process.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace rl::test {

class FirebirdFile {
public:
    FirebirdFile()
    {
        if (!m_dir.isValid()) {
            m_error = QStringLiteral("no temporary folder for the database");
            return;
        }
        useOwnLockFolder();
        m_path = m_dir.filePath(QStringLiteral("shop.fdb"));
        m_error = create(m_path);
    }

    QString error() const { return m_error; }
    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }

    // Embedded access takes the user name on trust; the SQL role matters, a
    // password does not.
    void configure(QSqlDatabase database) const
    {
        database.setDatabaseName(m_path);
        database.setUserName(QStringLiteral("SYSDBA"));
    }

    // Creates an empty database at path (UTF-8 by default); the error, or empty.
    static QString create(const QString& path)
    {
        useOwnLockFolder();
        QString literal = path;
        literal.replace(QLatin1Char('\''), QStringLiteral("''"));
        QProcess isql;
        isql.setProcessChannelMode(QProcess::MergedChannels);
        isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q")});
        if (!isql.waitForStarted(10000))
            return QStringLiteral("isql-fb did not start (package firebird3.0-utils)");
        isql.write(QStringLiteral("CREATE DATABASE '%1' USER 'SYSDBA' PAGE_SIZE 8192 "
                                  "DEFAULT CHARACTER SET UTF8;\n")
                       .arg(literal)
                       .toUtf8());
        isql.closeWriteChannel();
        if (!isql.waitForFinished(60000))
            return QStringLiteral("isql-fb did not end");
        const QString said = QString::fromUtf8(isql.readAll()).trimmed();
        if (isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0 || !said.isEmpty())
            return QStringLiteral("isql-fb could not create %1: %2").arg(path, said);
        return {};
    }

private:
    static void useOwnLockFolder()
    {
        static std::unique_ptr<QTemporaryDir> lockFolder;
        if (lockFolder || qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
            return;
        lockFolder = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("rl-fb-lock.XXXXXX")));
        qputenv("FIREBIRD_LOCK", QFile::encodeName(lockFolder->path()));
    }

    QTemporaryDir m_dir;
    QString m_path;
    QString m_error;
};

}  // namespace rl::test
