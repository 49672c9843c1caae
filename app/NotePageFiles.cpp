/*
 * Writes prepared note pages as PNG files. Each page is drawn into a white RGB32 image through the
 * platform canvas, then encoded to PNG in memory. The bytes go into a QSaveFile named with the
 * page number. Every file is committed only after all pages are written. If an exception leaves
 * the loop early, the vector destroys the uncommitted QSaveFiles, which discards their temporary
 * files.
 */
#include "app/NotePageFiles.h"

#include "app/ExportTexts.h"
#include "common/RLConsts.h"
#include "common/RLError.h"
#include "common/RLFileErrors.h"
#include "pages/RLGraphicStorage.h"
#include "pages/RLMetaVCL.h"
#include "platform/RLCanvas.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace rl::app {

namespace {

// 96 dots per inch, as the page pixels are.
constexpr int kDotsPerMeter = 3780;

// Opening failures raise an RLError with the file name and the write error.
std::unique_ptr<QSaveFile> openOutput(const QString& fileName)
{
    auto file = std::make_unique<QSaveFile>(fileName);
    if (!file->open(QIODevice::WriteOnly))
        throw RLError(exportTexts().chosen().CannotWrite.arg(fileName, writeErrorText(*file)));
    return file;
}

void commit(QSaveFile& file)
{
    if (!file.commit())
        throw RLError(exportTexts().chosen().CannotWrite.arg(file.fileName(), writeErrorText(file)));
}

// A null image means the pixels could not be allocated, for example for very large page sizes. The
// fill is needed because RGB32 pixels start undefined.
QImage pageImage(TRLGraphicSurface& page)
{
    QImage image(page.width(), page.height(), QImage::Format_RGB32);
    if (image.isNull())
        throw RLError(exportTexts().chosen().PageNotDrawn.arg(page.width()).arg(page.height()));
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::Canvas canvas(painter);
    PaintTo(page, canvas, image.rect());
    return image;
}

// Encoded in memory: the encoder's own complaints about a full disk would
// only repeat the error raised for the file.
QByteArray pngImage(TRLGraphicSurface& page)
{
    // The buffer writes into png, so the returned bytes are the whole encoded image.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!pageImage(page).save(&buffer, "PNG"))
        throw RLError(exportTexts().chosen().PageNotEncoded.arg(page.width()).arg(page.height()));
    return png;
}

}  // namespace

void savePngPages(TRLGraphicStorage& pages, const QString& output)
{
    // Every page is written before any is committed.
    std::vector<std::unique_ptr<QSaveFile>> files;
    // Page i, counted from zero, is written as page number i + 1.
    for (int i = 0; i < pages.PageCount(); ++i) {
        TRLPageLock page = pages.GetPage(i);
        if (!page)
            throw RLError(exportTexts().chosen().PageNotRead.arg(i + 1));
        // Files are kept open in the vector until the commit loop below.
        files.push_back(openOutput(pngPageName(output, i + 1)));
        QSaveFile& file = *files.back();
        const QByteArray png = pngImage(*page);
        // A short write raises at once, before any later page is drawn.
        if (file.write(png) != png.size())
            throw RLError(exportTexts().chosen().CannotWrite.arg(file.fileName(), writeErrorText(file)));
    }
    for (const auto& file : files)
        commit(*file);
}

// Only the last extension is split off. "a.b.png" becomes "a.b-2.png", and "note" with no
// extension becomes "note-2".
QString pngPageName(const QString& output, int pageNumber)
{
    const QFileInfo info(output);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() ? output : output.chopped(suffix.size() + 1);
    const QString number = u"-"_s + QString::number(pageNumber);
    return suffix.isEmpty() ? base + number : base + number + u'.' + suffix;
}

}  // namespace rl::app
