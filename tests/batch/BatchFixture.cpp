/*
 * Helpers for the batch tests. runExport calls runExportCommand in this process, keeping the
 * standard-error text and discarding standard output. runFrozenExport starts the export program as
 * a child process with a faked clock and merged output. reportFilePages splits a report file into
 * page records, reading header counts and offsets with a little-endian reader that reports when
 * the bytes run out.
 */
#include "BatchFixture.h"

#include "app/ExportCommand.h"

#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {

ExportRun runExport(const QStringList& arguments)
{
    // status stays -1 unless the command returns.
    ExportRun run;
    QString out;
    QTextStream outStream(&out);
    QTextStream errStream(&run.errors);
    // The program name is prepended as the first argument, where a command line puts it.
    run.status = app::runExportCommand(QStringList{u"impressao-pedido-export"_s} + arguments, outStream, errStream);
    // Flushes so that buffered text reaches run.errors before it is returned.
    errStream.flush();
    return run;
}

ToolRun runFrozenExport(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Preloading libfaketime with FAKETIME fixes the clock the child sees. NO_FAKE_STAT leaves
    // file times unfaked, and LANG fixes the locale.
    environment.insert(u"LD_PRELOAD"_s, u"/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"_s);
    environment.insert(u"FAKETIME"_s, u"2026-01-02 03:04:05"_s);
    environment.insert(u"NO_FAKE_STAT"_s, u"1"_s);
    environment.insert(u"LANG"_s, u"pt_BR.UTF-8"_s);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QString::fromUtf8(RL_EXPORT_PROGRAM), arguments);
    // Waits up to 120000 ms (two minutes); on timeout the result is -1 with a message.
    if (!process.waitForFinished(120000))
        return {-1, u"the export program did not end"_s};
    // A crash gives -1. Output holds standard output and standard error together.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

namespace {

// Little-endian 32-bit reads that say when the bytes run out.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : m_bytes(bytes) {}
    std::optional<qint32> int32()
    {
        // Returns nullopt and leaves the position unchanged when fewer than 4 bytes remain.
        if (m_at + 4 > m_bytes.size())
            return std::nullopt;
        const qint32 value = qFromLittleEndian<qint32>(m_bytes.constData() + m_at);
        m_at += 4;
        return value;
    }
    bool skip(qint64 count)
    {
        // Refuses negative counts, so a bad length can never move the position backwards.
        if (count < 0 || m_at + count > m_bytes.size())
            return false;
        m_at += count;
        return true;
    }

private:
    // Holds a reference, so the byte array must outlive the Reader.
    const QByteArray& m_bytes;
    qint64 m_at = 0;
};

}  // namespace

QList<QByteArray> reportFilePages(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const QByteArray signature("RLGraphicStorage3\x1A");
    if (!bytes.startsWith(signature))
        return {};
    Reader in(bytes);
    // The skip result is ignored because startsWith has already checked these bytes.
    in.skip(signature.size());
    // The header holds a macro count and that many length-prefixed macros to skip, then a page
    // count and that many 32-bit page offsets.
    const std::optional<qint32> macros = in.int32();
    for (qint32 i = 0; macros && i < *macros; ++i) {
        const std::optional<qint32> length = in.int32();
        if (!length || !in.skip(*length))
            return {};
    }
    const std::optional<qint32> count = in.int32();
    if (!count || *count < 0)
        return {};
    QList<qint64> positions;
    for (qint32 i = 0; i < *count; ++i) {
        const std::optional<qint32> position = in.int32();
        if (!position)
            return {};
        positions.append(*position);
    }
    // The file size closes the last page: offsets 100 and 250 in a 400-byte file give pages of 150
    // bytes each.
    positions.append(bytes.size());
    QList<QByteArray> pages;
    for (qint32 i = 0; i < *count; ++i)
        pages.append(bytes.mid(positions[i], positions[i + 1] - positions[i]));
    return pages;
}

}  // namespace rl::test
