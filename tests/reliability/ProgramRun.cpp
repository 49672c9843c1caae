/*
 * ProgramSandbox gives each child run of the export or viewer program its own temporary, runtime,
 * home and config folders through the environment, with no display and Qt's offscreen platform.
 * Tests can then list what a run left in each folder. start launches a child with that
 * environment, finish waits for it and collects its status and error text, and run does both in
 * turn. The free helpers list folder entries and the page store's temporary files, or wait for
 * them to appear.
 */
#include "ProgramRun.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

ProgramSandbox::ProgramSandbox() : m_environment(QProcessEnvironment::systemEnvironment())
{
    // Without these the child cannot reach a real display; QT_QPA_PLATFORM then selects offscreen
    // drawing.
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s})
        m_environment.remove(name);
    m_environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    m_environment.insert(u"TMPDIR"_s, m_temp.path());
    m_environment.insert(u"XDG_RUNTIME_DIR"_s, m_runtime.path());
    m_environment.insert(u"HOME"_s, m_home.path());
    m_environment.insert(u"XDG_CONFIG_HOME"_s, m_config.path());
}

QStringList ProgramSandbox::leftInTemp() const
{
    return entriesOf(m_temp.path());
}

QString ProgramSandbox::writeAliasFile(const QByteArray& content) const
{
    // The alias file goes under the sandbox's config folder, which XDG_CONFIG_HOME points the
    // child to.
    const QString folder = m_config.filePath(u"impressao-pedido"_s);
    QDir().mkpath(folder);
    QFile file(folder + u"/aliases.ini"_s);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        ADD_FAILURE() << "cannot write " << file.fileName().toStdString();
    return file.fileName();
}

QString ProgramSandbox::useShopFolder(const QString& folder) const
{
    return writeAliasFile("VELTRIS=" + QFile::encodeName(folder) + '\n');
}

std::unique_ptr<QProcess> ProgramSandbox::start(const QString& program, const QStringList& arguments) const
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(m_environment);
    // Runs in the child before exec: ignored signal dispositions survive exec, so they are reset
    // to default and terminate() still ends the child.
    process->setChildProcessModifier([] {
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
    });
    process->start(program, arguments);
    process->waitForStarted();
    return process;
}

ProgramOutcome ProgramSandbox::run(const QString& program, const QStringList& arguments) const
{
    return finish(*start(program, arguments));
}

ProgramOutcome finish(QProcess& process)
{
    const bool ended = process.waitForFinished(60000);
    ProgramOutcome outcome;
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    // A timeout or crash leaves status at ProgramOutcome's default; the error text is read either
    // way.
    if (ended && process.exitStatus() == QProcess::NormalExit)
        outcome.status = process.exitCode();
    return outcome;
}

QString exportProgram()
{
    return QString::fromUtf8(RL_EXPORT_PROGRAM);
}

QString viewerProgram()
{
    return QString::fromUtf8(RL_VIEWER_PROGRAM);
}

QStringList temporaryFilesIn(const QString& folder)
{
    return QDir(folder).entryList({u"~fr*.tmp"_s}, QDir::Files);
}

bool waitForTemporaryFiles(const QString& folder, int count, QProcess& program)
{
    const QDeadlineTimer deadline(30000);
    while (temporaryFilesIn(folder).size() < count) {
        // The 2 ms waitForFinished also paces the loop; if the program has ended, its files will
        // not appear, so the wait stops there.
        if (deadline.hasExpired() || program.waitForFinished(2))
            return false;
    }
    return true;
}

QStringList entriesOf(const QString& folder)
{
    // Hidden and system entries count too, so nothing a run leaves behind is missed.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace rl::test
