#include "app/mail/MailComposer.h"
#include "app/mail/MailTexts.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace rl::app::mail {

namespace {

// xdg-email returns once the mail program has taken the message, but for some
// mail programs only when they end: one still running after this long is
// taken as a composer that opened.
constexpr int kComposerStartMs = 8000;

QString exitReason(int code, const QString& errorText)
{
    // xdg-email's own exit codes: 3 nothing to open mailto: with, 4 the
    // program it found failed; the others are faults of the call.
    const MailTexts& texts = mailTexts().chosen();
    QString reason = code == 3 ? texts.NoMailProgram
                   : code == 4 ? texts.MailProgramFailed
                               : texts.ComposerStatus.arg(code);
    const QString said = errorText.trimmed();
    return said.isEmpty() ? reason : reason + u": "_s + said.section(u'\n', 0, 0);
}

}  // namespace

QStringList xdgEmailArguments(const MailDraft& draft)
{
    QStringList arguments{u"--utf8"_s};
    // xdg-email refuses an empty value.
    if (!draft.subject.isEmpty())
        arguments << u"--subject"_s << draft.subject;
    if (!draft.body.isEmpty())
        arguments << u"--body"_s << draft.body;
    arguments << u"--attach"_s << draft.attachment;
    for (const QString& address : draft.to)
        arguments << u"--to"_s << address;
    return arguments;
}

ComposerOutcome composeThroughXdgEmail(const MailDraft& draft)
{
    // Owned by no one while it runs: a mail program still open when the
    // preview ends must not be killed with it.
    auto* process = new QProcess;
    process->setProgram(u"xdg-email"_s);
    process->setArguments(xdgEmailArguments(draft));
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->setStandardOutputFile(QProcess::nullDevice());

    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    process->start();
    limit.start(kComposerStartMs);
    if (process->state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (process->state() != QProcess::NotRunning) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return {true, {}};
    }
    ComposerOutcome outcome;
    if (process->error() == QProcess::FailedToStart)
        outcome = {false, mailTexts().chosen().XdgEmailMissing};
    else if (process->exitStatus() != QProcess::NormalExit)
        outcome = {false, mailTexts().chosen().ComposerStatus.arg(process->errorString())};
    else if (process->exitCode() != 0)
        outcome = {false, exitReason(process->exitCode(), QString::fromLocal8Bit(process->readAllStandardError()))};
    else
        outcome = {true, {}};
    delete process;
    return outcome;
}

}  // namespace rl::app::mail
