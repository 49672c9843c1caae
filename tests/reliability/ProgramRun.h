#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace rl::test {

// How a program run ended: its exit status (-1 when a signal or a crash
// ended it, or it did not end in time) and what it wrote on standard error.
struct ProgramOutcome {
    int status = -1;
    QString err;
};

// Runs the project's programs as a clerk's session or a script would, each
// in an environment of its own: private temporary, runtime, home and
// configuration folders, and SIGINT and SIGTERM at their default actions
// whatever the test runner left them at.
class ProgramSandbox {
public:
    ProgramSandbox();

    QString tempFolder() const { return m_temp.path(); }
    QString configFolder() const { return m_config.path(); }
    QString homeFolder() const { return m_home.path(); }
    // Every entry the programs left in the temporary folder.
    QStringList leftInTemp() const;

    void setVariable(const QString& name, const QString& value) { m_environment.insert(name, value); }
    // Writes the user's alias file (impressao-pedido/aliases.ini in the
    // configuration folder) with content; returns its path.
    QString writeAliasFile(const QByteArray& content) const;
    // An alias file naming folder as the shop's database.
    QString useShopFolder(const QString& folder) const;

    std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments) const;
    ProgramOutcome run(const QString& program, const QStringList& arguments) const;

private:
    QTemporaryDir m_temp;
    QTemporaryDir m_runtime;
    QTemporaryDir m_home;
    QTemporaryDir m_config;
    QProcessEnvironment m_environment;
};

// Waits for a started program to end and collects its outcome.
ProgramOutcome finish(QProcess& process);

// The paths of the export program and of the program with its preview
// window, from the build.
QString exportProgram();
QString viewerProgram();

// The temporary files of the programs ("~fr", a number, ".tmp") in folder.
QStringList temporaryFilesIn(const QString& folder);
// Waits until folder holds at least count of them; false when program ends
// first or they do not come within 30 s.
bool waitForTemporaryFiles(const QString& folder, int count, QProcess& program);

// Every entry of a folder, hidden ones included.
QStringList entriesOf(const QString& folder);

}  // namespace rl::test
