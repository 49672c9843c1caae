#include "app/mail/NoteAttachment.h"

#include "app/TelaPrincipal.h"
#include "common/RLError.h"
#include "engine/RLReport.h"
#include "output/RLPDFFilter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

using namespace Qt::Literals::StringLiterals;

namespace rl::app::mail {

namespace {

// The one place that picks the PDF writer for mail. The customer opens the
// note on a device of their own, which may lack the note's fonts: the form
// with its fonts embedded.
TRLCustomSaveFilter& mailPdfFilter(TForm1& form)
{
    return *form.RLPDFFilter2;
}

// Runs filter into fileName without disturbing what the preview's Save
// dialog last chose for it.
void runFilterInto(TRLCustomSaveFilter& filter, TRLGraphicStorage& pages, const QString& fileName)
{
    const QString previous = filter.FileName();
    filter.setFileName(fileName);
    try {
        filter.RunOverPages(pages, 1, -1, false);
    } catch (...) {
        filter.setFileName(previous);
        throw;
    }
    filter.setFileName(previous);
}

}  // namespace

QString attachmentFolder()
{
    // A relative XDG_CACHE_HOME is invalid and is ignored, as the XDG rules say.
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + u"/.cache"_s;
    return base + u"/impressao-pedido"_s;
}

void removeOldFiles(const QString& folder, std::chrono::seconds maxAge)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder.toStdString(), error), end; !error && it != end; it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError) || it->is_symlink(fileError))
            continue;
        const auto written = it->last_write_time(fileError);
        if (!fileError && now - written > maxAge)
            fs::remove(it->path(), fileError);
    }
}

QString attachmentFileName(const QString& orderNumber)
{
    QString safe = orderNumber;
    for (QChar& c : safe) {
        if (!c.isLetterOrNumber() && c != u' ' && c != u'-')
            c = u'_';
    }
    return u"Consignação %1.pdf"_s.arg(safe);
}

void writeNotePdf(TForm1& form, const QString& path)
{
    TRLGraphicStorage* pages = form.RLReport1->Pages();
    if (!pages)
        throw RLError(u"The note has not been prepared"_s);
    // Notes hold the customers' data: a folder made here is the user's alone.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir() &&
        (!QDir().mkpath(folder) ||
         !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)))
        throw RLError(u"The folder %1 cannot be made"_s.arg(folder));
    const QString scratch = path + u".part"_s;
    try {
        runFilterInto(mailPdfFilter(form), *pages, scratch);
    } catch (...) {
        QFile::remove(scratch);
        throw;
    }
    std::error_code error;
    std::filesystem::rename(scratch.toStdString(), path.toStdString(), error);
    if (error) {
        QFile::remove(scratch);
        throw RLError(u"%1 cannot be written: %2"_s.arg(path, QString::fromLocal8Bit(error.message())));
    }
}

}  // namespace rl::app::mail
